#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QTimer>

class QAbstractScrollArea;

/// Moves a scroll area's content with a finger and lets it glide on when the finger lifts.
///
/// The owner feeds it the finger's positions in global coordinates. A move past the threshold makes the touch a
/// drag, which is never a tap; a touch that stops a gliding content is no tap either. Any number of fingers moves
/// the content once, by the first finger: the area no longer answers Qt's two-finger pan gesture.
class KineticScroll : public QObject {
    Q_OBJECT

public:
    explicit KineticScroll(QAbstractScrollArea* area);

    /// A finger went down; false when it only stopped a glide.
    bool press(const QPointF& globalPos);
    /// The finger moved; true once the touch is a drag, which then scrolls.
    bool move(const QPointF& globalPos);
    /// The finger lifted; true when the touch was a drag.
    bool release();
    void stop();

    bool isTracking() const { return tracking; }
    bool isDragging() const { return dragging; }
    bool isGliding() const { return fling.isActive(); }

Q_SIGNALS:
    /// The content moved or came to rest.
    void changed();

private:
    void scrollBy(QPointF delta);
    void glide();
    bool canScroll(Qt::Orientation orientation) const;

    QPointer<QAbstractScrollArea> area;
    bool tracking = false;
    bool dragging = false;
    QPointF pressPos;
    QPointF lastPos;
    QPointF velocity; ///< pixels per millisecond of the content's scroll position
    QPointF remainder; ///< the fractions of a pixel not yet scrolled
    QElapsedTimer sampleClock;
    QElapsedTimer glideClock;
    QTimer fling;
};
