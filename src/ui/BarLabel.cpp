/*
 * Recolours and shadows a label from `BWDisplayUtils` and returns it without text, for the caller
 * to fill and place.
 */
#include "ui/BarLabel.h"

#include "components/BWDisplayUtils.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>

QLabel* createBarLabel(const QString& styleName, QWidget* parent)
{
    QLabel* label = BWDisplayUtils::createLabel(QString(), styleName, 0, 0);
    // `setParent` hides a widget, so under a parent already on screen the label needs `show()`.
    label->setParent(parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    auto* shadow = new QGraphicsDropShadowEffect(label);
    shadow->setOffset(1.4, 1.4);
    shadow->setBlurRadius(2);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.4));
    label->setGraphicsEffect(shadow);
    return label;
}
