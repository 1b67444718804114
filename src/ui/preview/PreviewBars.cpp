/*
 * Builds the two bars around the preview and turns their button clicks into signals; neither bar
 * touches the shown screen itself. The top bar keeps its own list of screen names and a selected
 * index, which the preview corrects when the screens change. Both bars hold their click
 * connections in a list, so that they can be cut before the preview closes. The footer also houses
 * the shared comments toolbar, which it borrows and must release before it is destroyed.
 */
#include "ui/preview/PreviewBars.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/BWDisplayUtils.h"
#include "components/BWStyleFactory.h"
#include "components/MockupUtils.h"
#include "model/WFControlModel.h"
#include "ui/comments/CommentsToolBar.h"
#include "ui/comments/PopupRowList.h"
#include "ui/Units.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

AppSkinButton* iconButton(const QString& picture, const QString& name, const QString& accessible, QWidget* parent)
{
    const int size = Constants::INT_PROP_BUTTON_SIZE;
    AppSkinButton* button = MockupUtils::createPropEditIconButton(AppSkin::picture(picture), parent, size, size, name);
    button->setAccessibleName(accessible);
    return button;
}

AppSkinButton* toggleButton(
    const QString& picture, const QString& name, const QString& accessible, bool on, QWidget* parent)
{
    auto* button = new AppSkinButton(QStringLiteral("PropEditToggleButton"), {}, parent);
    button->setIconName(picture);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    button->setCheckable(true);
    // The bars listen to clicked, which setChecked() does not emit, so setting the first state
    // triggers no toggle.
    button->setChecked(on);
    button->setStyles({.cornerRadius = 0});
    return button;
}

} // namespace

// The top bar.

PreviewTopmenu::PreviewTopmenu(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("previewTopMenu"));
    lblDocName = BWDisplayUtils::createLabel({}, QStringLiteral("titleContent"), 0, 0);
    lblDocName->setParent(this);
    lblDocName->setObjectName(QStringLiteral("lblPreviewDocName"));
    lblDocName->setStyleSheet(QStringLiteral("color: white;"));
    lblDocName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    btnPrevPage
        = iconButton(QStringLiteral("comment_prev"), QStringLiteral("btnPrevPage"), tr("Previous screen"), this);
    btnPageList = new AppSkinButton(QStringLiteral("toolbarDropDown"), tr("Pages"), this);
    btnPageList->setObjectName(QStringLiteral("PageListToggleButton"));
    btnPageList->setAccessibleName(tr("Screens"));
    btnPageList->setCheckable(true);
    btnNextPage = iconButton(QStringLiteral("comment_next"), QStringLiteral("btnNextPage"), tr("Next screen"), this);
    const WFControlModel& model = WFControlModel::instance();
    // The three toggles start from the model's flags, so a new preview keeps the choices of the
    // last one.
    btnMarkup = toggleButton(
        QStringLiteral("preview_markup"), QStringLiteral("btnMarkup"), tr("Markup"), model.isMarkupVisible, this);
    btnEvents = toggleButton(QStringLiteral("preview_hyperlink"), QStringLiteral("btnEvents"), tr("Event markers"),
        model.isEventIndicator, this);
    btnShowAllComments = toggleButton(QStringLiteral("preview_discussion"), QStringLiteral("btnShowAllComments"),
        tr("Comment markers"), model.isCommentIndicator, this);
    btnExitPreview
        = iconButton(QStringLiteral("backto_editor"), QStringLiteral("btnExitPreview"), tr("Back to editor"), this);
    popupPageList = new PopupRowList(btnPageList, this);
    // The signal goes out even for the row already selected; the preview ignores an index it
    // already shows, and the list closes either way.
    connect(popupPageList, &PopupRowList::rowChosen, this, [this](int row) {
        if (row != intSelectedIndex)
            setPageNumber(row);
        Q_EMIT changeDisplayPage(row);
        popupPageList->close();
    });
    // Fills the list and sets the arrow buttons before any click is connected.
    updatePages();
    addEvents();
}

PreviewTopmenu::~PreviewTopmenu()
{
    removeEvents();
}

// Cuts the old connections first, so a second call does not make one click count twice.
void PreviewTopmenu::addEvents()
{
    removeEvents();
    listeners = {
        connect(btnPrevPage, &AppSkinButton::clicked, this, [this] { stepPage(-1); }),
        connect(btnNextPage, &AppSkinButton::clicked, this, [this] { stepPage(1); }),
        connect(btnPageList, &AppSkinButton::clicked, this, [this](bool checked) { toggleList(checked); }),
        connect(btnMarkup, &AppSkinButton::clicked, this, [this](bool on) { Q_EMIT showAllMarkups(on); }),
        connect(btnEvents, &AppSkinButton::clicked, this, [this](bool on) { Q_EMIT showAllPreviewEvents(on); }),
        connect(
            btnShowAllComments, &AppSkinButton::clicked, this, [this](bool on) { Q_EMIT showAllPreviewComments(on); }),
        connect(btnExitPreview, &AppSkinButton::clicked, this,
            [this] {
                // Comes before the signal, so no further click on the bar gets through while the
                // preview is closing. The preview calls removeEvents() again, which finds an empty
                // list.
                removeEvents();
                Q_EMIT exitPreview();
            }),
    };
}

void PreviewTopmenu::removeEvents()
{
    for (const QMetaObject::Connection& listener : std::as_const(listeners))
        disconnect(listener);
    listeners.clear();
}

void PreviewTopmenu::removeAllItems()
{
    removeEvents();
    popupPageList->close();
}

void PreviewTopmenu::setDocName(const QString& name)
{
    // An empty name skips the validation and clears the label.
    strDocName = name.isEmpty() ? name : ManageModel::instance().validateDocName(name);
    lblDocName->setText(strDocName);
}

// An index outside the list leaves the old caption on the button, but the selection and the arrows
// still follow it.
void PreviewTopmenu::setNumPagesSelectedIndex(int index)
{
    intSelectedIndex = index;
    if (index >= 0 && index < xmlPageDP.size())
        btnPageList->setText(xmlPageDP[index].attribute(u"name"));
    popupPageList->setSelected(index);
    btnPrevPage->setEnabled(index > 0);
    // intTotalPages is the last index, not a count, so with three screens it is 2 and the button
    // goes off at index 2.
    btnNextPage->setEnabled(index < intTotalPages);
}

// Keeps the selected index as it is, even if the screens have moved; Preview::updatePages() sets
// the right one afterwards. A missing page list counts as an empty one.
void PreviewTopmenu::updatePages()
{
    const XmlNode pages = WFControlModel::instance().xmlPages;
    xmlPageDP = pages ? pages.elements(u"page") : QList<XmlNode>();
    // One less than the number of screens, and 0 rather than -1 for an empty list, which keeps the
    // clamp range in stepPage() valid.
    intTotalPages = std::max(0, int(xmlPageDP.size()) - 1);
    popupPageList->setRows(pageNames());
    setNumPagesSelectedIndex(intSelectedIndex);
}

bool PreviewTopmenu::isMarkupVisible() const
{
    return btnMarkup->isChecked();
}

// showPage() reads the button here, so a newly shown screen gets the same markers as the one
// before.
bool PreviewTopmenu::isEventVisible() const
{
    return btnEvents->isChecked();
}

bool PreviewTopmenu::isCommentVisible() const
{
    return btnShowAllComments->isChecked();
}

void PreviewTopmenu::stepPage(int delta)
{
    // Stays within the ends without wrapping: a step of 1 from the last index 2 gives 2 again.
    const int index = std::clamp(intSelectedIndex + delta, 0, intTotalPages);
    setPageNumber(index);
    Q_EMIT changeDisplayPage(index);
}

QStringList PreviewTopmenu::pageNames() const
{
    QStringList names;
    for (const XmlNode& page : xmlPageDP)
        names.append(page.attribute(u"name"));
    return names;
}

// The button is checkable, so the first press arrives as true and opens the list, and the next
// arrives as false and closes it.
void PreviewTopmenu::toggleList(bool open)
{
    if (!open) {
        popupPageList->close();
        return;
    }
    popupPageList->open(pageNames(), intSelectedIndex, listRect(), false);
}

// In window coordinates: the left edge and width of the list button, at the lower edge of the bar.
// The height is passed as 0.
QRect PreviewTopmenu::listRect() const
{
    const QPoint origin = btnPageList->mapTo(window(), QPoint(0, 0));
    return {origin.x(), mapTo(window(), QPoint(0, height())).y(), btnPageList->width(), 0};
}

void PreviewTopmenu::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    const int icon = Constants::INT_PROP_BUTTON_SIZE;
    const int gap = Constants::INT_PAD_15;
    const auto place = [h](QWidget* widget, int x, int width) { widget->setGeometry(x, 0, width, h); };
    // The buttons are laid out from the right, each placed from the one before. With a width of
    // 1000, icons of 40 and a gap of 15, exit starts at 960, comments at 905, events at 865 and
    // markup at 825. Changing the order of these lines would use positions not yet updated.
    place(btnExitPreview, w - icon, icon);
    place(btnShowAllComments, btnExitPreview->x() - icon - gap, icon);
    place(btnEvents, btnShowAllComments->x() - icon, icon);
    place(btnMarkup, btnEvents->x() - icon, icon);
    place(btnNextPage, btnMarkup->x() - icon - gap - Constants::INT_PAD_10, icon);
    const int listWidth = units(150);
    place(btnPageList, btnNextPage->x() - listWidth, listWidth);
    place(btnPrevPage, btnPageList->x() - icon, icon);
    const int nameX = Constants::INT_PAD_5;
    // The name gets whatever room is left, and none in a window too narrow for the buttons.
    place(lblDocName, nameX, std::max(0, btnPrevPage->x() - Constants::INT_PAD_5 - nameX));
    // Keeps the list under its button when the bar changes size.
    popupPageList->place(listRect(), false);
}

void PreviewTopmenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    MockupUtils::drawAppBar(painter, width(), height());
}

// The footer.

FooterPreview::FooterPreview(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("footerPreview"));
    btnZoomReset = iconButton(QStringLiteral("zoom_reset"), QStringLiteral("btnZoomReset"), tr("Zoom 1:1"), this);
    btnZoomShowAll = iconButton(QStringLiteral("zoom_showall"), QStringLiteral("btnZoomShowAll"), tr("Show all"), this);
    // There is one toolbar for the whole application, so its direction, selection and user are set
    // again for this footer.
    CommentsToolBar& toolbar = CommentsToolBar::instance();
    toolbar.setIsDirectionUp(true);
    toolbar.setNumSelectedIndex(0);
    toolbar.setUserMailID(ManageModel::instance().strUserName);
    toolbar.setParent(this);
    // setParent() hides a widget, so it has to be shown again.
    toolbar.show();
    uiCommentsBar = &toolbar;
    addEvents();
}

FooterPreview::~FooterPreview()
{
    // Has to run before QWidget deletes its children, or the shared toolbar would be deleted with
    // the footer.
    removeAllItems();
}

void FooterPreview::addEvents()
{
    removeEvents();
    // Preview::zoomPreview() compares the text with "All", so the two places must agree on it.
    listeners = {
        connect(btnZoomReset, &AppSkinButton::clicked, this, [this] { Q_EMIT zoomPreviewEvent(QStringLiteral("1")); }),
        connect(
            btnZoomShowAll, &AppSkinButton::clicked, this, [this] { Q_EMIT zoomPreviewEvent(QStringLiteral("All")); }),
    };
}

void FooterPreview::removeEvents()
{
    for (const QMetaObject::Connection& listener : std::as_const(listeners))
        disconnect(listener);
    listeners.clear();
}

// May run more than once, as the preview and the destructor both call it. The parent test leaves
// the toolbar alone if another footer has already taken it.
void FooterPreview::removeAllItems()
{
    removeEvents();
    // The toolbar lives on for the next preview's footer.
    if (uiCommentsBar && uiCommentsBar->parent() == this) {
        CommentsToolBar::instance().removeAllItems();
        uiCommentsBar->hide();
        uiCommentsBar->setParent(nullptr);
    }
    uiCommentsBar = nullptr;
}

void FooterPreview::resizeEvent(QResizeEvent*)
{
    const int h = height();
    const int icon = Constants::INT_PROP_BUTTON_SIZE;
    btnZoomReset->setGeometry(Constants::INT_PAD_10, 0, icon, h);
    // QRect::right() is the last pixel inside, hence the 1: a button at 10 with width 40 ends at
    // 49, and with a pad of 10 the next starts at 60.
    btnZoomShowAll->setGeometry(btnZoomReset->geometry().right() + 1 + Constants::INT_PAD_10, 0, icon, h);
    // Null once removeAllItems() has released the toolbar; a later resize must not move it.
    if (uiCommentsBar) {
        const int barWidth = Constants::INT_COMMENTS_TOOLBAR_WIDTH;
        uiCommentsBar->setGeometry(width() - Constants::INT_PAD_10 - barWidth, 0, barWidth, h);
    }
}

void FooterPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    MockupUtils::drawAppBar(painter, width(), height());
}
