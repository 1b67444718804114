#pragma once

#include "operations/DocumentOperation.h"
#include "operations/MoveScaleOperations.h"
#include "operations/PropertyChangeRecord.h"

#include <QHash>

#include <utility>

/// Sets one property per target: `x` and `y` through a move, `width` and `height` through a resize within
/// the control's limits (the clamped value is kept and published), anything else in the control's transform.
/// A property that reads empty is left alone. Undo and redo swap; a resize is undone and redone by putting back
/// the transforms it kept, as `ScaleOperation` does.
class PropertyChangeOperation final : public ControlOperation {
public:
    PropertyChangeOperation(int intPageNumber, QStringList arrControlsID, QList<PropertyChangeRecord> arrChange);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;

    QList<PropertyChangeRecord> arrChange;
    /// Transforms a resize puts back instead of scaling; empty for a change the user makes.
    QList<KeptTransform> arrRestoreTransforms;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void reverse() override;
    void writeFields(OperationPayload& payload) const override;
    void fitPictureOnAutoSize(const Target& target, bool autoSize);

    QList<PropertyChangeRecord> arrExisting;
    QList<KeptTransform> arrKeptTransforms;
    /// The crop and scale type that switching automatic size on cleared, by target id, for the way back.
    QHash<QString, std::pair<QString, QString>> clearedPictureFit;
};

/// Moves controls to new positions among their siblings (the z-order). Undo and redo swap.
class LayerChangeOperation final : public ControlOperation {
public:
    LayerChangeOperation(int intPageNumber, QStringList arrControlsID, QList<PropertyChangeRecord> arrChange,
        QString strNestedControlID);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;

    QList<PropertyChangeRecord> arrChange;
    QString strNestedControlID;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void reverse() override { arrChange = arrExisting; }
    void writeFields(OperationPayload& payload) const override;

    QList<PropertyChangeRecord> arrExisting;
};

/// Locks or unlocks controls. Undo and redo both flip the value.
class LockControlOperation final : public ControlOperation {
public:
    LockControlOperation(int intPageNumber, QStringList arrControlsID, bool boolLock);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;

    bool boolLock;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void reverse() override { boolLock = !boolLock; }
    void writeFields(OperationPayload& payload) const override;
};
