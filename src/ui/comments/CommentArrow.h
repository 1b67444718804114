#pragma once

#include <QPointF>
#include <QWidget>

#include <optional>

/// The arrow from the comments panel to its anchor, drawn over the preview and transparent to touches.
class ArrowLayer final : public QWidget {
public:
    explicit ArrowLayer(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("commentArrow"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(parent->rect());
    }

    void setLine(std::optional<QPointF> from, std::optional<QPointF> to)
    {
        start = from;
        end = to;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<QPointF> start;
    std::optional<QPointF> end;
};
