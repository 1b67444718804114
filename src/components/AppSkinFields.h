#pragma once

#include "components/AppSkin.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSlider>

#include <functional>

/// A one-line text field of the application: the border picture over a background of its styles.
///
/// `textEdited` is the user's typing; `setText` from code does not emit it.
class AppSkinTextInput : public QLineEdit {
    Q_OBJECT

public:
    explicit AppSkinTextInput(QWidget* parent = nullptr);

    const AppSkin::FieldStyles& fieldStyles() const { return styles; }
    void setFieldStyles(const AppSkin::FieldStyles& styles);
    /// Left, top, right and bottom paddings in pixels.
    void setPaddings(int left, int top, int right, int bottom);
    void setTextColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppSkin::FieldStyles styles;
};

/// A text area of the application: the border picture of fields over a background of its styles.
class AppSkinTextArea : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit AppSkinTextArea(QWidget* parent = nullptr);

    const AppSkin::FieldStyles& fieldStyles() const { return styles; }
    void setFieldStyles(const AppSkin::FieldStyles& styles);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    AppSkin::FieldStyles styles;
};

/// A numeric stepper of the application: the value field with an increment and a decrement button on its right.
///
/// `valueChanged` fires for changes from code too: refresh it with signals blocked. Typing commits on Enter
/// or when the field loses the focus; any number may be typed, and one outside the range commits as the nearer
/// end of it.
class AppSkinStepper : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit AppSkinStepper(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QRectF incrementRect() const;
    QRectF decrementRect() const;
    void placeField();

    int pressedButton = 0; ///< 1 increment, -1 decrement
};

/// A horizontal slider of the application: the grey track and a framed thumb that follows the finger.
///
/// A press anywhere on the track moves the thumb there; `sliderMoved` and `sliderReleased` are the user's.
/// The value a press jumps to is announced (`valueChanged`) only once the finger moves or lifts, so a touch that
/// its scroll area takes for a scroll changes nothing. The wheel scrolls what holds the slider.
class AppSkinSlider : public QSlider {
    Q_OBJECT

public:
    explicit AppSkinSlider(QWidget* parent = nullptr);
    ~AppSkinSlider() override;

    void setThumbIcon(const AppSkin::Icon& icon);
    /// The text of the tip that shows the value above the thumb while dragging.
    void setTipFormatter(std::function<QString(int)> formatter) { tipText = std::move(formatter); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QRectF thumbRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int valueAt(qreal x) const;
    /// Moves the thumb under the finger, announcing a press's jump that the move does not change.
    void follow(qreal x, bool lifted);
    void showTip();
    void hideTip();

    AppSkin::Icon thumbIcon;
    std::function<QString(int)> tipText;
    QPointer<QLabel> tip;
    qreal grabOffset = 0;
    qreal pressX = 0;
    int valueBeforePress = 0;
    bool jumpUnannounced = false;
};
