/*
 * Lays out a fixed grid of colour squares and reports the colour of a tapped one. The picker
 * creates a `ColorItem` for each entry of `kColors` and passes the item's `tapped` signal straight
 * on as its own. A tap is a left press followed by a release inside the square. Items and grid
 * both take their measure from `itemSize`, which rounds to whole pixels.
 */
#include "components/StandardColorPicker.h"

#include "base/ManageModel.h"
#include "components/AppSkin.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr qreal kItemUnits = 40;

int itemSize()
{
    return int(std::lround(AppSkin::units(kItemUnits)));
}

} // namespace

// clang-format off
const quint32 StandardColorPicker::kColors[kColumns * kRows] = {
    0x000000, 0x333333, 0x666666, 0x999999, 0xDDDDDD, 0xFFFFFF,
    0xCF2A27, 0xFF9900, 0xFFFF00, 0x009E0F, 0x2B78E4, 0x9900FF,
    0xEA9999, 0xF9CB9C, 0xFFE599, 0xB6D7A8, 0x9FC5F8, 0xB4A7D6,
    0xE06666, 0xF6B26B, 0xFFD966, 0x93C47D, 0x6FA8DC, 0x8E7CC3,
    0xCC0000, 0xE69138, 0xF1C232, 0x6AA84F, 0x597EAA, 0x674EA7,
    0x990000, 0xB45F06, 0xBF9000, 0x38761D, 0x085394, 0x351C75,
    0x660000, 0x783F04, 0x7F6000, 0x274E13, 0x073763, 0x20124D,
};
// clang-format on

ColorItem::ColorItem(int index, QWidget* parent)
    : QWidget(parent)
    , intIndex(index)
    , borderColor(QColor::fromRgb(QRgb(ManageModel::instance().objTheme.fontColor)))
{
    resize(itemSize(), itemSize());
}

void ColorItem::setColor(quint32 color)
{
    // Only red, green and blue are kept: 0xFF2B78E4 becomes 0x2B78E4, and that is what `color` and
    // `tapped` give.
    rgb = color & 0xFFFFFF;
    update();
}

void ColorItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(QRgb(rgb)));
    painter.setPen(QPen(borderColor, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the one-pixel pen on the outermost pixels; on the edge itself,
    // half of the line would be cut off.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (pressed) {
        // A pressed entry shows a light inner ring, so the finger sees which square it holds.
        painter.setPen(QPen(QColor(255, 255, 255, 220), 2 * AppSkin::scale()));
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

void ColorItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed = true;
    update();
}

void ColorItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed)
        return;
    pressed = false;
    update();
    if (rect().contains(event->position().toPoint()))
        Q_EMIT tapped(rgb);
}

StandardColorPicker::StandardColorPicker(QWidget* parent)
    : QWidget(parent)
{
    const int size = itemSize();
    // Entry 8 falls in column 2 of row 1, both counted from 0: with squares of 40 pixels it lies
    // at (80, 40), measures 41 by 41 and is named #FFFF00.
    for (int i = 0; i < kColumns * kRows; ++i) {
        auto* entry = new ColorItem(i, this);
        entry->setColor(kColors[i]);
        // One pixel wider and higher than the step, so that neighbours share their outline.
        entry->setGeometry((i % kColumns) * size, (i / kColumns) * size, size + 1, size + 1);
        entry->setAccessibleName(QStringLiteral("#%1").arg(kColors[i], 6, 16, QLatin1Char('0')).toUpper());
        connect(entry, &ColorItem::tapped, this, &StandardColorPicker::standardColorItemMouseClick);
    }
    // The extra pixel holds the outline of the last column and row: 241 by 281 for squares of 40.
    resize(kColumns * size + 1, kRows * size + 1);
}

ColorItem* StandardColorPicker::item(int index) const
{
    const auto items = findChildren<ColorItem*>(QString(), Qt::FindDirectChildrenOnly);
    for (ColorItem* entry : items) {
        if (entry->index() == index)
            return entry;
    }
    // Reached for an index outside 0 to 41.
    return nullptr;
}
