#pragma once

#include <QString>
#include <QWidget>

/// The translucent box in the canvas's bottom-left corner that says what a tap will do. Touches pass through.
class EditorHelpBubble final : public QWidget {
    Q_OBJECT
public:
    EditorHelpBubble(int scaleFactor, QWidget* parent);

    QString title() const { return strTitle; }
    /// An empty text is stored but leaves the text shown before.
    void setTitle(const QString& title);
    QString message() const { return strMessage; }
    void setMessage(const QString& message);

    /// Grows with the message and sits at the bottom-left corner of its parent.
    void place();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF messageRect(double width) const;

    int s;
    QString strTitle;
    QString strMessage;
    QString shownTitle;
    QString shownMessage;
};
