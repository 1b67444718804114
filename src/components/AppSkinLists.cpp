#include "components/AppSkin.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace AppSkin {

namespace {

/// How the rows of one list look.
struct ListLook {
    const char* name;
    bool borderVisible = true;
    QRgb borderColor = 0;
    bool borderAlwaysOne = false; ///< the inset stays 1 whatever "borderVisible" says
    qreal minimumWidthPixels = 0;
    qreal minimumWidthUnits = 0;
    qreal leftMarginUnits = 0;
    qreal rightMarginUnits = 0;
    /// Rows of the drop-down: one pressed-or-selected colour and a faint outline instead of the state rules.
    bool dropDownRows = false;
};

// clang-format off
constexpr ListLook kListLooks[] = {
    {.name = "", .borderVisible = true, .borderColor = 0x696969, .minimumWidthPixels = 112,
     .leftMarginUnits = 10, .rightMarginUnits = 5},
    {.name = "CustomDropDownListSkin", .borderVisible = true, .borderColor = Colors::componentBorder,
     .borderAlwaysOne = true, .minimumWidthUnits = 112, .leftMarginUnits = 5, .rightMarginUnits = 5,
     .dropDownRows = true},
};
// clang-format on

constexpr QRgb kDefaultSelection = 0xA8C6EE;
constexpr QRgb kDropDownRowDown = 0xCBDDFB;

const ListLook& listLook(QStringView name)
{
    for (const ListLook& look : kListLooks) {
        if (name == QLatin1StringView(look.name))
            return look;
    }
    return kListLooks[0];
}

QColor alpha(QColor color, qreal a)
{
    color.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return color;
}

bool borderShown(const ListLook& look, const ListStyles& styles)
{
    return look.dropDownRows || styles.borderVisible.value_or(look.borderVisible);
}

/// The first colour that applies to a plain row, or none.
std::optional<QColor> rowColour(const Row& row, const ListStyles& styles)
{
    if (row.pressed && styles.downColor)
        return styles.downColor;
    if (row.selected)
        return styles.selectionColor.value_or(QColor::fromRgb(kDefaultSelection));
    if (row.caret)
        return styles.selectionColor.value_or(QColor::fromRgb(kDefaultSelection));
    if (!styles.alternatingItemColors.isEmpty())
        return styles.alternatingItemColors.at(row.index % styles.alternatingItemColors.size());
    return std::nullopt;
}

} // namespace

qreal listInset(QStringView listStyle, const ListStyles& styles)
{
    const ListLook& look = listLook(listStyle);
    return (look.borderAlwaysOne || borderShown(look, styles)) ? 1 : 0;
}

void paintList(QPainter& painter, const QRectF& rect, QStringView listStyle, const ListStyles& styles)
{
    const ListLook& look = listLook(listStyle);
    const bool border = borderShown(look, styles);
    const qreal b = border ? 1 : 0;
    const QColor fill
        = alpha(styles.contentBackgroundColor.value_or(Qt::white), styles.contentBackgroundAlpha.value_or(1));
    painter.fillRect(rect.adjusted(b, b, -b, -b), fill);
    if (!border)
        return;
    const QColor stroke = look.dropDownRows
        ? QColor::fromRgb(look.borderColor)
        : alpha(styles.borderColor.value_or(QColor::fromRgb(look.borderColor)), styles.borderAlpha.value_or(1));
    painter.save();
    painter.setPen(QPen(stroke, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect.left() + 0.5, rect.top() + 0.5, rect.width() - 1, rect.height() - 1));
    painter.restore();
}

void paintListRow(
    QPainter& painter, const QRectF& rect, QStringView listStyle, const Row& row, const ListStyles& styles)
{
    const ListLook& look = listLook(listStyle);
    const qreal s = scale();
    painter.save();
    if (look.dropDownRows) {
        if (row.pressed || row.selected)
            painter.fillRect(rect, QColor::fromRgb(kDropDownRowDown));
        painter.setPen(QPen(alpha(QColor::fromRgb(Colors::appDefaultBorder), 0.5), 1));
        painter.drawRect(QRectF(rect.left() + 0.5, rect.top() + 0.5, rect.width() - 1, rect.height() - 1));
    } else if (const std::optional<QColor> colour = rowColour(row, styles)) {
        painter.fillRect(rect, *colour);
    }
    qreal x = rect.left() + look.leftMarginUnits * s;
    if (row.icon) {
        const QSizeF is = row.icon.size * s;
        const QRectF iconRect(QPointF(x, rect.top() + std::round((rect.height() - is.height()) / 2)), is);
        row.icon.draw(painter, iconRect);
        x = iconRect.right() + 5 * s;
    }
    const QRectF textRect(x, rect.top(), rect.right() - look.rightMarginUnits * s - x, rect.height());
    const QFont f = listFont(listStyle);
    painter.setFont(f);
    painter.setPen(Qt::black);
    const QString shown = QFontMetricsF(f).elidedText(row.text, Qt::ElideRight, textRect.width() + 0.5);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter.restore();
}

qreal listRowHeight(QStringView)
{
    return 40 * scale();
}

qreal listMinimumWidth(QStringView listStyle)
{
    const ListLook& look = listLook(listStyle);
    return look.minimumWidthUnits > 0 ? look.minimumWidthUnits * scale() : look.minimumWidthPixels;
}

QFont listFont(QStringView)
{
    return font(std::floor(14 * scale()));
}

} // namespace AppSkin
