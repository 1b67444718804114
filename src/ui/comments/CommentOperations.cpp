/*
 * Changes the comment threads of one screen as undoable operations: adding, deleting, moving and
 * replying. run fetches the page and its comments and leaves the change to each operation's apply,
 * which edits the XML and then updates toolbar, markers or panel. Positions shift between calls,
 * so undo and redo look threads and entries up again by refID. Deleting either detaches an element
 * or leaves it in place marked as deleted, so reversing a delete first tries to lift the mark and
 * only then adds the element again.
 */
#include "ui/comments/CommentOperations.h"

#include "base/GUID.h"
#include "base/Numbers.h"
#include "controls/core/IWFControl.h"
#include "model/DataHelper.h"
#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"
#include "operations/CollabConstants.h"
#include "ui/comments/CommentsShell.h"
#include "ui/comments/CommentsToolBar.h"
#include "view/Page.h"

namespace {

const QString kAction = QStringLiteral("action");
const QString kRefId = QStringLiteral("refID");

CommentsShell* shell()
{
    return CommentsHosting::instance().shell();
}

void saveComments()
{
    if (CommentsShell* commands = shell())
        commands->menu_SaveComments();
}

bool isDeleted(const XmlNode& element)
{
    return element.attribute(kAction) == WFConstants::ACTION_TYPE_DELETE;
}

QList<XmlNode> entriesOf(const XmlNode& thread)
{
    return thread.elements(WFConstants::STR_CONTROL_COMMENT);
}

// Returns a position in the full list, marked elements included, so it can index threadsOf or
// entriesOf directly. With A marked deleted and B live, B gives 1 and A gives -1; an empty refId
// never matches.
int indexOfLive(const QList<XmlNode>& elements, const QString& refId)
{
    if (refId.isEmpty())
        return -1;
    for (int i = 0; i < elements.size(); ++i) {
        if (elements[i].attribute(kRefId) == refId && !isDeleted(elements[i]))
            return i;
    }
    return -1;
}

/// Marks an element that the server has "delete" and leaves it in place; removes any other. Returns the
/// element when it stays in the tree.
XmlNode removeOrMark(XmlNode element, QString& earlierMark)
{
    WFControlModel& model = WFControlModel::instance();
    if (model.isWebEnabled && element.attribute(kAction) != WFConstants::ACTION_TYPE_INSERT) {
        // The old mark is kept before it is overwritten, so restoreMark can put it back.
        earlierMark = element.attribute(kAction);
        model.setUpdateStatus(element, WFConstants::ACTION_TYPE_DELETE);
        return element;
    }
    element.detach();
    return {};
}

// Lifts a delete mark set by removeOrMark. It fails, changing nothing, when the handle is empty,
// the element has left the tree or it is no longer marked deleted. Success empties the handle, so
// a mark is lifted once.
bool restoreMark(XmlNode& marked, const QString& earlierMark)
{
    if (!marked || !marked.parent() || !isDeleted(marked))
        return false;
    if (earlierMark.isEmpty())
        marked.removeAttribute(kAction);
    else
        marked.setAttribute(kAction, earlierMark);
    marked = XmlNode();
    return true;
}

} // namespace

namespace CommentThreads {

// Includes threads marked as deleted, so callers that need a live one must check or use
// indexOfThread.
QList<XmlNode> threadsOf(const XmlNode& screen)
{
    return screen ? screen.elements(WFConstants::STR_CONTROL_COMMENTS) : QList<XmlNode>();
}

int indexOfThread(const XmlNode& screen, const QString& refId)
{
    return indexOfLive(threadsOf(screen), refId);
}

void refreshControlMarker(Page& page, const QString& controlId)
{
    UIComponent* view = page.getChildByID(controlId);
    if (!view)
        return;
    // The marker goes first, so that a control whose last thread went loses it even with no threads left.
    if (auto* control = dynamic_cast<IWFControl*>(view))
        control->setXmlComment({});
    page.setCommentsIcon(view, true);
}

// A thread with an id belongs to a control, whose marker is refreshed whatever show says; only a
// thread without one uses show, through the shell.
void showThreadMarker(Page& page, const XmlNode& thread, bool show)
{
    if (thread.hasAttribute(u"id")) {
        refreshControlMarker(page, thread.attribute(u"id"));
        return;
    }
    if (CommentsShell* commands = shell())
        commands->setPreviewCommentsIcon(thread, show);
}

} // namespace CommentThreads

using namespace CommentThreads;

// The common steps.

CommentOperation::CommentOperation(int intPageNumber)
    : intPageNumber(intPageNumber)
{
}

Page* CommentOperation::page() const
{
    return dynamic_cast<Page*>(DataHelper::instance().getPageInstance(intPageNumber));
}

XmlNode CommentOperation::screenComments() const
{
    Page* view = page();
    return view ? DataHelper::instance().getPageComments(view->dataProvider().attribute(u"id"), false) : XmlNode();
}

// Returns no result when the page or its comments are missing or apply declines, and an empty
// Finish once the change is made.
std::optional<DocumentOperation::Finish> CommentOperation::run()
{
    // Comment changes stay with this user: they are never published.
    isCollaboration = false;
    Page* view = page();
    if (!view)
        return std::nullopt;
    const XmlNode screen = DataHelper::instance().getPageComments(view->dataProvider().attribute(u"id"));
    if (!screen || !apply(*view, screen))
        return std::nullopt;
    return Finish{};
}

// Saves before the base class stores the operation, and only if writesOnStore() says so.
void CommentOperation::storeOperation()
{
    if (writesOnStore())
        saveComments();
    DocumentOperation::storeOperation();
}

// Adding and deleting threads.

AddCommentOperation::AddCommentOperation(int intPageNumber, XmlNode xmlComments)
    : CommentOperation(intPageNumber)
    , xmlComments(std::move(xmlComments))
{
}

QString AddCommentOperation::name() const
{
    return CollabConstants::OPERATION_ADD_COMMENT;
}

// Appends the thread, opens its popup and shows its marker. The refID is fixed before the
// duplicate test, as undo finds the thread again by it.
bool AddCommentOperation::apply(Page& page, XmlNode screen)
{
    if (!xmlComments)
        return false;
    if (xmlComments.attribute(kRefId).isEmpty())
        xmlComments.setAttribute(kRefId, GUID::create());
    // A thread is never there twice.
    if (indexOfThread(screen, xmlComments.attribute(kRefId)) != -1)
        return false;
    xmlComments.detach();
    screen.appendChild(xmlComments);
    WFControlModel::instance().setUpdateStatus(xmlComments, WFConstants::ACTION_TYPE_INSERT);
    CommentsToolBar& toolbar = CommentsToolBar::instance();
    toolbar.setUiPage(&page);
    toolbar.openCommentPopup(xmlComments);
    showThreadMarker(page, xmlComments, true);
    return true;
}

// Runs a DeleteCommentOperation at the thread's present index and keeps it in inverse, where redo
// can ask it to lift its mark. A thread already gone is left alone.
void AddCommentOperation::undo()
{
    isUndoable = false;
    const int index = indexOfThread(screenComments(), xmlComments.attribute(kRefId));
    if (index == -1)
        return;
    inverse = std::make_shared<DeleteCommentOperation>(intPageNumber, index);
    inverse->isCollaboration = true;
    inverse->doOperation();
}

// If undo only marked the thread, lifting that mark is enough; if it detached the thread,
// restoreInPlace fails and the same node is appended again.
void AddCommentOperation::redo()
{
    isUndoable = false;
    if (inverse && inverse->restoreInPlace())
        return;
    doOperation();
}

DeleteCommentOperation::DeleteCommentOperation(int intPageNumber, int intDeleteIndex)
    : CommentOperation(intPageNumber)
    , intDeleteIndex(intDeleteIndex)
{
}

QString DeleteCommentOperation::name() const
{
    return CollabConstants::OPERATION_DELETE_COMMENT;
}

// Accepts only the index of a live thread. The copy is taken before the mark is set, so a thread
// added back from it isn't marked deleted.
bool DeleteCommentOperation::apply(Page& page, XmlNode screen)
{
    const QList<XmlNode> threads = threadsOf(screen);
    if (intDeleteIndex < 0 || intDeleteIndex >= threads.size() || isDeleted(threads[intDeleteIndex]))
        return false;
    const XmlNode thread = threads[intDeleteIndex];
    xmlExistingComments = thread.deepCopy();
    markedInPlace = removeOrMark(thread, earlierMark);
    if (!thread.hasAttribute(u"id"))
        showThreadMarker(page, thread, false);
    saveComments();
    if (CommentsShell* commands = shell())
        commands->closeCommentsPanel();
    CommentsToolBar::instance().setUiPage(&page);
    // Another thread on the same control keeps the marker.
    if (thread.hasAttribute(u"id"))
        refreshControlMarker(page, thread.attribute(u"id"));
    return true;
}

bool DeleteCommentOperation::restoreInPlace()
{
    // Held separately because restoreMark empties markedInPlace on success.
    XmlNode thread = markedInPlace;
    if (!restoreMark(markedInPlace, earlierMark))
        return false;
    if (Page* view = page()) {
        CommentsToolBar::instance().setUiPage(view);
        showThreadMarker(*view, thread, true);
    }
    saveComments();
    return true;
}

// Lifts the mark if the thread is still in place, otherwise adds a copy at the end of the list.
// Adding a copy keeps xmlExistingComments out of the tree, so its refID stays available for redo.
void DeleteCommentOperation::undo()
{
    isUndoable = false;
    if (restoreInPlace())
        return;
    inverse = std::make_shared<AddCommentOperation>(intPageNumber, xmlExistingComments.deepCopy());
    inverse->isCollaboration = true;
    inverse->doOperation();
}

void DeleteCommentOperation::redo()
{
    isUndoable = false;
    // The old index may be wrong by now: detaching A from A, B, C and adding it back gives B, C,
    // A, so redo has to delete 2 and not 0.
    intDeleteIndex = indexOfThread(screenComments(), xmlExistingComments.attribute(kRefId));
    if (intDeleteIndex == -1)
        return;
    doOperation();
}

// Anchors and panel positions.

CommentChangeOperation::CommentChangeOperation(int intPageNumber, int intCommentsIndex, std::optional<QPointF> ptCoord,
    QString strCurrentID, bool isPopupCoord, std::function<void(const QString&)> fnCallBack, QObject* callbackOwner)
    : CommentOperation(intPageNumber)
    , intCommentsIndex(intCommentsIndex)
    , ptCoord(ptCoord)
    , strCurrentID(std::move(strCurrentID))
    , isPopupCoord(isPopupCoord)
    , fnCallBack(std::move(fnCallBack))
    , callbackOwner(callbackOwner)
    , hasOwner(callbackOwner != nullptr)
{
}

QString CommentChangeOperation::name() const
{
    return CollabConstants::OPERATION_CHANGE_COMMENT;
}

// Moves a thread's anchor or its panel position and records the old values, so that the same
// operation can run backwards. isPopupCoord picks which pair of coordinates is touched.
bool CommentChangeOperation::apply(Page& page, XmlNode screen)
{
    // Given an owner, the callback runs only while callbackOwner is non-null; hasOwner tells that
    // case from a callback that never had one.
    const auto callBack = [this] {
        if (fnCallBack && (!hasOwner || callbackOwner))
            fnCallBack(strCurrentID);
    };
    const QList<XmlNode> threads = threadsOf(screen);
    // A declined change still calls back and saves before returning false.
    if (intCommentsIndex < 0 || intCommentsIndex >= threads.size() || isDeleted(threads[intCommentsIndex])) {
        callBack();
        saveComments();
        return false;
    }
    xmlComments = threads[intCommentsIndex];
    refId = xmlComments.attribute(kRefId);
    const auto number = [this](QStringView name) { return Numbers::parse(xmlComments.attribute(name)); };
    // The old point is removed first, so no ptCoord means no point afterwards. Moving from (10,
    // 20) to (30, 40) records (10, 20) in ptExisting; without a complete old pair it stays empty
    // and undo removes the new one.
    if (!isPopupCoord) {
        ptExisting.reset();
        if (xmlComments.hasAttribute(u"x") && xmlComments.hasAttribute(u"y")) {
            ptExisting = QPointF(number(u"x"), number(u"y"));
            xmlComments.removeAttribute(u"x");
            xmlComments.removeAttribute(u"y");
        }
        if (ptCoord) {
            xmlComments.setAttribute(QStringLiteral("x"), QString::number(ptCoord->x()));
            xmlComments.setAttribute(QStringLiteral("y"), QString::number(ptCoord->y()));
        }
    } else {
        // Here no coordinate is removed: without ptCoord the old popup position stays.
        ptExisting = QPointF(number(u"popupX"), number(u"popupY"));
        if (ptCoord) {
            xmlComments.setAttribute(QStringLiteral("popupX"), QString::number(ptCoord->x()));
            xmlComments.setAttribute(QStringLiteral("popupY"), QString::number(ptCoord->y()));
        }
    }
    strExistingID.reset();
    if (xmlComments.hasAttribute(u"id"))
        strExistingID = xmlComments.attribute(u"id");
    if (!strCurrentID.isEmpty())
        xmlComments.setAttribute(QStringLiteral("id"), strCurrentID);
    else
        xmlComments.removeAttribute(u"id");

    // The old place is cleared after the id has changed, so the thread no longer names its former
    // control; the new marker follows further down.
    if (strExistingID && !strExistingID->isEmpty())
        refreshControlMarker(page, *strExistingID);
    else if (CommentsShell* commands = shell())
        commands->setPreviewCommentsIcon(xmlComments, false);
    WFControlModel& model = WFControlModel::instance();
    // An insert mark is kept, because removeOrMark reads it as an element the server doesn't have
    // yet.
    if (model.isWebEnabled && xmlComments.attribute(kAction) != WFConstants::ACTION_TYPE_INSERT)
        model.setUpdateStatus(xmlComments, WFConstants::ACTION_TYPE_UPDATE);
    showThreadMarker(page, xmlComments, true);
    callBack();
    return true;
}

// Makes the recorded old state the new target and finds the index again. A thread that is gone
// gives -1, which apply declines.
void CommentChangeOperation::swap()
{
    strCurrentID = strExistingID.value_or(QString());
    ptCoord = ptExisting;
    intCommentsIndex = indexOfThread(screenComments(), refId);
}

void CommentChangeOperation::undo()
{
    isUndoable = false;
    swap();
    doOperation();
}

// Each completed apply records what it replaced, so going back once more is the redo: after (10,
// 20) to (30, 40) and an undo, ptExisting holds (30, 40).
void CommentChangeOperation::redo()
{
    undo();
}

// Replies.

AddReplyCommentOperation::AddReplyCommentOperation(int intPageNumber, int intCommentsIndex, XmlNode xmlComments)
    : CommentOperation(intPageNumber)
    , intCommentsIndex(intCommentsIndex)
    , xmlComments(std::move(xmlComments))
{
}

QString AddReplyCommentOperation::name() const
{
    return CollabConstants::OPERATION_ADD_REPLY_COMMENT;
}

// Adds the entry at the end of the thread and refreshes the panel. threadRefId is kept because the
// thread's index may differ by the time of undo or redo.
bool AddReplyCommentOperation::apply(Page& page, XmlNode screen)
{
    const QList<XmlNode> threads = threadsOf(screen);
    if (!xmlComments || intCommentsIndex < 0 || intCommentsIndex >= threads.size())
        return false;
    XmlNode thread = threads[intCommentsIndex];
    if (xmlComments.attribute(kRefId).isEmpty())
        xmlComments.setAttribute(kRefId, GUID::create());
    if (indexOfLive(entriesOf(thread), xmlComments.attribute(kRefId)) != -1)
        return false;
    threadRefId = thread.attribute(kRefId);
    WFControlModel::instance().setUpdateStatus(xmlComments, WFConstants::ACTION_TYPE_INSERT);
    xmlComments.detach();
    thread.appendChild(xmlComments);
    CommentsToolBar::instance().setUiPage(&page);
    if (CommentsShell* commands = shell())
        commands->updateCommentsPanel(thread);
    return true;
}

// Needs both the thread and the entry to be found live; if either is gone, nothing happens.
void AddReplyCommentOperation::undo()
{
    isUndoable = false;
    const XmlNode screen = screenComments();
    const int thread = indexOfThread(screen, threadRefId);
    if (thread == -1)
        return;
    const int entry = indexOfLive(entriesOf(threadsOf(screen)[thread]), xmlComments.attribute(kRefId));
    if (entry == -1)
        return;
    inverse = std::make_shared<DeleteReplyCommentOperation>(intPageNumber, thread, entry);
    inverse->isCollaboration = true;
    inverse->doOperation();
}

void AddReplyCommentOperation::redo()
{
    isUndoable = false;
    if (inverse && inverse->restoreInPlace())
        return;
    intCommentsIndex = indexOfThread(screenComments(), threadRefId);
    if (intCommentsIndex == -1)
        return;
    doOperation();
}

DeleteReplyCommentOperation::DeleteReplyCommentOperation(
    int intPageNumber, int intCommentDeleteIndex, int intReplyDeleteIndex)
    : CommentOperation(intPageNumber)
    , intCommentDeleteIndex(intCommentDeleteIndex)
    , intReplyDeleteIndex(intReplyDeleteIndex)
{
}

QString DeleteReplyCommentOperation::name() const
{
    return CollabConstants::OPERATION_DELETE_REPLY_COMMENT;
}

// intReplyDeleteIndex counts the thread's comment children from 0, marked ones included. Copying
// before marking keeps the delete mark out of the copy that undo may add.
bool DeleteReplyCommentOperation::apply(Page& page, XmlNode screen)
{
    const QList<XmlNode> threads = threadsOf(screen);
    if (intCommentDeleteIndex < 0 || intCommentDeleteIndex >= threads.size())
        return false;
    const XmlNode thread = threads[intCommentDeleteIndex];
    const QList<XmlNode> entries = entriesOf(thread);
    if (intReplyDeleteIndex < 0 || intReplyDeleteIndex >= entries.size() || isDeleted(entries[intReplyDeleteIndex]))
        return false;
    threadRefId = thread.attribute(kRefId);
    xmlExistingComments = entries[intReplyDeleteIndex].deepCopy();
    markedInPlace = removeOrMark(entries[intReplyDeleteIndex], earlierMark);
    saveComments();
    CommentsToolBar::instance().setUiPage(&page);
    if (CommentsShell* commands = shell())
        commands->updateCommentsPanel(thread);
    return true;
}

bool DeleteReplyCommentOperation::restoreInPlace()
{
    // The parent is read first, as restoreMark empties the handle that leads to it.
    const XmlNode thread = markedInPlace ? markedInPlace.parent() : XmlNode();
    if (!restoreMark(markedInPlace, earlierMark))
        return false;
    if (Page* view = page())
        CommentsToolBar::instance().setUiPage(view);
    if (CommentsShell* commands = shell())
        commands->updateCommentsPanel(thread);
    saveComments();
    return true;
}

// When the entry can't be restored in place, a copy goes to the end of the thread, provided the
// thread is still live.
void DeleteReplyCommentOperation::undo()
{
    isUndoable = false;
    if (restoreInPlace())
        return;
    const int thread = indexOfThread(screenComments(), threadRefId);
    if (thread == -1)
        return;
    inverse = std::make_shared<AddReplyCommentOperation>(intPageNumber, thread, xmlExistingComments.deepCopy());
    inverse->isCollaboration = true;
    inverse->doOperation();
}

// Both indexes are looked up again, because undo may have put the entry last: of three entries,
// the one deleted at 1 comes back at 2.
void DeleteReplyCommentOperation::redo()
{
    isUndoable = false;
    const XmlNode screen = screenComments();
    intCommentDeleteIndex = indexOfThread(screen, threadRefId);
    if (intCommentDeleteIndex == -1)
        return;
    intReplyDeleteIndex
        = indexOfLive(entriesOf(threadsOf(screen)[intCommentDeleteIndex]), xmlExistingComments.attribute(kRefId));
    if (intReplyDeleteIndex == -1)
        return;
    doOperation();
}
