/*
 * Shows one row per page of the open document and turns taps, handle drags and toolbar options
 * into calls on the canvas. The document itself is not changed here: requests go out through
 * uiCanvas, and updateDataProvider rebuilds the rows from WFControlModel. The rows list and the
 * item model run in parallel, so an index means the same row in both. Delete and rename hold a
 * page id and look its index up again before acting, because indexes shift when pages move.
 */
#include "ui/workspace/PageList.h"

#include "base/Constants.h"
#include "base/GUID.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinEffects.h"
#include "components/AppSkinList.h"
#include "components/CustomAlert.h"
#include "components/MockupUtils.h"
#include "components/UserAlertsController.h"
#include "model/DataHelper.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "ui/props/PageListToolbar.h"
#include "ui/ShellCommands.h"
#include "ui/workspace/WorkspaceCanvas.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace {

/// Draws a screen row: white on selection blue when selected, else blue on white.
class PageRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    /// Rows carry a drag handle at their right end while the user may reorder them.
    bool handles = false;
    /// While a row is dragged: where it came from and the row it would land on when dropped now.
    int dragFrom = -1;
    int dropAt = -1;

    // Painting, the press test in eventFilter and the rename field all take the width from here,
    // so the drawn grip and the area that starts a drag stay the same.
    static int handleWidth() { return Constants::INT_PROP_BUTTON_SIZE - 10; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool lit = option.state.testFlag(QStyle::State_Selected);
        painter->save();
        if (lit)
            painter->fillRect(option.rect, QColor::fromRgb(Constants::COLOR_APP_SELECTION_BLUE));
        painter->setFont(AppSkin::textStyleFont(u"whiteContent"));
        painter->setPen(lit ? QColor(Qt::white) : QColor::fromRgb(Constants::COLOR_APP_SELECTION_BLUE));
        const int handle = handles ? handleWidth() : 0;
        if (handles) {
            const AppSkin::Icon grip = AppSkin::picture(QStringLiteral("rearrangepagelist"));
            const QSizeF size = grip.size * AppSkin::scale();
            // QRect::right() is the last pixel inside the row, hence the + 1. In a row 200 wide at
            // x 0, with a handle of 30 and a grip of 16, the grip starts at 199 + 1 - 30 + 7 =
            // 177.
            const QRectF at(option.rect.right() + 1 - handle + (handle - size.width()) / 2,
                option.rect.center().y() - size.height() / 2, size.width(), size.height());
            if (grip && lit)
                AppSkin::Effects::paintTinted(*painter, at, Qt::white, grip.draw);
            else if (grip)
                AppSkin::Effects::paintTinted(
                    *painter, at, QColor::fromRgb(Constants::COLOR_APP_SELECTION_BLUE), grip.draw);
        }
        const QRect text = option.rect.adjusted(int(AppSkin::units(5)), 0, -int(AppSkin::units(2)) - handle, 0);
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
            painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        paintDropLine(*painter, option.rect, index.row());
        painter->restore();
    }

    /// The line across the gap that a dragged row would fill: above the row it lands on when it moves up,
    /// below it when it moves down.
    void paintDropLine(QPainter& painter, const QRect& row, int index) const
    {
        if (dragFrom < 0 || index != dropAt || dropAt == dragFrom)
            return;
        const int thickness = std::max(2, int(AppSkin::units(2)));
        const int y = dropAt < dragFrom ? row.top() : row.bottom() + 1 - thickness;
        painter.fillRect(
            QRect(row.left(), y, row.width(), thickness), QColor::fromRgb(Constants::COLOR_APP_SELECTION_BLUE));
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        const auto* view = qobject_cast<const QAbstractItemView*>(parent());
        return {view ? view->viewport()->width() : 0, Constants::INT_CUSTOMLIST_ROW_HEIGHT};
    }
};

} // namespace

PageList::PageList(QWidget* parent)
    : QWidget(parent)
    , lblTitle(new QLabel(tr("Screens"), this))
    , uiList(new AppSkinList(this))
    , model(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("uiPageList"));
    setAccessibleName(tr("Screens list"));
    setFixedWidth(Constants::INT_PAGES_TAB_WIDTH);

    btnAddPage = new AppSkinButton(QStringLiteral("IconButton"), {}, this);
    btnAddPage->setIconName(QStringLiteral("addpage_icon"));
    btnAddPage->setObjectName(QStringLiteral("btnAddPage"));
    btnAddPage->setAccessibleName(tr("Add new Screen"));
    btnAddPage->setToolTip(tr("Add new Screen"));
    btnAddPage->setStyles({.cornerRadius = AppSkin::units(4)});
    connect(btnAddPage, &AppSkinButton::clicked, this, &PageList::addPage);

    lblTitle->setObjectName(QStringLiteral("lblScreens"));
    lblTitle->setFont(AppSkin::textStyleFont(u"titleContent"));
    lblTitle->setStyleSheet(QStringLiteral("color: #004EA6; background: transparent;"));

    uiList->setObjectName(QStringLiteral("lstScreens"));
    uiList->setAccessibleName(tr("Screens"));
    uiList->setModel(model);
    rowDelegate = new PageRowDelegate(uiList);
    uiList->setItemDelegate(rowDelegate);
    // Mouse events of an item view arrive at its viewport, so the filter that catches handle drags
    // has to sit there and not on the list.
    uiList->viewport()->installEventFilter(this);
    uiList->setFrameShape(QFrame::NoFrame);
    uiList->setListStyles({.borderVisible = false, .contentBackgroundAlpha = 0});
    uiList->setMinimumWidth(0);
    uiList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    uiList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    uiList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(uiList, &AppSkinList::clicked, this, [this](const QModelIndex& index) { rowTapped(index.row()); });

    uiToolbar = new PageListToolbar(this);
    btnDeletePage = uiToolbar->deleteButton();
    btnRenamePage = uiToolbar->renameButton();
    btnDuplicatePage = uiToolbar->duplicateButton();
    connect(uiToolbar, &PageListToolbar::optionEdit, this, &PageList::optionEdit);
    enableOptions();
}

PageList::~PageList()
{
    // A rename still open would otherwise run from its field's leaving focus while the list is half gone.
    renamingId.clear();
    // Child widgets are otherwise deleted by ~QWidget, after the members of this class are gone.
    // Deleting the field here lets its focus callback run while txtRename and renamingId still
    // exist, and the emptied id makes finishRename return at once.
    delete txtRename.data();
}

// Searches the document and not the rows, which may be out of date. An empty id gives -1 and so
// never matches a page without an id.
int PageList::indexOfPage(const QString& id)
{
    const XmlNode pages = WFControlModel::instance().xmlPages;
    if (!pages || id.isEmpty())
        return -1;
    const QList<XmlNode> all = pages.elements(u"page");
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).attribute(u"id") == id)
            return i;
    return -1;
}

// Moves the highlight without telling the canvas, since clicked is emitted for the user's mouse
// only. The index is stored even when no such row exists yet: index 2 with two rows clears the
// highlight, and the next setDataProvider with three rows applies it.
void PageList::setSelectedIndex(int index)
{
    intSelectedIndex = index;
    if (index >= 0 && index < model->rowCount()) {
        const QModelIndex row = model->index(index, 0);
        uiList->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
        uiList->setCurrentIndex(row);
        uiList->scrollTo(row);
    } else {
        uiList->clearSelection();
    }
    enableOptions();
}

// Replaces rows and model together. Clearing the model also loses the selection, so the stored
// index is applied again at the end.
void PageList::setDataProvider(const QList<Row>& newRows)
{
    rows = newRows;
    model->clear();
    for (const Row& row : rows) {
        auto* item = new QStandardItem(row.label);
        item->setData(row.label, Qt::AccessibleTextRole);
        model->appendRow(item);
    }
    setSelectedIndex(intSelectedIndex);
}

void PageList::updateDataProvider()
{
    QList<Row> fresh;
    if (const XmlNode pages = WFControlModel::instance().xmlPages)
        for (const XmlNode& page : pages.elements(u"page"))
            fresh.append({page.attribute(u"name"), page.attribute(u"id")});
    setDataProvider(fresh);
}

void PageList::enableOptions()
{
    const bool any = !rows.isEmpty();
    // The first flag needs at least two rows, the other two just a selection. One row at index 0
    // gives false, true, true; an empty list gives false three times.
    uiToolbar->enableOptions(any && rows.size() > 1, any && intSelectedIndex >= 0, any && intSelectedIndex >= 0);
}

void PageList::enforcePermissions()
{
    const bool edit = ShellCommands::instance().isEditPermission();
    btnAddPage->setVisible(edit);
    // The view does not watch this plain field, so the viewport has to be repainted by hand.
    static_cast<PageRowDelegate*>(rowDelegate)->handles = edit;
    uiList->viewport()->update();
}

// Turns a viewport y into a row by adding the scroll offset, taken as pixels, and dividing by the
// fixed row height. Positions outside the rows are clamped: with 3 rows 40 high and no scrolling,
// y 95 and y 500 both give row 2, and y -10 gives row 0. An empty list gives -1.
int PageList::rowAt(int y) const
{
    const int height = Constants::INT_CUSTOMLIST_ROW_HEIGHT;
    return rows.isEmpty() ? -1
                          : std::clamp((y + uiList->verticalScrollBar()->value()) / height, 0, int(rows.size()) - 1);
}

// A drag runs from a press to its release while dragStart holds the row it began on; -1 means
// none. Returning true keeps the event from the list, and returning false leaves taps and
// scrolling to it.
bool PageList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != uiList->viewport())
        return QWidget::eventFilter(watched, event);
    // A press on a row's handle drags the row instead of scrolling the list.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        const bool onHandle = press->position().x() >= uiList->viewport()->width() - PageRowDelegate::handleWidth();
        if (!active || !onHandle || !ShellCommands::instance().isEditPermission() || rows.isEmpty())
            return false;
        dragStart = rowAt(int(press->position().y()));
        // The list never sees this press and emits no clicked, so the tap is carried out by hand:
        // rowTapped shows the screen, and setSelectedIndex highlights its row.
        rowTapped(dragStart);
        setSelectedIndex(dragStart);
        showDrop(dragStart);
        uiList->viewport()->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove:
        if (dragStart < 0)
            return false;
        // The dragged row keeps its highlight; a line shows where it would land.
        showDrop(rowAt(int(static_cast<QMouseEvent*>(event)->position().y())));
        return true;
    case QEvent::MouseButtonRelease: {
        if (dragStart < 0)
            return false;
        const int from = std::exchange(dragStart, -1);
        const int to = rowAt(int(static_cast<QMouseEvent*>(event)->position().y()));
        showDrop(-1);
        uiList->viewport()->unsetCursor();
        setSelectedIndex(from);
        // A release on the row where the drag began only leaves it selected. Row 3 dropped on row
        // 1 becomes reorderPage(3, 1); the rows here are not moved.
        if (to != from && uiCanvas)
            uiCanvas->reorderPage(from, to);
        return true;
    }
    default:
        return false;
    }
}

void PageList::showDrop(int index)
{
    auto* rowPainter = static_cast<PageRowDelegate*>(rowDelegate);
    rowPainter->dragFrom = index < 0 ? -1 : dragStart;
    rowPainter->dropAt = index;
    uiList->viewport()->update();
}

void PageList::activate()
{
    active = true;
    // The rows may have been built before the document opened, or not at all: they follow it whenever the
    // list comes into view.
    updateDataProvider();
    // This has to follow the rebuild, since the index is checked against the rows in the model.
    setSelectedIndex(WFControlModel::instance().intCurrPageNum);
    enforcePermissions();
}

void PageList::deActivate()
{
    active = false;
}

void PageList::clear()
{
    deActivate();
    setDataProvider({});
}

void PageList::addPage()
{
    XmlNode page = WFControlModel::makeFromTemplate(WFControlModel::strDefaultPage);
    page.setAttribute(QStringLiteral("id"), GUID::create());
    // A background shared by all screens is copied onto the new one; without it the template's own
    // stays. The attributes are read from the shared node's style child, or from the node itself
    // when it has none.
    if (const XmlNode shared = DataHelper::instance().getBGApplyToAllXML()) {
        XmlNode style = page.firstElement(u"style");
        const XmlNode from = shared.firstElement(u"style") ? shared.firstElement(u"style") : shared;
        for (const char* name : {"bgFillStyle", "backgroundColor", "backgroundAlpha", "imagePath"})
            style.setAttribute(QString::fromLatin1(name), from.attribute(QString::fromLatin1(name)));
    }
    if (uiCanvas)
        uiCanvas->createPage(page);
}

void PageList::rowTapped(int index)
{
    // A tap on the selected row is ignored, so the fade does not run again for it.
    if (index < 0 || index == intSelectedIndex)
        return;
    intSelectedIndex = index;
    enableOptions();
    if (uiCanvas)
        uiCanvas->changeViewPage(index, true);
}

void PageList::optionEdit(const QString& option)
{
    const int index = intSelectedIndex;
    if (index < 0 || index >= rows.size())
        return;
    const QString id = rows.at(index).id;
    if (option == u"Delete") {
        const WFModel& tables = WFModel::instance();
        CustomAlert::show(tables.alertMessage(AlertKeys::DELETE_SCREEN), tables.alertTitle(AlertKeys::DELETE_SCREEN),
            CustomAlert::YES | CustomAlert::NO, this, [this, id](int detail) {
                if (detail == CustomAlert::YES)
                    deleteConfirmed(id);
            });
    } else if (option == u"Rename") {
        renamePage(index);
    } else if (option == u"Duplicate") {
        if (uiCanvas)
            uiCanvas->duplicatePage(index);
    }
}

// If the question was about screen 2 and a collaborator removed screen 0 meanwhile, the id is now
// found at index 1 and that index is deleted.
void PageList::deleteConfirmed(const QString& id)
{
    // The screen may have moved or gone while the question was open.
    const int index = indexOfPage(id);
    if (index < 0 || !uiCanvas)
        return;
    uiCanvas->deletePage(index);
}

void PageList::renamePage(int index)
{
    if (index < 0 || index >= rows.size())
        return;
    // A rename still open is kept, as leaving its field keeps it, before the field moves to this row.
    finishRename();
    // Closing the earlier rename calls the canvas, which may lead to fewer rows, so the index is
    // checked again.
    if (index >= rows.size())
        return;
    renamingId = rows.at(index).id;
    if (!txtRename) {
        txtRename = new QLineEdit(uiList->viewport());
        txtRename->setObjectName(QStringLiteral("txtRenamePage"));
        txtRename->setAccessibleName(tr("Screen name"));
        txtRename->setFrame(false);
        txtRename->setFont(AppSkin::textStyleFont(u"whiteContent"));
        txtRename->setStyleSheet(QStringLiteral("QLineEdit { color: #393939; background: white; }"));
        txtRename->setTextMargins(int(AppSkin::units(3)), 0, 0, 0);
        // Rows, the add button and the toolbar take no focus, so a tap on them ends the rename only through
        // the press itself.
        // A field on its way out still reports its focus leaving; only the field of the rename running counts.
        MockupUtils::addTextFocusOutEvents(txtRename, [this, field = txtRename] {
            if (field == txtRename)
                finishRename();
        });
    }
    // The field lies over the name alone, a little inside the row, so that the row's blue frames it and its drag
    // handle still shows.
    const QRect row = uiList->visualRect(model->index(index, 0));
    const int handle = static_cast<PageRowDelegate*>(rowDelegate)->handles ? PageRowDelegate::handleWidth() : 0;
    const int inset = int(AppSkin::units(5));
    txtRename->setGeometry(row.adjusted(inset, inset, -int(AppSkin::units(2)) - handle, -inset));
    txtRename->setText(rows.at(index).label);
    txtRename->show();
    txtRename->setFocus();
    txtRename->selectAll();
}

// One rename can get here twice, since hiding the field makes it report its focus leaving again.
// Taking the id out before the field is hidden makes such a nested call return at the first check.
// The field is deleted later because this may run inside its own focus event.
void PageList::finishRename()
{
    if (!txtRename || renamingId.isEmpty())
        return;
    const QString text = txtRename->text();
    const QString id = std::exchange(renamingId, QString());
    txtRename->hide();
    txtRename->deleteLater();
    txtRename = nullptr;
    if (uiCanvas)
        uiCanvas->setFocus();
    const int index = indexOfPage(id);
    if (index < 0 || index >= rows.size() || text == rows.at(index).label)
        return;
    // An empty name is refused with a tip, and the row keeps its old label because labels are
    // written only below.
    if (text.isEmpty()) {
        UserAlertsController::instance().addNewTip(AlertKeys::EMPTY_PAGE_NAME);
        return;
    }
    rows[index].label = text;
    model->item(index)->setText(text);
    if (uiCanvas)
        uiCanvas->renamePage(index, text);
}

// The list takes the height left between the title row and the toolbar, inset by 1 pixel at both
// sides for the border that paintEvent draws. Offsets are cut to whole pixels: at scale 1.5 a
// margin of 2 becomes 3, and the gap of 3 above the toolbar becomes 4.
void PageList::resizeEvent(QResizeEvent*)
{
    const qreal s = AppSkin::scale();
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    btnAddPage->setGeometry(width() - int(2 * s) - button, int(2 * s), button, button);
    lblTitle->setGeometry(10, btnAddPage->y(), btnAddPage->x() - int(2 * s) - 10, button);
    const int toolbarTop = height() - Constants::INT_PROPERTIES_TOOLBAR_HEIGHT;
    uiToolbar->setGeometry(0, toolbarTop, width(), Constants::INT_PROPERTIES_TOOLBAR_HEIGHT);
    const int listTop = btnAddPage->geometry().bottom() + 1 + int(2 * s);
    uiList->setGeometry(1, listTop, width() - 2, toolbarTop - int(3 * s) - listTop);
}

void PageList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect list = uiList->geometry();
    painter.fillRect(QRect(0, 0, width(), list.bottom() + 1), QColor::fromRgb(Constants::COLOR_CONTAINER_BG));
    painter.setPen(QColor::fromRgb(Constants::COLOR_APP_DEFAULT_BORDER));
    painter.drawRect(QRect(0, 0, width() - 1, list.bottom()));
    painter.drawLine(0, list.top() - 1, width(), list.top() - 1);
}
