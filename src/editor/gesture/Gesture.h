#pragma once

#include "base/XmlNode.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class GestureClock;
class MouseGesture;
class SketchInkLayer;
class QWidget;

/// What a recognised gesture asks the canvas to add: the label after refining it by the size of the ink, the
/// library entry of its default control (a copy with a new id), and the ink's frame in canvas pixels, whose
/// top-left corner is where the control goes.
struct SketchResult {
    QString label;
    QString controlName;
    XmlNode control;
    QRectF frame;
};

/// The driver of sketch mode: it draws the ink of the strokes on the canvas, feeds them to a recogniser that
/// knows every template of the gesture table, and turns a recognised gesture into the control to add.
///
/// The canvas owns one while sketch mode is on, with its own press handling off, and adds the control that
/// `controlRecognised` names with an undoable add, then the ink is erased. After a recognition the next press on the
/// canvas's background erases what ink is left.
class Gesture final : public QObject {
    Q_OBJECT
public:
    explicit Gesture(QObject* parent = nullptr);
    ~Gesture() override;

    /// Set before `init`: ink colour and thickness in canvas pixels.
    QColor color = Qt::black;
    qreal numLineThickness = 6;
    /// The application scale factor: the size rules apply to the ink in unscaled units, so that a square as large
    /// as a button gives a button on every screen.
    qreal numScaleFactor = 1;

    /// Keeps the zone and the ink layer (both borrowed), makes the recogniser on the zone, registers the gesture
    /// table and builds the library list. A given clock drives the recogniser instead of real timers.
    void init(QWidget* zone, SketchInkLayer* inkLayer, GestureClock* clock = nullptr);

    void addEvents();
    void removeEvents();
    /// Pause and resume the handling of the recogniser's verdicts, as around a pan or pinch.
    void addGestureEvents();
    void removeGestureEvents();
    void clearGraphics();
    void removeAllItems();

    /// Whether a press at this canvas point lies on the canvas or the screen itself rather than on a control; by
    /// default every press does.
    void setBackgroundTest(std::function<bool(const QPointF&)> test) { isBackground = std::move(test); }

    /// The label after the size rules: squares by size and proportion, tall lists as paragraphs, and anything
    /// smaller than 25 by 25 pixels as "TOOSMALL".
    static QString refineLabel(const QString& label, const QSizeF& ink);
    /// The default control of a label in the gesture-to-component table; empty for a label without a row.
    static QString defaultControlName(const QString& label);

    MouseGesture* recogniser() const { return mouseGesture.get(); }
    QRectF rectDraw() const { return inkRect; }

Q_SIGNALS:
    /// A gesture was recognised and its default control found once in the library.
    void controlRecognised(const SketchResult& result);
    /// A gesture was recognised, whatever came of it: the refined label and the ink's frame.
    void gestureRecognised(const QString& label, const QRectF& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void registerTemplates();
    void buildLibraryList();
    void onStartCapture(bool newCapture);
    void onStopCapture();
    void onNoMatch();
    void onGestureMatch(const QString& datas);
    void place(const QString& label);
    void onPlacedPress(const QPointF& position);
    void switchRecogniserOn();

    QPointer<QWidget> zone;
    QPointer<SketchInkLayer> ink;
    std::unique_ptr<MouseGesture> mouseGesture;
    QList<XmlNode> xmlGestures;
    XmlNode xmlAllControls;
    QRectF inkRect;
    bool followingPointer = false;
    bool handlingVerdicts = false;
    bool pressHandlerArmed = false;
    std::function<bool(const QPointF&)> isBackground;
    QList<QMetaObject::Connection> verdictConnections;
};
