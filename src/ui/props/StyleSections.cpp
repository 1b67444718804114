/*
 * Implements the Grid, Border and Image sections of the properties panel, which share one pattern.
 * updateProperties decides from the panel's targets whether a section applies and opens or closes
 * it, then resetValues copies the document's values into the controls. Edits travel the other way:
 * Border and Image wrap them in an operation that goes through run(), while Grid tells the panel
 * directly. Loading values must not look like an edit, which is why resetValues blocks signals on
 * the controls it sets.
 */
#include "ui/props/StyleSections.h"

#include "base/Constants.h"
#include "base/Numbers.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinFields.h"
#include "components/BWDisplayUtils.h"
#include "components/ColorPickerBox.h"
#include "components/CustomColorPicker.h"
#include "components/MockupUtils.h"
#include "model/WFControlModel.h"
#include "operations/ActionOperations.h"
#include "operations/StyleOperations.h"
#include "ui/props/Properties.h"
#include "ui/ShellCommands.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

constexpr int kCheckBoxWidth = 150;
/// Opacity sliders run in tenths: 0 to 1 in steps of 0.1.
constexpr int kSliderSteps = 10;

int headerBottom(const QLabel* header)
{
    // Uses the size hint and not the label's geometry, so heights can be asked for before the
    // first layout.
    return header->sizeHint().height() + Constants::INT_PROPERTIES_HGAP;
}

int openHeight(const QLabel* header)
{
    // Allows for exactly one row of controls under the header; a section that gains a second row
    // needs its own height.
    return headerBottom(header) + Constants::INT_PROP_BUTTON_SIZE + Constants::INT_PAD_PROP_BOTTOM;
}

void run(const std::shared_ptr<DocumentOperation>& operation)
{
    // Both flags are set before doOperation, so that they are in place when the operation runs.
    operation->isUndoable = true;
    operation->isCollaboration = true;
    operation->doOperation();
}

} // namespace

// Grid.

GridProperties::GridProperties(QWidget* parent)
    : PropertiesSection(parent)
    , lblHeader(MockupUtils::createPropertiesHeader(QStringLiteral("Grid"), this))
    , chkSnapToGrid(BWDisplayUtils::createCheckBox(
          QStringLiteral("Snap to Grid"), int(AppSkin::units(kCheckBoxWidth)), Constants::INT_PROP_BUTTON_SIZE))
{
    // The check box was created without a parent, so this is where the section takes ownership of
    // it.
    chkSnapToGrid->setParent(this);
    chkSnapToGrid->setObjectName(QStringLiteral("chkSnapToGrid"));
    chkSnapToGrid->setChecked(true);
    // QCheckBox emits clicked for user action but not for setChecked, so resetValues can't write
    // the setting back.
    connect(chkSnapToGrid, &QCheckBox::clicked, this, [this](bool checked) {
        if (isOpen())
            Properties::instance()->setSnapToGrid(checked);
    });
    setVisible(false);
}

void GridProperties::updateProperties()
{
    const Properties* panel = Properties::instance();
    setOpen(!panel->targets().isEmpty() && panel->isTargetPage && WFControlModel::instance().isGridVisible);
    resetValues();
}

void GridProperties::resetValues()
{
    // Unlike the other two sections, this one loads its value even when closed.
    const QSignalBlocker blocker(chkSnapToGrid);
    chkSnapToGrid->setChecked(Properties::instance()->snapToGrid());
}

int GridProperties::sectionHeight() const
{
    return isOpen() ? openHeight(lblHeader) : 0;
}

void GridProperties::resizeEvent(QResizeEvent* event)
{
    PropertiesSection::resizeEvent(event);
    const int hgap = Constants::INT_PROPERTIES_HGAP;
    lblHeader->setGeometry(0, 0, width() - hgap, lblHeader->sizeHint().height());
    chkSnapToGrid->move(hgap, headerBottom(lblHeader));
}

// Border.

BorderProperties::BorderProperties(QWidget* parent)
    : PropertiesSection(parent)
    , lblHeader(MockupUtils::createPropertiesHeader(QStringLiteral("Border"), this))
    , cpBorderColor(new CustomColorPicker(this))
    , hslOpacity(new AppSkinSlider(this))
{
    cpBorderColor->setObjectName(QStringLiteral("borderColor"));
    cpBorderColor->setAccessibleName(QStringLiteral("Border colour"));
    cpBorderColor->align = QStringLiteral("leftTop");
    // Opacity has its own slider here, so the picker's is turned off.
    cpBorderColor->setShowOpacity(false);
    hslOpacity->setObjectName(QStringLiteral("hslBorderOpacity"));
    hslOpacity->setAccessibleName(QStringLiteral("Border opacity"));
    hslOpacity->setRange(0, kSliderSteps);
    hslOpacity->setPageStep(1);
    // Set before valueChanged is connected, so building the section starts no operation.
    hslOpacity->setValue(kSliderSteps);
    hslOpacity->setTipFormatter([](int value) { return Numbers::format(value / double(kSliderSteps)); });
    connect(cpBorderColor, &CustomColorPicker::colorChanged, this, [this] {
        // The mask drops the top eight bits and the rest is stored as decimal text: 0xFF336699
        // becomes 0x336699, written as "3368601".
        setStyle(QStringLiteral("borderColor"), QString::number(cpBorderColor->selectedColor() & 0xFFFFFF));
    });
    // Slider position 7 is stored as 0.7. Each change of value runs an operation of its own.
    connect(hslOpacity, &AppSkinSlider::valueChanged, this,
        [this](int value) { setStyle(QStringLiteral("borderAlpha"), Numbers::format(value / double(kSliderSteps))); });
    setVisible(false);
}

void BorderProperties::updateProperties()
{
    const Properties* panel = Properties::instance();
    // The order of the tests matters: first() is reached only once the list is known not to be
    // empty.
    const bool applies = !panel->isMultipleTargets && !panel->arrXmlStyles.isEmpty()
        && panel->arrXmlStyles.first().hasAttribute(u"borderColor");
    setOpen(applies);
    if (applies) {
        // The bounds cover the whole window in its own coordinates. They are refreshed at every
        // update that leaves the section open, so a resized window is picked up then.
        cpBorderColor->rectBound = QRect(QPoint(0, 0), window()->size());
        cpBorderColor->addEvents();
    } else {
        cpBorderColor->removeEvents();
    }
    // Must follow setOpen, because resetValues returns at once for a closed section.
    resetValues();
}

void BorderProperties::resetValues()
{
    const Properties* panel = Properties::instance();
    if (!isOpen())
        return;
    XmlNode style = panel->arrXmlStyles.first();
    const qint64 color = Numbers::parseColor(style.attribute(u"borderColor"));
    // A negative parse result falls back to 0, which is black.
    cpBorderColor->setSelectedColor(color < 0 ? 0 : quint32(color));
    // A style without an opacity gets the one shown, outside any operation.
    if (!style.hasAttribute(u"borderAlpha"))
        style.setAttribute(QStringLiteral("borderAlpha"), QStringLiteral("1"));
    const double alpha = Numbers::parse(style.attribute(u"borderAlpha"), 1);
    cpBorderColor->setSelectedAlpha(alpha);
    // Without the blocker, merely selecting an element could run setStyle and add an undoable
    // operation.
    const QSignalBlocker blocker(hslOpacity);
    // Rounds to the nearest tenth: 0.68 gives 6.8 and then position 7, where a plain cast would
    // give 6. The stored value stays 0.68 until the slider is moved.
    hslOpacity->setValue(int(Numbers::round(alpha * kSliderSteps)));
}

void BorderProperties::clear()
{
    // Undoes addEvents without waiting for another update to close the section.
    cpBorderColor->removeEvents();
}

void BorderProperties::setStyle(const QString& prop, const QString& value)
{
    const Properties* panel = Properties::instance();
    // A closed section or an empty target list makes the edit a no-op, so no empty operation is
    // run.
    if (!isOpen() || panel->arrTargetsID.isEmpty())
        return;
    run(std::make_shared<StyleChangeOperation>(WFControlModel::instance().intCurrPageNum, panel->arrTargetsID,
        QList<PropertyChangeRecord>{{.prop = prop, .value = value, .type = {}}}, QStringLiteral("style")));
}

int BorderProperties::sectionHeight() const
{
    return isOpen() ? openHeight(lblHeader) : 0;
}

void BorderProperties::resizeEvent(QResizeEvent* event)
{
    PropertiesSection::resizeEvent(event);
    const int hgap = Constants::INT_PROPERTIES_HGAP;
    const int side = Constants::INT_PROP_BUTTON_SIZE;
    lblHeader->setGeometry(0, 0, width() - hgap, lblHeader->sizeHint().height());
    const int row = headerBottom(lblHeader);
    cpBorderColor->setGeometry(hgap, row, side, side);
    const int x = hgap + side + hgap;
    // Gives the slider what is left beside the colour box, and 0 instead of a negative width when
    // the section is too narrow.
    hslOpacity->setGeometry(x, row, std::max(0, width() - Constants::INT_PAD_2 - x), side);
}

// Image.

ImageProperties::ImageProperties(QWidget* parent)
    : PropertiesSection(parent)
    , lblHeader(MockupUtils::createPropertiesHeader(QStringLiteral("Image"), this))
    , btnTile(new AppSkinButton(this))
    , btnSketch(new AppSkinButton(this))
    , btnCrop(new AppSkinButton(this))
{
    struct Form {
        AppSkinButton* button;
        const char* style;
        const char* picture;
        const char* name;
        const char* label;
        bool toggle;
    };
    // Tile and Sketch hold a state and are checkable; Crop only starts a command.
    const Form forms[] = {
        {btnTile, "ToggleIconButton", "prop_image_tile", "tile", "Tile", true},
        {btnSketch, "ToggleIconButton", "advance_image_sketch", "sketch", "Sketch look", true},
        {btnCrop, "IconButton", "prop_image_crop", "clip", "Crop", false},
    };
    for (const Form& form : forms) {
        form.button->setStyleName(QString::fromLatin1(form.style));
        form.button->setIconName(QString::fromLatin1(form.picture));
        form.button->setObjectName(QString::fromLatin1(form.name));
        form.button->setAccessibleName(QString::fromLatin1(form.label));
        form.button->setToolTip(QString::fromLatin1(form.label));
        form.button->setCheckable(form.toggle);
    }
    // resetValues shows Tile as on only for the exact word "tile", so this string and the one
    // tested there must stay the same.
    connect(btnTile, &AppSkinButton::clicked, this,
        [this](bool on) { setAdvanced(QStringLiteral("scaleType"), on ? QStringLiteral("tile") : QString()); });
    connect(btnSketch, &AppSkinButton::clicked, this, [this](bool on) {
        setAdvanced(QStringLiteral("sketch"), on ? QStringLiteral("true") : QStringLiteral("false"));
    });
    connect(btnCrop, &AppSkinButton::clicked, this, [this] {
        if (isOpen())
            ShellCommands::instance().menu_ImageCrop();
    });
    setVisible(false);
}

void ImageProperties::updateProperties()
{
    const Properties* panel = Properties::instance();
    // Opens only for a single Image control that has a path. The empty checks stand before each
    // first() and must stay there.
    const bool applies = !panel->isMultipleTargets && !panel->arrControlNames.isEmpty()
        && panel->arrControlNames.first() == u"Image" && !panel->arrXmlAdvanced.isEmpty()
        && !panel->arrXmlAdvanced.first().attribute(u"path").isEmpty() && !panel->isTargetPage;
    setOpen(applies);
    resetValues();
}

void ImageProperties::resetValues()
{
    if (!isOpen())
        return;
    // Relies on updateProperties having opened the section only with a non-empty arrXmlAdvanced.
    const XmlNode advanced = Properties::instance()->arrXmlAdvanced.first();
    // Named objects, so both blocks last to the end of the method and cover the two setChecked
    // calls.
    const QSignalBlocker tile(btnTile);
    const QSignalBlocker sketch(btnSketch);
    btnTile->setChecked(advanced.attribute(u"scaleType") == u"tile");
    btnSketch->setChecked(advanced.attribute(u"sketch") == u"true");
}

void ImageProperties::setAdvanced(const QString& prop, const QString& value)
{
    const Properties* panel = Properties::instance();
    if (!isOpen() || panel->arrTargetsID.isEmpty())
        return;
    // The change goes to all target ids on the current page as a single record, marked "property",
    // where the border's style record leaves its type empty.
    run(std::make_shared<AdvancedPropertyChangeOperation>(WFControlModel::instance().intCurrPageNum,
        panel->arrTargetsID,
        QList<PropertyChangeRecord>{{.prop = prop, .value = value, .type = QStringLiteral("property")}}));
}

int ImageProperties::sectionHeight() const
{
    return isOpen() ? openHeight(lblHeader) : 0;
}

void ImageProperties::resizeEvent(QResizeEvent* event)
{
    PropertiesSection::resizeEvent(event);
    const int hgap = Constants::INT_PROPERTIES_HGAP;
    const int side = Constants::INT_PROP_BUTTON_SIZE;
    lblHeader->setGeometry(0, 0, width() - hgap, lblHeader->sizeHint().height());
    // The buttons share one row: the first starts at hgap, and each next one starts a side plus
    // INT_PROPERTIES_VGAP further right.
    int x = hgap;
    for (AppSkinButton* each : {btnTile, btnSketch, btnCrop}) {
        each->setGeometry(x, headerBottom(lblHeader), side, side);
        x += side + Constants::INT_PROPERTIES_VGAP;
    }
}
