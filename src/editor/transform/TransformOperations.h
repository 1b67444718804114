#pragma once

#include "editor/EditorHost.h"
#include "editor/transform/ControlLimits.h"
#include "toolkit/UIComponent.h"

#include <QList>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class Editor;

/// The move and resize engine: it follows the pointer with the selection frame and the selected views, changing
/// only what is shown, and on release runs one move or scale edit. A single control dropped onto a container
/// is first asked about going inside it.
///
/// Pointer positions are canvas pixels; the frame is in holder units; views and edits are in page units.
class TransformOperations {
public:
    explicit TransformOperations(Editor& editor);

    /// Prepares for a selection (no handle), a resize by the named handle, or nothing (empty targets).
    void setTargets(const QList<UIComponent*>& targets, const QString& scaleType = {});
    QList<UIComponent*> targets() const;

    bool isTargetLocked = false;
    bool isTargetAutoSize = false;
    QString strScaleType;
    bool boolCheckNestedContainer = false;

    /// The point snapped to the grid when snapping is on and asked for; with the offset, onto the lines of the
    /// screen as it is placed (holder units), without it onto page multiples.
    QPointF checkMoveBounds(const QPointF& point, bool snap = true, bool offset = true) const;

    /// Where the finger went down; the first step of a drag measures from here, so the selection keeps
    /// the place under the finger from the press on.
    void setPressPoint(const QPointF& pointer) { pressPoint = pointer; }
    void doMove(const QPointF& pointer);
    void moveComplete(const QPointF& pointer);
    void doResize(const QPointF& pointer);
    void resizeComplete();
    void clearMoveData();
    void clearScaleData();

    bool isMoving() const { return moved; }
    bool isResizing() const { return resized; }
    /// The positions and rectangles of the latest step.
    QList<QPointF> boundsAfterMove() const { return arrTargetBoundsAfterMove; }
    QList<QRectF> boundsAfterScale() const { return arrTargetBoundsAfterScale; }

private:
    void takeFrameOffsets();
    void runMove(const QStringList& ids, const QList<QPointF>& positions, const std::optional<NestingRecord>& insert);
    QPointF containerPointToHolder(UIComponent* inner, const QPointF& point) const;

    Editor& editor;
    QList<QPointer<UIComponent>> arrTargets;
    QList<ControlLimits> arrProperties;

    QPointF pressPoint;
    bool moved = false;
    QPointF moveOffset;
    QList<QPointF> frameOffsets;
    QList<QPointF> arrTargetBoundsAfterMove;

    bool resized = false;
    QPointF scaleOffset;
    QPointF originGrab;
    QRectF frameBefore;
    QList<QRectF> boundsBefore;
    QList<QRectF> arrTargetBoundsAfterScale;
};
