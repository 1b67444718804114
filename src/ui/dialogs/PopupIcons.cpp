/*
 * Lets the user pick an icon and a size, and applies them to a control or announces the icon id. A
 * category click refills the grid through `drawIcons`, a size choice goes through `applySize`, and
 * both the button and a double tap end in `applyChoice`. Grid cells carry keys made of icon id and
 * theme, while controls and `iconChosen` get the bare id. `strIconName` holds the key asked for
 * from outside, so it is preselected again at each refill. `stopListening` runs before the dialog
 * reports that it is closed.
 */
#include "ui/dialogs/PopupIcons.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinList.h"
#include "components/CustomDropDown.h"
#include "components/CustomPanelButton.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "operations/IconOperations.h"
#include "skinning/SkinHost.h"
#include "toolkit/UIComponent.h"
#include "ui/dialogs/DialogList.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/ImageAssetThumbnailHolder.h"

#include <QPainter>
#include <QSet>

namespace {

constexpr QRgb kBackdrop = 0x27282B;
// An index into `kSizes`, so it has to follow any reordering of that table.
constexpr int kMediumRow = 2;

// Matches the stored word exactly, not the label: "small" gives 1, while "Small" or an unknown
// word gives -1.
int sizeRow(const QString& word)
{
    for (int i = 0; i < int(std::size(PopupIcons::kSizes)); ++i)
        if (word == QLatin1String(PopupIcons::kSizes[i].word))
            return i;
    return -1;
}

} // namespace

PopupIcons::PopupIcons(QWidget* parent)
    : CustomPanel(parent)
{
    setObjectName(QStringLiteral("PopupIcons"));
    setTitle(tr("Icon Library"));
    setResizeable(true);
    setMinResizeWidth(DialogParts::scaled(410));
    setMinResizeHeight(DialogParts::scaled(290));

    lstCategories = DialogList::create(this);
    lstCategories->setObjectName(QStringLiteral("lstCategories"));
    lstCategories->setAccessibleName(tr("Icon categories"));
    QStringList names;
    for (const XmlNode& category : WFModel::instance().xmlIcons.elements(u"category"))
        names.append(category.attribute(u"name"));
    DialogList::setRows(lstCategories, names);
    DialogList::select(lstCategories, 0);

    uiGrid = new ImageAssetThumbnailHolder(this);
    uiGrid->setObjectName(QStringLiteral("uiIconGrid"));
    uiGrid->setThumbSize(DialogParts::scaled(24), DialogParts::scaled(24));

    btnSelect = DialogParts::button(this, tr("Select icon"), "btnSelectIcon", true);
    btnCancel = DialogParts::button(this, tr("Cancel"), "btnCancel");
    setDefaultButton(btnSelect);

    ddlSize = new CustomDropDown(this);
    ddlSize->setObjectName(QStringLiteral("ddlIconSize"));
    ddlSize->setAccessibleName(tr("Icon size"));
    ddlSize->button()->setObjectName(QStringLiteral("btnIconSize"));
    ddlSize->button()->setAccessibleName(tr("Icon size"));
    ddlSize->setRowCount(int(std::size(kSizes)));
    QVariantList sizes;
    for (const Size& size : kSizes)
        sizes.append(tr(size.label));
    ddlSize->setDataProvider(sizes);
    // Has to precede `drawIcons` below, whose `applySize` reads this row: the cells go from 24 to
    // 32 units and `strIconSize` becomes "medium" until `setIconSize` says otherwise.
    ddlSize->setSelectedIndex(kMediumRow);

    connect(btnSelect, &QAbstractButton::clicked, this, &PopupIcons::applyChoice);
    connect(btnCancel, &QAbstractButton::clicked, this, [this] {
        stopListening();
        Q_EMIT closed();
    });
    connect(ddlSize, &CustomDropDown::customDropDownSelected, this, &PopupIcons::applySize);
    connect(lstCategories, &AppSkinList::clicked, this, [this](const QModelIndex& index) {
        // A click on the category already shown keeps the grid, and with it the cell the user has
        // chosen.
        if (index.row() != shownCategory)
            drawIcons();
    });
    connect(uiGrid, &ImageAssetThumbnailHolder::listItemToggled, this, &PopupIcons::updateSelectButton);
    connect(uiGrid, &ImageAssetThumbnailHolder::listItemClick, this, &PopupIcons::applyChoice);
    // Comes last because it uses the list, the grid, the size drop-down and the select button.
    drawIcons();
}

// Id "home" in a theme named "dark" gives "home_dark". The theme is read at each call, so keys
// made before a theme change no longer match new ones.
QString PopupIcons::iconKey(const QString& iconId)
{
    return iconId + QLatin1Char('_') + WFControlModel::instance().currentTheme();
}

// Cuts at the last underscore, so ids may contain some: "arrow_left_dark" gives "arrow_left". This
// relies on theme names having none. A key without an underscore is returned whole.
QString PopupIcons::iconIdOf(const QString& key)
{
    const qsizetype cut = key.lastIndexOf(QLatin1Char('_'));
    return cut < 0 ? key : key.left(cut);
}

void PopupIcons::setIconControl(UIComponent* control)
{
    uiIconControl = control;
    if (!control)
        return;
    // `applyChoice` addresses the control by this id, not through the pointer.
    strTargetName = control->id();
    if (const auto* host = dynamic_cast<const SkinHost*>(control)) {
        setIconSize(host->getWFAdvancedProperty(QStringLiteral("iconSize")));
        setIconName(host->getWFAdvancedProperty(QStringLiteral("icon")));
    } else {
        // A control that is no `SkinHost` has no icon properties to read, so it starts as small
        // with nothing chosen.
        setIconSize(QStringLiteral("small"));
        setIconName({});
    }
}

void PopupIcons::setSizeRequired(bool required)
{
    sizeRequired = required;
    ddlSize->setVisible(required);
}

void PopupIcons::setIconSize(const QString& size)
{
    strIconSize = size.isEmpty() ? QStringLiteral("small") : size;
    const int row = sizeRow(strIconSize);
    // A word outside `kSizes` is kept in `strIconSize` but moves no row and resizes nothing.
    if (row >= 0 && row != ddlSize->selectedIndex()) {
        ddlSize->setSelectedIndex(row);
        applySize();
    }
}

// The key is remembered even if the shown category lacks it, so the icon is chosen once a category
// holding it is drawn.
void PopupIcons::setIconName(const QString& iconId)
{
    strIconName = iconId.isEmpty() ? QString() : iconKey(iconId);
    uiGrid->toggleThumbnail(strIconName);
}

// Rebuilds the grid for the selected category. A cell the user tapped is not remembered across
// this; just the icon set through `setIconName` is chosen again.
void PopupIcons::drawIcons()
{
    uiGrid->removeAllItems();
    const XmlNode table = WFModel::instance().xmlIcons;
    const QList<XmlNode> categories = table.elements(u"category");
    const int row = DialogList::selectedRow(lstCategories);
    shownCategory = row;
    QList<XmlNode> icons;
    // Row 0 gathers the icons of every category; later rows show their own, and no selection (-1)
    // leaves the grid empty.
    if (row == 0) {
        for (const XmlNode& category : categories)
            icons += category.elements(u"icon");
    } else if (row > 0 && row < categories.size()) {
        icons = categories.at(row).elements(u"icon");
    }
    const WFControlModel& document = WFControlModel::instance();
    QSet<QString> shown;
    for (const XmlNode& icon : std::as_const(icons)) {
        const QString key = iconKey(icon.attribute(u"id"));
        // An icon listed in several categories appears once, and one without a stored picture for
        // this theme is left out.
        if (shown.contains(key) || !document.isIconStored(key))
            continue;
        shown.insert(key);
        uiGrid->addThumbnail(document.arrAllIcons.value(key).icon, key, strIconName);
    }
    updateSelectButton();
    // New cells draw icons at their own size; the `updateSize` in here stretches them to the cell.
    applySize();
    // `removeAllItems` stopped the grid answering taps, so it has to be switched on again.
    uiGrid->addEvents();
}

void PopupIcons::applySize()
{
    const int row = ddlSize->selectedIndex();
    // With no valid row the previous side and word stay, but the cells are still brought to the
    // current size.
    if (row >= 0 && row < int(std::size(kSizes))) {
        const int side = DialogParts::scaled(kSizes[row].pixels);
        uiGrid->setThumbSize(side, side);
        strIconSize = QLatin1String(kSizes[row].word);
    }
    uiGrid->updateSize();
}

void PopupIcons::updateSelectButton()
{
    const WFPropertyIcon* chosen = uiGrid->uiPropertyIcon();
    btnSelect->setEnabled(chosen && !chosen->data().isEmpty());
}

void PopupIcons::applyChoice()
{
    const WFPropertyIcon* chosen = uiGrid->uiPropertyIcon();
    // Checked again here because a double tap arrives without passing the button's enabled state.
    if (!chosen || chosen->data().isEmpty())
        return;
    const QString key = chosen->data();
    // The manifest gets the full key with its theme, whereas the control below gets the bare icon
    // id.
    DataHelper::instance().addManifestEntry(QStringLiteral("icon"), key, QStringLiteral("resource"));
    const QString iconId = iconIdOf(key);
    // Before the operation and the signals, so that a further click or double tap cannot apply the
    // choice twice.
    stopListening();
    if (!strTargetName.isEmpty()) {
        auto operation = std::make_shared<IconChangeOperation>(WFControlModel::instance().intCurrPageNum,
            QStringList{strTargetName}, IconChangeOperation::Icon{.icon = iconId, .iconSize = strIconSize});
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
    }
    // Sent before `closed`, so the host has the answer before it takes the dialog down.
    Q_EMIT iconChosen(iconId);
    Q_EMIT closed();
}

// Cuts the buttons and the grid from this dialog; the category list and size drop-down stay
// connected until `closePopup`.
void PopupIcons::stopListening()
{
    btnSelect->disconnect(this);
    btnCancel->disconnect(this);
    uiGrid->disconnect(this);
    uiGrid->removeEvents();
}

void PopupIcons::closePopup()
{
    stopListening();
    ddlSize->disconnect(this);
    lstCategories->disconnect(this);
    uiGrid->removeAllItems();
    CustomPanel::closePopup();
}

void PopupIcons::paintEvent(QPaintEvent* event)
{
    CustomPanel::paintEvent(event);
    QPainter painter(this);
    const QRect list = lstCategories->geometry();
    const QRect grid = uiGrid->geometry();
    // One dark field behind list and grid, reaching 2 pixels past the list at the left, top and
    // bottom; the child widgets paint over it.
    painter.fillRect(QRect(QPoint(list.left() - 2, list.top() - 2), QPoint(grid.right(), list.bottom() + 2)),
        QColor::fromRgb(kBackdrop));
}

// The button row is fixed at the bottom, and list and grid share the height left above it.
// `QRect::right()` is the last pixel inside, hence the + 1: a list at x 5 and 90 wide has right
// 94, so the grid starts at 95.
void PopupIcons::resizeEvent(QResizeEvent* event)
{
    CustomPanel::resizeEvent(event);
    const QRect content = contentRect();
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    const int top = content.top();
    const int listHeight = height() - top - paddingBottom() - row - gap();
    lstCategories->setGeometry(content.left(), top, DialogParts::scaled(90), listHeight);
    const int gridLeft = lstCategories->geometry().right() + 1;
    uiGrid->setGeometry(gridLeft, top, content.right() + 1 - gridLeft, listHeight);
    const int buttonTop = top + listHeight + gap();
    const int selectWidth = DialogParts::scaled(80);
    const int cancelWidth = DialogParts::scaled(65);
    btnSelect->setGeometry(uiGrid->geometry().right() + 1 - selectWidth, buttonTop, selectWidth, row);
    btnCancel->setGeometry(btnSelect->x() - gap() - cancelWidth, buttonTop, cancelWidth, row);
    ddlSize->setGeometry(content.left(), buttonTop, DialogParts::scaled(100), row);
}
