/*
 * Shows the background colour and opacity stored in the first target's style and turns edits into
 * style operations on that target. updateProperties decides whether the section applies and which
 * extra buttons the target gets, then has resetValues load the style and resizeEvent close the
 * gaps that hidden buttons leave. Edits from the picker, the slider and the white button meet in
 * setStyle; applyToAll sends the style to its own operation instead. The picker's events are added
 * while the section applies and removed by updateProperties or clear.
 */
#include "ui/props/BGProperties.h"

#include "base/Constants.h"
#include "base/Numbers.h"
#include "base/XmlIO.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinFields.h"
#include "components/ColorPickerBox.h"
#include "components/CustomColorPicker.h"
#include "components/MockupUtils.h"
#include "model/ScreenView.h"
#include "model/WFControlModel.h"
#include "operations/ScreenOperations.h"
#include "operations/StyleOperations.h"
#include "toolkit/UIComponent.h"
#include "ui/props/Properties.h"
#include "ui/ShellCommands.h"

#include <QLabel>
#include <QSignalBlocker>

namespace {

// Shown in the picker when parseColor answers with a negative number; it is not written to the
// style.
constexpr quint32 kDefaultBackground = 0xF5F5F5;
// Written as decimal text, 16777215, the same form in which the picker's colour is stored.
constexpr int kWhite = 0xFFFFFF;
/// The slider runs in tenths: 0 to 1 in steps of 0.1.
constexpr int kSliderSteps = 10;

AppSkinButton* iconButton(const char* picture, const char* name, const char* label, QWidget* parent)
{
    auto* button = new AppSkinButton(parent);
    button->setStyleName(QStringLiteral("IconButtonWithBG"));
    button->setStyles({.cornerRadius = Constants::INT_CORNER_RADIUS_2});
    button->setIconName(QString::fromLatin1(picture));
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(QString::fromLatin1(label));
    button->setToolTip(QString::fromLatin1(label));
    // Starts hidden because these buttons are for the screen alone; updateProperties shows them
    // once it knows the target.
    button->hide();
    return button;
}

} // namespace

BGProperties::BGProperties(QWidget* parent)
    : PropertiesSection(parent)
    , lblHeader(MockupUtils::createPropertiesHeader(QStringLiteral("Background"), this))
    , btnNoBG(iconButton("prop_fill_none", "btnNoBG", "No background", this))
    , cpBGFillColor(new CustomColorPicker(this))
    , btnImageBG(iconButton("advance_image", "btnImageBG", "Background picture", this))
    , hslOpacity(new AppSkinSlider(this))
    , btnApplyToAll(new AppSkinButton(QString(), QStringLiteral("Apply to all Screens"), this))
{
    cpBGFillColor->setObjectName(QStringLiteral("backgroundColor"));
    cpBGFillColor->setAccessibleName(QStringLiteral("Background colour"));
    cpBGFillColor->align = QStringLiteral("leftBottom");
    cpBGFillColor->setShowOpacity(false);
    hslOpacity->setObjectName(QStringLiteral("hslBGOpacity"));
    hslOpacity->setAccessibleName(QStringLiteral("Background opacity"));
    hslOpacity->setRange(0, kSliderSteps);
    hslOpacity->setSingleStep(1);
    hslOpacity->setPageStep(1);
    // Range and start value are set before valueChanged is connected below, so setting up the
    // slider reaches no handler.
    hslOpacity->setValue(kSliderSteps);
    hslOpacity->setTipFormatter([](int value) { return Numbers::format(value / double(kSliderSteps)); });
    btnApplyToAll->setObjectName(QStringLiteral("btnApplyToAll"));
    btnApplyToAll->setAccessibleName(QStringLiteral("Apply to all Screens"));

    connect(cpBGFillColor, &CustomColorPicker::colorChanged, this,
        [this] { setStyle(QStringLiteral("backgroundColor"), QString::number(cpBGFillColor->selectedColor())); });
    // Position 7 is stored as 0.7. Each value the slider reports becomes an operation of its own,
    // which is why resetValues has to block this signal.
    connect(hslOpacity, &AppSkinSlider::valueChanged, this, [this](int value) {
        setStyle(QStringLiteral("backgroundAlpha"), Numbers::format(value / double(kSliderSteps)));
    });
    // The attribute stays in place and is set to white; removing it would make updateProperties
    // close the section, which requires backgroundColor.
    connect(btnNoBG, &AppSkinButton::clicked, this, [this] {
        if (screenTarget)
            setStyle(QStringLiteral("backgroundColor"), QString::number(kWhite));
    });
    connect(btnImageBG, &AppSkinButton::clicked, this, [this] {
        if (isOpen() && screenTarget)
            ShellCommands::instance().showImagePopup({});
    });
    connect(btnApplyToAll, &AppSkinButton::clicked, this, &BGProperties::applyToAll);
    setVisible(false);
}

void BGProperties::updateProperties()
{
    const Properties* panel = Properties::instance();
    const QList<XmlNode>& slice = panel->arrXmlStyles;
    // A control whose style has no backgroundColor attribute does not get this section, and
    // neither does a multiple selection.
    const bool applies
        = !panel->isMultipleTargets && !slice.isEmpty() && slice.first().hasAttribute(u"backgroundColor");
    const QList<UIComponent*> targets = panel->targets();
    // The two flags come from different tests: isTargetPage governs the apply button, the class of
    // the first target governs the white and picture buttons. sectionHeight and resizeEvent rely
    // on them later.
    applyShown = panel->isTargetPage;
    screenTarget = !targets.isEmpty() && dynamic_cast<ScreenView*>(targets.first());
    btnApplyToAll->setVisible(applyShown);
    btnNoBG->setVisible(screenTarget);
    btnImageBG->setVisible(screenTarget);
    // Must come before resetValues, which returns at once while the section is closed.
    setOpen(applies);
    if (applies) {
        // Taken anew on each update, so the picker gets the window's present size as its bounds.
        cpBGFillColor->rectBound = QRect(QPoint(0, 0), window()->size());
        cpBGFillColor->addEvents();
    } else {
        cpBGFillColor->removeEvents();
    }
    resetValues();
    // The set of visible buttons may have changed without a change of size, so the row is placed
    // again by hand.
    resizeEvent(nullptr);
}

void BGProperties::resetValues()
{
    const Properties* panel = Properties::instance();
    if (!isOpen() || panel->arrXmlStyles.isEmpty())
        return;
    XmlNode style = panel->arrXmlStyles.first();
    const qint64 color = Numbers::parseColor(style.attribute(u"backgroundColor"));
    cpBGFillColor->setSelectedColor(color < 0 ? kDefaultBackground : quint32(color));
    // A style without an opacity gets the one shown, outside any operation.
    if (!style.hasAttribute(u"backgroundAlpha"))
        style.setAttribute(QStringLiteral("backgroundAlpha"), QStringLiteral("1"));
    const double alpha = Numbers::parse(style.attribute(u"backgroundAlpha"), 1);
    cpBGFillColor->setSelectedAlpha(alpha);
    // Without the blocker, merely showing another target's opacity would run setStyle and record
    // an edit.
    const QSignalBlocker blocker(hslOpacity);
    // The slider holds whole tenths, so a stored 0.58 appears at position 6; the style keeps 0.58
    // until the user moves the slider.
    hslOpacity->setValue(int(Numbers::round(alpha * kSliderSteps)));
}

void BGProperties::clear()
{
    cpBGFillColor->removeEvents();
}

void BGProperties::setStyle(const QString& prop, const QString& value)
{
    const Properties* panel = Properties::instance();
    // Signals may arrive while the section is closed or nothing is selected; no operation is made
    // then.
    if (!isOpen() || panel->arrTargetsID.isEmpty())
        return;
    // The first id is enough, since the section opens for a single target only.
    auto operation = std::make_shared<StyleChangeOperation>(WFControlModel::instance().intCurrPageNum,
        QStringList{panel->arrTargetsID.first()},
        QList<PropertyChangeRecord>{{.prop = prop, .value = value, .type = {}}}, QStringLiteral("style"));
    operation->isUndoable = true;
    operation->isCollaboration = true;
    operation->doOperation();
}

void BGProperties::applyToAll()
{
    const Properties* panel = Properties::instance();
    if (!isOpen() || !panel->isTargetPage || panel->targets().size() != 1 || panel->arrXmlStyles.isEmpty())
        return;
    // The style is handed over as XML text, the whole element and not just its colour and opacity.
    auto operation = std::make_shared<ApplyBGToAllPagesOperation>(
        WFControlModel::instance().intCurrPageNum, QStringList{writeXmlString(panel->arrXmlStyles.first())}, true);
    operation->isUndoable = true;
    operation->isCollaboration = true;
    operation->doOperation();
}

// Layout.

int BGProperties::sectionHeight() const
{
    if (!isOpen())
        return 0;
    const int row = lblHeader->sizeHint().height() + Constants::INT_PROPERTIES_HGAP;
    const int side = Constants::INT_PROP_BUTTON_SIZE;
    // The apply button takes a second row, so the height grows by one gap and one button when it
    // is shown.
    const int bottom = applyShown ? row + side + Constants::INT_PROPERTIES_VGAP + side : row + side;
    return bottom + Constants::INT_PAD_PROP_BOTTOM;
}

void BGProperties::resizeEvent(QResizeEvent* event)
{
    if (event)
        PropertiesSection::resizeEvent(event);
    const int hgap = Constants::INT_PROPERTIES_HGAP;
    const int side = Constants::INT_PROP_BUTTON_SIZE;
    lblHeader->setGeometry(0, 0, width() - hgap, lblHeader->sizeHint().height());
    const int row = lblHeader->sizeHint().height() + hgap;
    int x = hgap;
    // The casts give the list a single element type, which the range loop needs to deduce it.
    for (QWidget* each :
        {static_cast<QWidget*>(btnNoBG), static_cast<QWidget*>(cpBGFillColor), static_cast<QWidget*>(btnImageBG)}) {
        // A skipped button leaves x untouched, so for a control the picker moves to the left edge.
        // The slider then starts after one square instead of three and takes up the rest of the
        // width.
        if (each != cpBGFillColor && !screenTarget)
            continue;
        each->setGeometry(x, row, side, side);
        x += side + hgap;
    }
    const int right = width() - Constants::INT_PAD_2;
    // In a very narrow panel the right limit can fall left of x; the width is held at zero rather
    // than going negative.
    hslOpacity->setGeometry(x, row, std::max(0, right - x), side);
    btnApplyToAll->setGeometry(hgap, row + side + Constants::INT_PROPERTIES_VGAP, std::max(0, right - hgap), side);
}
