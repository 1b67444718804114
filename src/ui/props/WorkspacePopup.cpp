/*
 * Paints the shared pop-up frame as two nested rounded rectangles and holds the default shadow
 * settings, whose offset a subclass may change.
 */
#include "ui/props/WorkspacePopup.h"

#include "components/AppSkin.h"

#include <QPainter>

WorkspacePopup::WorkspacePopup(QWidget* parent)
    : QWidget(parent)
{
    shadow.offset = QPointF(1.41, 1.41);
    shadow.blur = 4;
    shadow.color = QColor(0, 0, 0, 77);
    shadow.cornerRadius = 2;
}

void WorkspacePopup::paintFrame(QPainter& painter, const QRect& rect)
{
    const qreal border = AppSkin::units(3);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect), 2, 2);
    // The blue body covers the white fill except for a rim of AppSkin::units(3) on each side,
    // which forms the border.
    painter.setBrush(QColor::fromRgb(0x194B90));
    painter.drawRoundedRect(QRectF(rect).adjusted(border, border, -border, -border), 2, 2);
    painter.restore();
}

void WorkspacePopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFrame(painter, rect());
}
