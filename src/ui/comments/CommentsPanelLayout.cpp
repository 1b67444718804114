/*
 * Arranges the parts of the comments panel and paints its frame. A resize runs layoutParts, which
 * sets the header controls first and then whichever of the login, create, reply and list views
 * exist; a move only calls drawLine. Layout and painting take the header height from the same
 * helper, so the painted band ends where the views below it begin.
 */
#include "ui/comments/CommentsPanel.h"

#include "base/Constants.h"
#include "components/AppSkinButton.h"
#include "components/BWDisplayUtils.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

int headerHeight()
{
    return Constants::INT_PROP_BUTTON_SIZE + Constants::INT_PAD_5;
}

} // namespace

QPoint CommentsPanel::placeInside(QPoint at, const QSize& size, const QRect& area, int margin)
{
    // Every edge is tested on the rectangle as wanted; a later correction on the same axis wins.
    const QRect box(at, size);
    if (box.left() < area.left())
        at.setX(area.left() + margin);
    // QRect::right() is left + width - 1, hence the + 1. With an area of 0 to 99, a width of 30
    // and a margin of 5, a wanted x of 80 becomes 65. A box that only touches the edge is not
    // moved and gets no margin.
    if (box.right() > area.right())
        at.setX(area.right() + 1 - size.width() - margin);
    if (box.top() < area.top())
        at.setY(area.top() + margin);
    if (box.bottom() > area.bottom())
        at.setY(area.bottom() + 1 - size.height() - margin);
    return at;
}

// Layout and painting.

void CommentsPanel::layoutParts()
{
    const int w = width();
    const int h = height();
    const int header = headerHeight();
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    // The + 1 rounds an odd gap up, while the title below rounds it down: a gap of 5 gives 3 for
    // the buttons and 2 for the title.
    const int lineY = (header - button + 1) / 2;
    spDrag->setGeometry(0, 0, w, header);
    btnDrag->setGeometry(Constants::INT_PAD_2, lineY, button, button);
    btnHide->setGeometry(w - button - Constants::INT_PAD_2, lineY, button, button);
    btnDelete->setGeometry(btnHide->x() - button - Constants::INT_PAD_5, lineY, button, button);
    const int titleX = btnDrag->geometry().right() + 1 + Constants::INT_PAD_5;
    lblTitlePop->setGeometry(
        titleX, (header - button) / 2, std::max(0, btnDelete->x() - titleX - Constants::INT_PAD_5), button);
    // The text is cut to the label's width, so this has to follow the label's setGeometry.
    showTitle();
    // The drag strip spans the whole header; the buttons are raised after it, or it would cover
    // them and take their presses.
    spDrag->raise();
    btnDrag->raise();
    btnDelete->raise();
    btnHide->raise();
    if (uiLogin)
        uiLogin->setGeometry(0, header, w, h - header);
    if (uiCreateComment)
        uiCreateComment->setGeometry(0, header, w, h - header);
    int listBottom = h - Constants::INT_PAD_5;
    if (uiReply) {
        const int replyHeight = Constants::INT_PROP_BUTTON_SIZE + Constants::INT_PAD_5;
        uiReply->setGeometry(
            Constants::INT_PAD_5, h - replyHeight - Constants::INT_PAD_5, w - 2 * Constants::INT_PAD_5, replyHeight);
        listBottom = uiReply->y() - Constants::INT_PAD_5;
    }
    // The one pixel left free on each side keeps the list off the painted border.
    if (contComments)
        contComments->setGeometry(1, header, w - 2, std::max(0, listBottom - header));
    drawLine();
    update();
}

void CommentsPanel::showTitle()
{
    // A long title ends in an ellipsis on its one line; the whole of it is the tip.
    lblTitlePop->setToolTip(BWDisplayUtils::plainToolTip(strTitle));
    lblTitlePop->setText(lblTitlePop->fontMetrics().elidedText(strTitle, Qt::ElideRight, lblTitlePop->width()));
}

void CommentsPanel::resizeEvent(QResizeEvent*)
{
    layoutParts();
}

void CommentsPanel::moveEvent(QMoveEvent*)
{
    drawLine();
}

void CommentsPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    const int header = headerHeight();
    const qreal radius = 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(Constants::COLOR_APP_NORMAL_BLUE));
    painter.drawRoundedRect(box, radius, radius);
    painter.setBrush(QColor::fromRgb(0xFAFAFA));
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), radius, radius);
    // The band is made taller than the header by the radius and then cut at the header's height,
    // which leaves round corners at the top and a straight lower edge.
    QPainterPath band;
    band.addRoundedRect(QRectF(0, 0, box.width(), header + radius), radius, radius);
    QPainterPath cut;
    cut.addRect(QRectF(0, header, box.width(), radius + 1));
    painter.fillPath(band.subtracted(cut), QColor::fromRgb(Constants::COLOR_APP_NORMAL_BLUE));
    if (contComments && uiReply) {
        painter.setPen(QPen(QColor::fromRgb(0xB9B9B9), 1));
        // The half pixel centres the one-pixel pen on a pixel row, so antialiasing does not spread
        // it over two.
        const qreal y = uiReply->y() - Constants::INT_PAD_5 + 0.5;
        painter.drawLine(QPointF(0, y), QPointF(box.width(), y));
    }
}
