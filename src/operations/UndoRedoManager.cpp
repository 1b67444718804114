/*
 * Holds finished operations on two deques with the newest entry at the back, and moves one shared
 * pointer across for each undo or redo. The operation does the work on the document, while this
 * code handles the order, the marking and the signal. Storing a new operation drops whatever could
 * still be redone.
 */
#include "operations/UndoRedoManager.h"

#include "model/WFControlModel.h"

void UndoRedoManager::mark(const DocumentOperation::Recording& recording)
{
    if (recording.markChanged)
        WFControlModel::instance().hasDocChanges = true;
    if (recording.screen)
        recording.screen->setActionUpdate(recording.action);
}

void UndoRedoManager::storeOperations(
    OperationPtr operation, ScreenView* screen, const QString& action, bool markChanged)
{
    // A null operation leaves both stacks and the marks as they were, and emits no signal.
    if (!operation)
        return;
    mark({.screen = screen, .action = action, .markChanged = markChanged});
    if (undoStack.size() > size_t(intMaxUndoLimit))
        undoStack.pop_front();
    undoStack.push_back(std::move(operation));
    redoStack.clear();
    announce();
}

void UndoRedoManager::undo()
{
    if (!undoStack.empty()) {
        // The entry moves before it runs, so whatever the run records cannot reach it.
        OperationPtr operation = undoStack.back();
        undoStack.pop_back();
        redoStack.push_back(operation);
        operation->undo();
        mark(operation->recording());
    }
    announce();
}

void UndoRedoManager::redo()
{
    if (!redoStack.empty()) {
        OperationPtr operation = redoStack.back();
        redoStack.pop_back();
        // Pushed directly, because storeOperations would clear the remaining redo entries. No
        // bound test is needed, since undo and redo only move entries and the total stays the
        // same.
        undoStack.push_back(operation);
        operation->redo();
        mark(operation->recording());
    }
    announce();
}

void UndoRedoManager::clearStack()
{
    redoStack.clear();
    undoStack.clear();
    announce();
}

void UndoRedoManager::announce()
{
    Q_EMIT stacksChanged(!undoStack.empty(), !redoStack.empty());
}
