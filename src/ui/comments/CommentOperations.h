#pragma once

#include "base/XmlNode.h"
#include "operations/DocumentOperation.h"

#include <QPointer>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Page;

/// The base of the five operations on review comments (the threads of "comments.xml").
///
/// They share the undo stack with document edits, but recording leaves the document's changed flag alone,
/// the comments part is written at once after every change, and nothing is published to collaborators. An
/// operation addresses its screen by index and its thread by child index among the screen's `comments`
/// elements (those marked "delete" included); undo and redo find their own thread or entry again by `refID`
/// and act on nothing else.
class CommentOperation : public DocumentOperation {
public:
    int intPageNumber;

    Recording recording() const override { return {.screen = nullptr, .action = {}, .markChanged = false}; }
    void storeOperation() override;

protected:
    explicit CommentOperation(int intPageNumber);

    std::optional<Finish> run() final;
    /// Applies the change; false when nothing was changed (then nothing is recorded).
    virtual bool apply(Page& page, XmlNode screen) = 0;
    /// Whether the comments part is written when the operation records itself (else `apply` wrote it).
    virtual bool writesOnStore() const { return true; }
    void writeFields(OperationPayload&) const override { }

    Page* page() const;
    /// The screen's comments as they stand now, null when the screen or its comments are gone: undo and redo
    /// find their threads in them again.
    XmlNode screenComments() const;
};

/// Appends a thread to a screen's threads and opens it in the comments panel.
class AddCommentOperation final : public CommentOperation {
public:
    AddCommentOperation(int intPageNumber, XmlNode xmlComments);
    QString name() const override;
    void undo() override;
    void redo() override;

    XmlNode xmlComments;

private:
    bool apply(Page& page, XmlNode screen) override;
    std::shared_ptr<class DeleteCommentOperation> inverse;
};

/// Removes a thread; online, a thread that the server has waits in the tree marked "delete".
class DeleteCommentOperation final : public CommentOperation {
public:
    DeleteCommentOperation(int intPageNumber, int intDeleteIndex);
    QString name() const override;
    void undo() override;
    void redo() override;

    int intDeleteIndex;
    XmlNode xmlExistingComments;

    /// Takes back a deletion that left the thread in the tree marked "delete": its earlier mark returns.
    bool restoreInPlace();

private:
    friend class AddCommentOperation;
    bool apply(Page& page, XmlNode screen) override;
    bool writesOnStore() const override { return false; }

    XmlNode markedInPlace;
    QString earlierMark;
    std::shared_ptr<AddCommentOperation> inverse;
};

/// Moves a thread's anchor (a control, or a point of the screen) or the position of its panel. Undo and redo
/// swap the kept values.
class CommentChangeOperation final : public CommentOperation {
public:
    CommentChangeOperation(int intPageNumber, int intCommentsIndex, std::optional<QPointF> ptCoord,
        QString strCurrentID, bool isPopupCoord = false, std::function<void(const QString&)> fnCallBack = {},
        QObject* callbackOwner = nullptr);
    QString name() const override;
    void undo() override;
    void redo() override;

    int intCommentsIndex;
    std::optional<QPointF> ptCoord;
    QString strCurrentID;
    bool isPopupCoord;
    XmlNode xmlComments;
    std::optional<QString> strExistingID;
    std::optional<QPointF> ptExisting;

private:
    bool apply(Page& page, XmlNode screen) override;
    void swap();

    std::function<void(const QString&)> fnCallBack;
    /// The callback runs only while its owner (the comments panel) lives.
    QPointer<QObject> callbackOwner;
    bool hasOwner = false;
    QString refId;
};

/// Appends an entry (a reply) to a thread.
class AddReplyCommentOperation final : public CommentOperation {
public:
    AddReplyCommentOperation(int intPageNumber, int intCommentsIndex, XmlNode xmlComments);
    QString name() const override;
    void undo() override;
    void redo() override;

    int intCommentsIndex;
    XmlNode xmlComments;

private:
    bool apply(Page& page, XmlNode screen) override;
    std::shared_ptr<class DeleteReplyCommentOperation> inverse;
    QString threadRefId;
};

/// Removes one entry of a thread; online, an entry that the server has waits in the tree marked "delete".
class DeleteReplyCommentOperation final : public CommentOperation {
public:
    DeleteReplyCommentOperation(int intPageNumber, int intCommentDeleteIndex, int intReplyDeleteIndex);
    QString name() const override;
    void undo() override;
    void redo() override;

    int intCommentDeleteIndex;
    int intReplyDeleteIndex;
    XmlNode xmlExistingComments;

    bool restoreInPlace();

private:
    friend class AddReplyCommentOperation;
    bool apply(Page& page, XmlNode screen) override;
    bool writesOnStore() const override { return false; }

    XmlNode markedInPlace;
    QString earlierMark;
    QString threadRefId;
    std::shared_ptr<AddReplyCommentOperation> inverse;
};

namespace CommentThreads {
/// The threads of the screen's element, those marked "delete" included, in order.
QList<XmlNode> threadsOf(const XmlNode& screen);
/// The child index of the live thread (not marked "delete") with that `refID`, or -1.
int indexOfThread(const XmlNode& screen, const QString& refId);
/// Refreshes the marker of the control with that id on the screen, from the toolbar's threads.
void refreshControlMarker(Page& page, const QString& controlId);
/// The marker of a thread: the control's for a thread with an `id`, else its point marker (show or remove).
void showThreadMarker(Page& page, const XmlNode& thread, bool show);
} // namespace CommentThreads
