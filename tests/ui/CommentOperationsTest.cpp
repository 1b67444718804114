/*
 * Checks that comment threads can be added, deleted, answered and moved, and that undo and redo
 * neither lose nor double one. The tests build thread nodes, pass them to operations through
 * run(), and mostly step back and forth with UndoRedoManager afterwards. Results are read from the
 * threads stored under the screen, from the list CommentsToolBar shows, and from the comment held
 * by a control. Operations name a thread by page index and position, so each deletion or undo can
 * change which thread a later index means.
 */
#include "ui/PreviewFixture.h"

#include "ui/comments/CommentOperations.h"

namespace {

class CommentOperations : public PreviewFixture {
protected:
    /// A filled thread as the new-thread form hands it over; anchored to a control or to a point.
    static XmlNode thread(const QString& title, const QString& controlId = {})
    {
        XmlNode made = WFControlModel::makeFromTemplate(WFControlModel::strDefaultComment);
        made.setAttribute(u"title"_qs, title);
        made.firstElement().setAttribute(u"text"_qs, title + u" text"_qs);
        // A thread carries one kind of anchor: the id of a control, or an x and y of its own.
        // Setting both would blur what the anchor test checks, where gaining one kind removes the
        // other.
        if (!controlId.isEmpty()) {
            made.setAttribute(u"id"_qs, controlId);
        } else {
            made.setAttribute(u"x"_qs, u"300"_qs);
            made.setAttribute(u"y"_qs, u"200"_qs);
        }
        return made;
    }
    // The flags are set before doOperation() so that they hold while it runs. Callers drop the
    // returned pointer and still undo later, so the undo stack has to keep the operation alive by
    // itself.
    template <class Operation, class... Args> std::shared_ptr<Operation> run(Args&&... args)
    {
        auto operation = std::make_shared<Operation>(std::forward<Args>(args)...);
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
        return operation;
    }
    // Reads the list the toolbar shows rather than the stored threads; the two differ when a
    // thread is only marked for deletion.
    QStringList titles() const
    {
        QStringList list;
        for (const XmlNode& shown : CommentsToolBar::instance().dataProvider())
            list.append(shown.attribute(u"title"));
        return list;
    }
    // A null from the lookup or from the cast gives an empty node, which tests as false just like
    // a control without a comment.
    static XmlNode commentOf(const QString& controlId)
    {
        auto* control = dynamic_cast<IWFControl*>(page(0)->getChildByID(controlId));
        return control ? control->xmlComment() : XmlNode();
    }
    void add(const XmlNode& made) { run<AddCommentOperation>(0, made); }
};

TEST_F(CommentOperations, AddDeleteUndoAndRedoKeepEachThreadOnceWithItsEntries)
{
    // Cleared first, so that the check at the end speaks only of the operations run here.
    WFControlModel::instance().hasDocChanges = false;
    add(thread(u"first"_qs));
    add(thread(u"second"_qs, u"a"_qs));
    add(thread(u"third"_qs));
    const XmlNode screen = screenThreads(u"home"_qs);
    ASSERT_TRUE(screen);
    const QString secondId = screen.elements().at(1).attribute(u"refID");
    EXPECT_TRUE(secondId.startsWith(u"_TQBK_"));
    EXPECT_EQ(comments.saves, 3);

    run<DeleteCommentOperation>(0, 1);
    EXPECT_EQ(titles(), (QStringList{u"first"_qs, u"third"_qs}));
    UndoRedoManager& stacks = UndoRedoManager::instance();
    stacks.undo();
    EXPECT_EQ(titles(), (QStringList{u"first"_qs, u"third"_qs, u"second"_qs})) << "an undone deletion comes back last";
    const XmlNode restored = screenThreads(u"home"_qs).elements().last();
    EXPECT_EQ(restored.attribute(u"refID"), secondId);
    EXPECT_EQ(restored.firstElement().attribute(u"text"), u"second text");
    stacks.redo();
    EXPECT_EQ(titles(), (QStringList{u"first"_qs, u"third"_qs}));
    stacks.undo();
    // The stack now runs back past the deletion: the undo before this one restored "second" at the
    // end, and this one takes out "third", which by then stands in the middle. Removal therefore
    // has to find the thread itself, not the last position.
    stacks.undo(); // the third thread's add
    EXPECT_EQ(titles(), (QStringList{u"first"_qs, u"second"_qs}));
    stacks.redo();
    EXPECT_EQ(titles(), (QStringList{u"first"_qs, u"second"_qs, u"third"_qs}));
    EXPECT_EQ(screenThreads(u"home"_qs).elements().size(), 3) << "no copy with the same refID";
    EXPECT_FALSE(WFControlModel::instance().hasDocChanges) << "comments never mark the document changed";
    // Three adds and one deletion make 4; undo, redo, undo, undo, redo make 5 more.
    EXPECT_EQ(comments.saves, 9) << "every change and every undo or redo writes the comments at once";
}

TEST_F(CommentOperations, DeletingOneOfTwoThreadsOnAControlKeepsItsMarkerForTheOther)
{
    page(0)->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    CommentsToolBar::instance().setUiPage(page(0));
    add(thread(u"one"_qs, u"a"_qs));
    add(thread(u"two"_qs, u"a"_qs));
    EXPECT_EQ(commentOf(u"a"_qs).attribute(u"title"), u"one");

    // Position 0 is "one" here. Once it is gone "two" moves up, so the same index deletes the
    // other thread next.
    run<DeleteCommentOperation>(0, 0);
    EXPECT_EQ(commentOf(u"a"_qs).attribute(u"title"), u"two");
    run<DeleteCommentOperation>(0, 0);
    EXPECT_FALSE(commentOf(u"a"_qs)) << "the last thread takes the marker with it";
}

TEST_F(CommentOperations, OnlineDeletionsWaitMarkedAndTheirUndoRestoresTheMarkInPlace)
{
    WFControlModel& model = WFControlModel::instance();
    model.isWebEnabled = true;
    add(thread(u"new"_qs));
    run<DeleteCommentOperation>(0, 0);
    EXPECT_TRUE(screenThreads(u"home"_qs).elements().isEmpty()) << "a thread the server never had goes at once";

    // Appended straight to the screen instead of through add(), so it stands for a thread that did
    // not start as a local addition. The node is a shared handle: what the operation does to the
    // stored thread shows in `known`.
    XmlNode known = thread(u"known"_qs);
    known.setAttribute(u"refID"_qs, u"_TQBK_known"_qs);
    screenThreads(u"home"_qs).appendChild(known);
    run<DeleteCommentOperation>(0, 0);
    EXPECT_EQ(known.attribute(u"action"), u"delete");
    EXPECT_TRUE(titles().isEmpty()) << "a thread marked for deletion is listed nowhere";
    UndoRedoManager::instance().undo();
    EXPECT_FALSE(known.hasAttribute(u"action"));
    EXPECT_EQ(screenThreads(u"home"_qs).elements().size(), 1) << "the undo adds no copy";
    EXPECT_EQ(titles(), QStringList{u"known"_qs});
}

TEST_F(CommentOperations, AnchorAndPanelChangesSwapOnUndoAndRedo)
{
    add(thread(u"t"_qs, u"a"_qs));
    const XmlNode made = screenThreads(u"home"_qs).firstElement();
    QStringList calls;
    auto owner = std::make_unique<QObject>();
    // Moves the anchor from control "a" to a point. The callback is given the control id now in
    // force, empty for a point, and is tied to the life of `owner`.
    run<CommentChangeOperation>(
        0, 0, QPointF(300, 400), QString(), false, [&calls](const QString& id) { calls.append(id); }, owner.get());
    EXPECT_FALSE(made.hasAttribute(u"id"));
    EXPECT_EQ(made.attribute(u"x"), u"300");
    EXPECT_EQ(made.attribute(u"y"), u"400");

    run<CommentChangeOperation>(0, 0, QPointF(50, 60), QString(), true);
    EXPECT_EQ(made.attribute(u"popupX"), u"50");

    UndoRedoManager& stacks = UndoRedoManager::instance();
    stacks.undo();
    EXPECT_EQ(made.attribute(u"popupX"), u"0") << "the panel's former place";
    stacks.undo();
    EXPECT_EQ(made.attribute(u"id"), u"a");
    EXPECT_FALSE(made.hasAttribute(u"x"));
    // The operation outlives the panel on the undo stack. Redo must still move the anchor, but the
    // callback stays silent: `calls` holds the empty id from the first run and "a" from the undo,
    // and nothing from this redo.
    owner.reset();
    stacks.redo();
    EXPECT_EQ(made.attribute(u"x"), u"300");
    EXPECT_EQ(calls, (QStringList{QString(), u"a"_qs})) << "no call reaches a panel that is gone";
}

TEST_F(CommentOperations, RepliesAreAddedAndRemovedByTheirOwnIdentity)
{
    add(thread(u"t"_qs));
    XmlNode reply = XmlNode::element(u"comment"_qs);
    reply.setAttribute(u"text"_qs, u"reply"_qs);
    run<AddReplyCommentOperation>(0, 0, reply);
    const XmlNode made = screenThreads(u"home"_qs).firstElement();
    ASSERT_EQ(made.elements().size(), 2);
    EXPECT_FALSE(reply.attribute(u"refID").isEmpty());
    EXPECT_EQ(comments.updated, made);

    // Entry 0 is the thread's own text, so the reply is entry 1.
    run<DeleteReplyCommentOperation>(0, 0, 1);
    EXPECT_EQ(made.elements().size(), 1);
    UndoRedoManager::instance().undo();
    ASSERT_EQ(made.elements().size(), 2);
    EXPECT_EQ(made.elements().last().attribute(u"refID"), reply.attribute(u"refID"));
    // An index that names no entry changes and records nothing.
    const size_t before = recorded();
    run<DeleteReplyCommentOperation>(0, 0, 7);
    run<AddReplyCommentOperation>(0, 5, XmlNode::element(u"comment"_qs));
    EXPECT_EQ(recorded(), before);
}

} // namespace
