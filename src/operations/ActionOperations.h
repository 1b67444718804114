#pragma once

#include "operations/DocumentOperation.h"
#include "operations/PropertyChangeRecord.h"

#include <QHash>
#include <QRectF>

#include <optional>

/// Replaces the label element that carries the actions of a control (the first child of its `data`) or of
/// one list item. Undo and redo swap the elements.
class ActionChangeOperation final : public ControlOperation {
public:
    ActionChangeOperation(int intPageNumber, QString strControlID, XmlNode xmlChange, int numListBaseIndex = -1);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;

    QString strControlID;
    XmlNode xmlChange;
    int numListBaseIndex;
    XmlNode xmlExisting;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void reverse() override { xmlChange = xmlExisting; }
    void writeFields(OperationPayload& payload) const override;
};

/// Sets advanced properties of controls, record i on the control with the i-th id, through each control's view,
/// which writes the attribute and reacts as its kind does (without a view the attribute is written alone).
/// Undo and redo swap; an attribute that a control did not have goes again on the way back, and the control's
/// view is made afresh, as opening the document makes it. The size, position and automatic size that a view
/// changed in answer to the property come back on undo as further published property changes.
class AdvancedPropertyChangeOperation final : public ControlOperation {
public:
    AdvancedPropertyChangeOperation(
        int intPageNumber, QStringList arrControlsID, QList<PropertyChangeRecord> arrChange);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override;

    QList<PropertyChangeRecord> arrChange;
    QList<PropertyChangeRecord> arrExisting;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void reverse() override;
    void writeFields(OperationPayload& payload) const override;
    void setProperty(const Targets& targets, const Target& target, const PropertyChangeRecord& record);

    /// A target's `x`, `y`, `width`, `height` and `isAutoSize`.
    using Frame = QList<std::pair<QString, QString>>;
    /// Each target's frame before the first run.
    QHash<QString, Frame> frameBefore;
    QHash<QString, Frame> currentFrames() const;

    /// A scale-type change resizes the picture: tiled to the screen, else to the picture's own size.
    void resizeForScaleType(const Targets& targets, const Target& target, const QString& value);
    std::optional<QRectF> rectExistingImageScale;
    /// Worked out on the first run and used again by every later one.
    std::optional<QRectF> rectChangedImageScale;
};
