#pragma once

#include <QString>
#include <QWidget>

class QLabel;

/// The readout at the top of the canvas that shows the position or the size while a drag is under way: white
/// text on a translucent dark blue tab with a square top and rounded bottom corners. Touches pass through.
class DimensionsViewer final : public QWidget {
    Q_OBJECT
public:
    explicit DimensionsViewer(QWidget* parent = nullptr);

    QString textDimensions() const;
    /// Shows the text; the workspace shows the readout only while there is one.
    void setTextDimensions(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitText();

    QLabel* label;
};
