/*
 * Paints the document list screen and places its three labels: two lines on the application bar
 * and a heading at the top of the list box. Painting and layout both take the box from listBox(),
 * so border and heading stay aligned, and every resize lays the labels out again. Sizes are in
 * units that scaled() turns into pixels.
 */
#include "shell/DocListView.h"

#include "base/ManageModel.h"
#include "components/BWDisplayUtils.h"
#include "components/BWStyleFactory.h"
#include "components/MockupUtils.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int kBarHeight = 70;
constexpr QRgb kListBorder = 0xE1E1E1;

int scaled(int units)
{
    return units * ManageModel::instance().appScaleFactor;
}

QLabel* barLabel(const QString& text, const QString& style, QWidget* parent)
{
    QLabel* label = BWDisplayUtils::createLabel(text, style, 0, 0);
    label->setParent(parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    auto* shadow = new QGraphicsDropShadowEffect(label);
    shadow->setOffset(1.4, 1.4);
    shadow->setBlurRadius(2);
    shadow->setColor(QColor(0, 0, 0, 102));
    label->setGraphicsEffect(shadow);
    return label;
}

} // namespace

DocListView::DocListView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DocListView"));
    setAutoFillBackground(false);

    header = BWDisplayUtils::createLabel(tr("My Mockups"), QStringLiteral("titleContent"), 0, 0);
    header->setParent(this);
    header->setObjectName(QStringLiteral("lblListHeader"));
    header->setAlignment(Qt::AlignCenter);

    welcome = barLabel(tr("Welcome, ") + ManageModel::instance().strUserName, QStringLiteral("titleContent"), this);
    welcome->setObjectName(QStringLiteral("lblWelcome"));
    count = barLabel(QString(), BWStyleFactory::STYLE_WHITE_CONTENT, this);
    count->setObjectName(QStringLiteral("lblCount"));

    updateOnlineStatus();
    enforcePermissions();
}

void DocListView::updateOnlineStatus() { }

void DocListView::enforcePermissions() { }

void DocListView::hideDropdowns() { }

void DocListView::removeAllItems()
{
    // Forgetting the labels first makes layoutChildren() return early on a later resize instead of
    // using labels that are gone.
    welcome = count = header = nullptr;
    BWDisplayUtils::removeAllItems(this);
}

QRect DocListView::listBox() const
{
    // At factor 1 an 800 by 600 view gives a box at (2, 72) of 796 by 526, leaving a gap of 2 on
    // each side.
    const int gap = scaled(2);
    return QRect(gap, scaled(kBarHeight) + gap, width() - 2 * gap, height() - scaled(kBarHeight) - 2 * gap);
}

void DocListView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    MockupUtils::drawAppBar(painter, width(), scaled(kBarHeight));
    // QColor ignores the alpha of a QRgb, so the border is opaque although the constant has none.
    painter.setPen(QColor(kListBorder));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, hence the
    // adjustment.
    painter.drawRect(listBox().adjusted(0, 0, -1, -1));
}

void DocListView::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}

void DocListView::layoutChildren()
{
    if (!header)
        return;
    // At factor 1 each line is (70 - 10) / 2 = 30 high: welcome runs from 5 to 35 and count from
    // 35 to 65, with 5 left below.
    const int lineHeight = (scaled(kBarHeight) - scaled(10)) / 2;
    const int left = scaled(10);
    welcome->setGeometry(left, scaled(5), width() - 2 * left, lineHeight);
    count->setGeometry(left, scaled(5) + lineHeight, width() - 2 * left, lineHeight);
    const QRect box = listBox();
    header->setGeometry(box.left(), box.top() + scaled(2), box.width(), scaled(40));
}
