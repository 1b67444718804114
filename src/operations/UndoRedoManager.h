#pragma once

#include "base/Services.h"
#include "operations/DocumentOperation.h"

#include <QObject>

#include <deque>
#include <memory>

/// The undo and redo stacks of the open document. Recording marks the document changed and the screen
/// pending; undo and redo mark it the same way, never over a pending mark. The undo stack holds up to 51
/// entries: the bound is tested before each push.
class UndoRedoManager final : public QObject {
    Q_OBJECT

public:
    static UndoRedoManager& instance() { return Services::current().get<UndoRedoManager>(); }

    using OperationPtr = std::shared_ptr<DocumentOperation>;
    static constexpr int intMaxUndoLimit = 50;

    /// Records a finished operation, empties the redo stack, and drops the oldest entry over the bound.
    void storeOperations(
        OperationPtr operation, ScreenView* screen = nullptr, const QString& action = {}, bool markChanged = true);
    void undo();
    void redo();
    void clearStack();

    const std::deque<OperationPtr>& arrUndoStack() const { return undoStack; }
    const std::deque<OperationPtr>& arrRedoStack() const { return redoStack; }

    /// Marks the document as recording does.
    static void mark(const DocumentOperation::Recording& recording);

Q_SIGNALS:
    /// The stacks changed: the Undo and Redo buttons follow.
    void stacksChanged(bool canUndo, bool canRedo);

private:
    friend class ::Services;
    UndoRedoManager() = default;

    void announce();

    std::deque<OperationPtr> undoStack;
    std::deque<OperationPtr> redoStack;
};
