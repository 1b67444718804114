#pragma once

#include "operations/DocumentOperation.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

/// Where a re-parenting move takes one control: into a container, into a group or master instance, or
/// (with neither) onto the screen, at a position in the new parent's coordinates, on top of the new parent's
/// children or, when an undo takes it back where it stood, at `intChildIndex` among them. In a tabbed
/// container it goes into the pane `intPaneIndex`, or the pane shown when none is named; the run names the
/// pane it took, so that its redo and its payload take that pane again.
struct ReparentRecord {
    QStringList arrTargetsID;
    QList<QPointF> arrTargetBoundsAfterMove;
    QString parentControlID;
    QString strNestedControlID;
    int intChildIndex = -1;
    int intPaneIndex = -1;

    QJsonObject toJson() const;
    static std::optional<ReparentRecord> read(PayloadReader& reader, const QString& key);
    friend bool operator==(const ReparentRecord&, const ReparentRecord&) = default;
};

/// Sets new positions of controls, in screen coordinates also for members of groups, whose groups then fit
/// their members again; a moved group takes its members along. With a re-parenting record it takes the one
/// control into another parent instead, keeping its comment threads. Undo and redo swap.
class MoveOperation final : public ControlOperation {
public:
    MoveOperation(QStringList arrControlsID, QList<QPointF> arrCurrMoveCoords, int intPageNumber,
        bool boolUpdateTransformTool = true, std::optional<ReparentRecord> objInsertData = std::nullopt);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;

    QList<QPointF> arrCurrMoveCoords;
    bool boolUpdateTransformTool;
    std::optional<ReparentRecord> objInsertData;

private:
    QStringList targetIds() const override;
    bool apply(const Targets& targets, Finish& finish) override;
    void reverse() override;
    void writeFields(OperationPayload& payload) const override;
    void moveInPlace(const Targets& targets, Finish& finish);
    bool reparent(const Targets& targets, Finish& finish);

    QList<QPointF> arrPrevMoveCoords;
    std::optional<ReparentRecord> objExistingInsertData;
};

/// The transform of one control exactly as it stood: its attributes, in order.
struct KeptTransform {
    QString id;
    QList<XmlNode::Attribute> attributes;
    friend bool operator==(const KeptTransform&, const KeptTransform&) = default;

    /// The transforms of the outermost group around each control (or the control itself) and of every control
    /// in it, at any depth, each once.
    static QList<KeptTransform> around(const QList<XmlNode>& controls);
    /// Puts the transforms back on the controls of the screen with those ids; answers the ids it found.
    static QStringList putBack(XmlNode page, const QList<KeptTransform>& transforms);
    static QJsonArray toJson(const QList<KeptTransform>& transforms);
    /// The transforms under the key, none when the payload has none.
    static QList<KeptTransform> read(PayloadReader& reader, const QString& key);
};

/// Sets new rectangles of controls within their size limits; members of groups are given by their offsets in
/// the group. Controls with automatic size stay as they are; a resized group scales its members; a group
/// fits a resized member again. Every run keeps the transforms it is about to change, of the outermost group
/// around each control and everything in it; undo and redo put those back as they were instead of scaling
/// again, since scaling back by the inverse percentage would not round back to the same sizes.
class ScaleOperation final : public ControlOperation {
public:
    ScaleOperation(QStringList arrControlsID, QList<QRectF> arrCurrScaleCoords, int intPageNumber,
        bool boolUpdateTransformTool = true);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;

    QList<QRectF> arrCurrScaleCoords;
    bool boolUpdateTransformTool;
    /// Transforms to put back in place of scaling; empty for a change the user makes. A copy that does not
    /// read them scales by `arrCurrScaleCoords`, as before.
    QList<KeptTransform> arrRestoreTransforms;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void reverse() override;
    void writeFields(OperationPayload& payload) const override;
    bool restore(const Targets& targets, Finish& finish);

    QList<QRectF> arrPrevScaleCoords;
    QList<KeptTransform> arrKeptTransforms;
};
