#pragma once

#include "operations/OperationCanvas.h"
#include "operations/OperationPayload.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class ScreenView;

/// The one base of every operation: the only road by which an edit changes the document.
///
/// A caller builds the operation with its forward fields (held by `std::make_shared`), sets `isUndoable` and
/// `isCollaboration`, and calls `doOperation`, which applies the change and then finishes inside the call:
/// the views follow and settle, the affected controls are selected, the canvas hears of completion, the
/// operation records itself (when undoable) and publishes its payload (when collaborative and someone else
/// has the document open). A run that finds nothing to change stops with no effect at all.
///
/// Every operation can be rebuilt from its payload on another copy of the document (`OperationRegistry`).
class DocumentOperation : public std::enable_shared_from_this<DocumentOperation> {
public:
    virtual ~DocumentOperation() = default;
    DocumentOperation(const DocumentOperation&) = delete;
    DocumentOperation& operator=(const DocumentOperation&) = delete;

    bool isUndoable = false;
    bool isCollaboration = false;

    void doOperation();
    /// Swap and toggle operations put their kept values in place (`reverse`) and run again, unrecorded.
    virtual void undo();
    virtual void redo();
    virtual void storeOperation();
    void sendCollaboration();

    /// The action name it publishes under, equal to its class name.
    virtual QString name() const = 0;
    OperationPayload payload() const;

    /// How recording marks the document: the screen that gets the pending action, and whether the document
    /// counts as changed. Undo and redo mark the same way.
    struct Recording {
        ScreenView* screen = nullptr;
        QString action;
        bool markChanged = true;
    };
    virtual Recording recording() const;

protected:
    DocumentOperation() = default;

    /// What a run that took effect hands to the finish.
    struct Finish {
        int screenIndex = -1; ///< the screen whose views follow `changes`
        ControlChanges changes;
        std::optional<QStringList> selection; ///< the ids to select; none leaves the selection alone
        bool release = true; ///< whether completion lets queued notifications show
        /// Whether edits in open master instances are pushed afterwards; not when the run itself rebuilt
        /// instances from their sources.
        bool pushScopes = true;
        /// Groups or master instances whose members the views measure anew (a text that sizes its control):
        /// once the views have settled, each fits its members again, and so do the groups around it.
        QStringList refit;
    };
    /// Applies the change; nothing when the run had no effect.
    virtual std::optional<Finish> run() = 0;
    /// Fits the groups to refit whose members the views sized anew, and has their views follow.
    static void refitGroups(const Finish& finish, const QList<QList<QRectF>>& placesBefore);
    /// Puts the kept values in place of the forward ones (swap), or flips the value (toggle).
    virtual void reverse() { }
    virtual void writeFields(OperationPayload& payload) const = 0;

    static OperationCanvas* canvas() { return OperationServices::instance().canvas; }

    /// The screen index and control ids that the payload of an operation on controls carries.
    struct PayloadTargets {
        int intPageNumber = 0;
        QStringList arrControlsID;
    };
    static PayloadTargets readTargets(PayloadReader& reader);

    /// Runs another operation, published and unrecorded: how an undo or redo applies its inverse.
    template <class Op, class... Args> static void runPublished(Args&&... args)
    {
        auto inner = std::make_shared<Op>(std::forward<Args>(args)...);
        inner->isCollaboration = true;
        inner->doOperation();
    }
};

/// The base of operations on controls of one screen, addressed by screen index and control ids.
/// It finds the screen and shows it, finds the target elements at any depth in the order of the ids (ids
/// that name no control are skipped), and stops without effect when the screen or every target is missing.
class ControlOperation : public DocumentOperation {
public:
    int intPageNumber;
    QStringList arrControlsID;

    Recording recording() const override;

protected:
    ControlOperation(int intPageNumber, QStringList arrControlsID);

    struct Target {
        QString id;
        XmlNode element;
        int position = 0; ///< the position of its id in `arrControlsID`, which pairs it with its values
    };
    struct Targets {
        int pageIndex = -1;
        XmlNode page;
        ScreenView* screen = nullptr;
        QList<Target> items;
        QStringList ids() const;
    };

    std::optional<Finish> run() final;
    /// Changes the targets. `finish` arrives with the screen index and the found ids selected; the
    /// operation adds what changed and may choose another selection. False means nothing was changed.
    virtual bool apply(const Targets& targets, Finish& finish) = 0;
    /// Controls to find; most operations use `arrControlsID`.
    virtual QStringList targetIds() const { return arrControlsID; }
};
