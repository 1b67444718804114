#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class GestureClock;
class QWidget;

/// Recognises gestures drawn with one finger on a zone widget.
///
/// While a stroke is drawn the pointer is sampled every 20 ms; a sample is kept when it lies more than 8 zone
/// pixels from the last one, and the step to it becomes one of eight direction codes (0 right, then clockwise on
/// screen: 2 down, 4 left, 6 up). Strokes that follow a release within 500 ms join one multi-stroke capture,
/// including the jump between them. When the window closes, the captured codes are aligned with every
/// registered template of the matching list; the cheapest template of cost at most 20 wins, the first
/// registered among equals. Only the codes decide, not the size or the place of the strokes.
class MouseGesture final : public QObject {
    Q_OBJECT
public:
    static constexpr int DEFAULT_NB_SECTORS = 8;
    static constexpr int DEFAULT_TIME_STEP = 20;
    static constexpr int DEFAULT_PRECISION = 8;
    static constexpr int DEFAULT_FIABILITY = 30;
    static constexpr int kAcceptedCost = 20;
    static constexpr int kStrokeWindow = 500;
    static constexpr int kNoAlignment = 100000;

    /// What a re-scoring function sees of a capture and of the candidate.
    struct MatchRecord {
        QList<QPoint> points;
        QList<int> moves;
        QPoint lastPoint;
        QRect rect;
        QString datas;
        int cost = 0;
    };
    using Rescore = std::function<int(const MatchRecord&)>;

    /// Listens on the zone at once. Without a clock, real timers are used; a given clock is borrowed.
    explicit MouseGesture(QWidget* zone, GestureClock* clock = nullptr, QObject* parent = nullptr);
    ~MouseGesture() override;

    void addGesture(const QString& datas, const QString& moves, Rescore match = {});
    void addMultipleGesture(const QString& datas, const QString& moves, Rescore match = {});

    /// Listens for presses on the zone again. `removeEvents` stops listening for presses and releases; it stops no
    /// timer, so a capture left open goes on sampling.
    void addEvents();
    void removeEvents();
    bool isListening() const { return listening; }

    /// The pointer as the zone reports it, in zone pixels; the zone's mouse events arrive here.
    void pointerPressed(const QPointF& position);
    void pointerMoved(const QPointF& position);
    void pointerReleased(const QPointF& position);

    /// The code of one step, from the angle table.
    static int directionCode(int dx, int dy);
    /// The alignment cost of a template against captured codes; the last captured code takes no part.
    static int costLeven(const QList<int>& moves, const QList<int>& captured);
    /// A template text: each hexadecimal digit one code, "." for -1.
    static QList<int> parseMoves(const QString& text);

    const QList<int>& capturedMoves() const { return moves; }
    const QList<QPoint>& capturedPoints() const { return points; }
    bool isCapturing() const { return releaseListening; }
    /// The pointer's last reported position in the zone.
    QPointF pointerPosition() const { return pointer; }

Q_SIGNALS:
    /// A stroke begins: a new capture, or a further stroke of the open one.
    void startCapture(bool newCapture);
    /// One sampling tick passed.
    void capturing();
    /// Sent at each release, and once more after the capture was matched.
    void stopCapture();
    void gestureMatch(const QString& datas, uint fiability);
    void noMatch();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Registered {
        QString datas;
        QList<int> moves;
        Rescore match;
    };

    void sample();
    void windowExpired();
    void matchGesture();
    QRect captureRect() const;

    QPointer<QWidget> zone;
    std::unique_ptr<GestureClock> ownClock;
    GestureClock* clock;
    std::vector<Registered> singleGestures;
    std::vector<Registered> multipleGestures;

    QList<int> moves;
    QList<QPoint> points;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool rectEmpty = true;
    QPoint lastPoint;
    QPointF pointer;
    bool isMultipleAction = false;
    bool isTimerRunning = false;
    bool listening = false;
    bool releaseListening = false;
};
