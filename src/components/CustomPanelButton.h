#pragma once

#include <QAbstractButton>

/// The drawn push button of panels and dialogs: a dark look, or the blue one for a dialog's main action
/// ("Done", "Save", "Export" ...). Its users connect to `clicked`.
class CustomPanelButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit CustomPanelButton(const QString& label = {}, QWidget* parent = nullptr);

    QString label() const { return text(); }
    void setLabel(const QString& label) { setText(label); }

    bool isBlueButton() const { return blueButton; }
    void setBlueButton(bool blue);

    QSize sizeHint() const override;

    /// Paints the button's look into `rect`; the painter of every panel button.
    static void paintLook(
        QPainter& painter, const QRectF& rect, const QString& label, bool blue, bool pressed, bool enabled);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool blueButton = false;
};
