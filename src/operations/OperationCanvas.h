#pragma once

#include "base/Services.h"
#include "base/XmlNode.h"
#include "model/ScreenView.h"

#include <QString>
#include <QStringList>

struct OperationPayload;

/// What changed among the controls of one screen in a run, so that the views can follow the XML.
struct ControlChanges {
    QStringList added; ///< elements now in the XML that need views, in order
    QStringList removed; ///< ids whose views go
    QStringList changed; ///< elements whose views read their element again (position, size, properties, children)
    bool reordered = false; ///< element order changed: views take the order of their elements

    bool isEmpty() const { return added.isEmpty() && removed.isEmpty() && changed.isEmpty() && !reordered; }
};

/// What the operations need of the editor canvas; the editor implements it and the shell installs it.
///
/// Operations change the document XML themselves and then tell the canvas what changed; the canvas has the
/// screen views follow and settles them (`validateNow`) before the operation selects, records and publishes.
class OperationCanvas {
public:
    virtual ~OperationCanvas() = default;

    /// Shows the screen at the index once the document is rendered and another one is shown.
    virtual void showScreen(int index, bool force = false, bool fade = false) = 0;
    /// Selects the controls of the shown screen by id; an empty list clears the selection.
    virtual void select(const QStringList& ids) = 0;
    /// The views of the screen at the index follow the XML changes and settle.
    virtual void controlsChanged(int screenIndex, const ControlChanges& changes) = 0;
    /// The screen's element was replaced or its background changed: its view binds and draws it again.
    virtual void screenChanged(int screenIndex) = 0;
    /// Builds the view of a screen for its `page` element; the view is registered by the operation.
    virtual ScreenViewPtr createScreenView(const XmlNode& page) = 0;
    /// The view is about to leave the document: the canvas stops showing it.
    virtual void releaseScreen(ScreenView* view) = 0;
    /// The list of screens changed: the screens list and the preview's list rebuild.
    virtual void screensChanged() = 0;
    /// Clears the new-document flag and, with release, lets queued notifications show.
    virtual void operationComplete(bool release = true) = 0;
    /// Shows the notification of the alert table keyed by the text.
    virtual void notify(const QString& alertKey) = 0;
    /// Closes the comments panel and resets the comment toolbar to no thread.
    virtual void closeCommentsPanel() { }
    /// The lock flags of the selection changed: the lock button shows the new state.
    virtual void refreshLockStatus() { }
    /// A master source was added, changed or deleted: the workspace's list of masters follows.
    virtual void mastersChanged() { }
    /// Edits made inside open master instances reach their masters, so that a save, an undo or a replay that
    /// rebuilds an instance from its source keeps them.
    virtual void pushOpenScopes() { }
    /// A collaborator's operation was replayed. It left the selection as it was, so whatever shows the values of
    /// the selected controls, or of the shown screen, reads them again.
    virtual void replayed() { }
};

/// How finished operations reach the other users who have the document open; collaboration implements it.
class OperationPublisher {
public:
    virtual ~OperationPublisher() = default;
    /// True while someone else has the document open.
    virtual bool isLiveUpdate() const = 0;
    /// Sends the payload when the user may edit; otherwise drops it.
    virtual void sendOperation(const OperationPayload& payload) = 0;
};

/// Where the operations find the canvas and the publisher. Both are borrowed and may be missing, as in a
/// document rendered without an editor: then operations change the XML only and publish nothing.
class OperationServices final {
public:
    static OperationServices& instance() { return Services::current().get<OperationServices>(); }

    OperationCanvas* canvas = nullptr;
    OperationPublisher* publisher = nullptr;
    /// A collaborator's operation is being replayed: it changes the document, never the local selection.
    bool replaying = false;

private:
    friend class ::Services;
    OperationServices() = default;
};
