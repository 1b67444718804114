/*
 * Keeps the shown screen's threads, the selected position and the toolbar's controls in step.
 * Setting a page reads its threads and passes them to setDataProvider; changes of list or position
 * end in refreshCommentsData, which rewrites the label, marks the row in the drop-down and enables
 * the step buttons. Positions count from 1, with 0 for none, while the drop-down's rows count from
 * 0, so values shift by one between the two. The comments panel itself is opened and closed
 * through the installed CommentsShell.
 */
#include "ui/comments/CommentsToolBar.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/MockupUtils.h"
#include "model/DataHelper.h"
#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"
#include "ui/comments/CommentsShell.h"
#include "ui/comments/PopupRowList.h"
#include "ui/comments/PressWatch.h"
#include "view/Page.h"

#include <algorithm>
#include <cmath>

CommentsToolBar::CommentsToolBar()
{
    setObjectName(QStringLiteral("commentsToolBar"));
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    btnAddComment = MockupUtils::createPropEditIconButton(
        AppSkin::picture(QStringLiteral("add_comment")), this, button, button, QStringLiteral("btnAddComment"));
    btnAddComment->setAccessibleName(tr("Add comment"));
    btnPrevComment = MockupUtils::createPropEditIconButton(
        AppSkin::picture(QStringLiteral("comment_prev")), this, button, button, QStringLiteral("btnPrevComment"));
    btnPrevComment->setAccessibleName(tr("Previous comment"));
    btnCommentsList = new AppSkinButton(QStringLiteral("toolbarDropDown"), QStringLiteral("0 / 0"), this);
    btnCommentsList->setObjectName(QStringLiteral("CommentListToggleButton"));
    btnCommentsList->setAccessibleName(tr("Comments list"));
    btnCommentsList->setCheckable(true);
    btnNextComment = MockupUtils::createPropEditIconButton(
        AppSkin::picture(QStringLiteral("comment_next")), this, button, button, QStringLiteral("btnNextComment"));
    btnNextComment->setAccessibleName(tr("Next comment"));
    popupCommentsList = new PopupRowList(btnCommentsList, this);
    presses = new PressWatch(this);
    for (QWidget* button : {static_cast<QWidget*>(btnAddComment), static_cast<QWidget*>(btnPrevComment),
             static_cast<QWidget*>(btnCommentsList), static_cast<QWidget*>(btnNextComment)})
        presses->watch(button);

    connect(btnAddComment, &AppSkinButton::clicked, this, [this] { openCommentPopup(); });
    connect(btnPrevComment, &AppSkinButton::clicked, this, [this] { step(-1); });
    connect(btnNextComment, &AppSkinButton::clicked, this, [this] { step(1); });
    connect(btnCommentsList, &AppSkinButton::clicked, this, [this](bool checked) { toggleList(checked); });
    // Row 2 is position 3. Choosing the row already selected does nothing, and the position is
    // moved before the panel is asked to open the thread.
    connect(popupCommentsList, &PopupRowList::rowChosen, this, [this](int row) {
        if (row + 1 == intSelectedIndex)
            return;
        setNumSelectedIndex(row + 1);
        if (row >= 0 && row < threads.size())
            openCommentPopup(threads[row]);
    });
    resize(Constants::INT_COMMENTS_TOOLBAR_WIDTH, button);
    refreshCommentsData();
}

CommentsToolBar::~CommentsToolBar() = default;

void CommentsToolBar::setUserMailID(const QString& id)
{
    // The comparison is made at this call only, so the public id has to be set before the
    // identity. An empty public id matches nothing.
    strUserMailID = id.isEmpty() || (!strPublicUserId.isEmpty() && id == strPublicUserId) ? QString() : id;
}

void CommentsToolBar::setUiPage(Page* value)
{
    // The open list holds the old screen's titles, so it is closed before the threads are
    // replaced.
    popupCommentsList->close();
    page = value;
    // With no page, or no comments for it, the empty list still goes to setDataProvider, which
    // brings total and position to 0.
    QList<XmlNode> list;
    if (page) {
        const XmlNode screen = DataHelper::instance().getPageComments(page->dataProvider().attribute(u"id"), false);
        if (screen) {
            for (const XmlNode& thread : screen.elements(WFConstants::STR_CONTROL_COMMENTS)) {
                if (thread.attribute(u"action") != WFConstants::ACTION_TYPE_DELETE)
                    list.append(thread);
            }
        }
    }
    setDataProvider(list);
}

CommentsPreview* CommentsToolBar::uiPreview() const
{
    // CommentsPreview is not a QObject and cannot be watched itself. The QPointer to its widget
    // goes null when the widget is destroyed, and from then on the raw pointer is not handed out.
    return previewGuard ? preview : nullptr;
}

void CommentsToolBar::setUiPreview(CommentsPreview* value)
{
    preview = value;
    previewGuard = value ? value->previewWidget() : nullptr;
}

void CommentsToolBar::setDataProvider(const QList<XmlNode>& list)
{
    threads = list;
    intTotal = int(threads.size());
    // A shorter list pulls the position back to its end: position 5 with 3 threads becomes 3.
    // Otherwise the number stays, even if another thread now stands there.
    if (intSelectedIndex > intTotal)
        intSelectedIndex = intTotal;
    if (popupCommentsList->isOpen()) {
        QStringList titles;
        for (const XmlNode& thread : std::as_const(threads))
            titles.append(thread.attribute(u"title"));
        popupCommentsList->setRows(titles);
    }
    refreshCommentsData();
}

void CommentsToolBar::setNumSelectedIndex(int position)
{
    // Only the lower end is bounded here; the cap to the total is applied when the list is
    // replaced. The panel is not opened.
    intSelectedIndex = std::max(0, position);
    refreshCommentsData();
}

void CommentsToolBar::setStrSelectedID(const QString& refId)
{
    // The id is kept even when no listed thread carries it. Only the first match is opened.
    strSelected = refId;
    if (!refId.isEmpty()) {
        for (const XmlNode& thread : std::as_const(threads)) {
            if (thread.attribute(u"refID") == refId) {
                openCommentPopup(thread);
                break;
            }
        }
    }
    refreshCommentsData();
}

int CommentsToolBar::positionOf(const XmlNode& thread) const
{
    for (int i = 0; i < threads.size(); ++i) {
        if (threads[i] == thread)
            return i + 1;
    }
    return 0;
}

void CommentsToolBar::openCommentPopup(const XmlNode& thread)
{
    CommentsShell* shell = CommentsHosting::instance().shell();
    if (!shell)
        return;
    if (thread) {
        shell->showCommentsPanel(page, QStringLiteral("normal"), uiPreview(), thread);
        return;
    }
    // The fresh thread is not added to the listed ones here, so total and position stay as they
    // are.
    XmlNode fresh = WFControlModel::makeFromTemplate(WFControlModel::strDefaultComment);
    const QString corner = QString::number(WFConstants::INT_COMMENT_DISPLAY_ICON_SIZE);
    fresh.setAttribute(QStringLiteral("popupX"), corner);
    fresh.setAttribute(QStringLiteral("popupY"), corner);
    shell->showCommentsPanel(page, QStringLiteral("new"), uiPreview(), fresh);
}

void CommentsToolBar::removeAllItems()
{
    popupCommentsList->close();
}

bool CommentsToolBar::takePress()
{
    return presses->take();
}

void CommentsToolBar::refreshCommentsData()
{
    btnCommentsList->setText(QString::number(intSelectedIndex) + QStringLiteral(" / ") + QString::number(intTotal));
    // Position 0 becomes row -1, which clears the mark in the list.
    popupCommentsList->setSelected(intSelectedIndex - 1);
    enableCommentNavButtons();
}

void CommentsToolBar::enableCommentNavButtons()
{
    // Previous stays enabled at position 1, because stepping back from there to 0 closes the
    // panel. With 3 threads, position 0 allows only next and position 3 only previous.
    btnPrevComment->setEnabled(intSelectedIndex > 0);
    btnNextComment->setEnabled(intSelectedIndex < intTotal);
}

void CommentsToolBar::step(int delta)
{
    const int position = std::clamp(intSelectedIndex + delta, 0, intTotal);
    setNumSelectedIndex(position);
    if (position == 0) {
        if (CommentsShell* shell = CommentsHosting::instance().shell())
            shell->closeCommentsPanel();
        // Set once more after the shell call, so the toolbar ends at 0 whatever that call did to
        // the position.
        intSelectedIndex = 0;
        refreshCommentsData();
        return;
    }
    // The clamp above and the early return leave 1 to intTotal, and intTotal is the size of the
    // list, so the index is in range.
    openCommentPopup(threads[position - 1]);
}

void CommentsToolBar::toggleList(bool open)
{
    if (!open) {
        popupCommentsList->close();
        return;
    }
    // The click has already checked the toggle. With no threads nothing opens, and close()
    // unchecks it again.
    if (popupCommentsList->isOpen() || intTotal == 0) {
        popupCommentsList->close();
        return;
    }
    QStringList titles;
    for (const XmlNode& thread : std::as_const(threads))
        titles.append(thread.attribute(u"title"));
    popupCommentsList->open(titles, intSelectedIndex - 1, listRect(), boolDirectionUp);
}

// Gives the list's place in window pixels. The height is 0 because PopupRowList works it out from
// the rows; when opening upward, the top given here is the toolbar's top edge, where the list
// ends.
QRect CommentsToolBar::listRect() const
{
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    const int left = origin.x() + btnPrevComment->x() - Constants::INT_PAD_2;
    const int width = this->width() - int(std::lround(AppSkin::units(30)));
    const int top = boolDirectionUp ? origin.y() : origin.y() + height();
    return {left, top, width, 0};
}

void CommentsToolBar::resizeEvent(QResizeEvent*)
{
    const int h = height();
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    const int toggle = int(std::lround(AppSkin::units(75)));
    btnAddComment->setGeometry(0, (h - button) / 2, button, button);
    btnPrevComment->setGeometry(
        btnAddComment->geometry().right() + 1 + Constants::INT_PAD_1, (h - button) / 2, button, button);
    btnCommentsList->setGeometry(btnPrevComment->geometry().right() + 1, (h - button) / 2, toggle, button);
    btnNextComment->setGeometry(btnCommentsList->geometry().right() + 1, (h - button) / 2, button, button);
    // An open list follows the toolbar. This comes last because listRect reads the new place of
    // the previous button.
    popupCommentsList->place(listRect(), boolDirectionUp);
}
