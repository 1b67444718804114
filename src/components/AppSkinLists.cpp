/*
 * Measures and paints lists and their rows. A style name selects an entry of a fixed table of
 * looks, and the optional values in ListStyles override parts of that entry. The inset and minimum
 * width come from the same table as the painting, so layout and drawing agree on the border. Row
 * text goes through rowTextRect and fitRowText both when it is painted and when listRowLines
 * reports its lines, so the two must keep sharing them. Nothing is stored between calls.
 */
#include "components/AppSkin.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace AppSkin {

namespace {

/// How the rows of one list look.
struct ListLook {
    const char* name;
    // Only a default: a value set in ListStyles wins, except for looks with dropDownRows, which
    // are always bordered.
    bool borderVisible = true;
    QRgb borderColor = 0;
    bool borderAlwaysOne = false; ///< the inset stays 1 whatever "borderVisible" says
    // Used as it is, without scaling, and only when minimumWidthUnits is 0.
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
    // An unknown name gets the first entry of the table, so that entry has to stay the general
    // look.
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
    // The order decides: a pressed row takes the down colour even when it is selected. Without a
    // down colour the press falls through, so a selected row keeps its selection colour and a
    // plain one its alternating colour.
    if (row.pressed && styles.downColor)
        return styles.downColor;
    if (row.selected)
        return styles.selectionColor.value_or(QColor::fromRgb(kDefaultSelection));
    if (row.caret)
        return styles.selectionColor.value_or(QColor::fromRgb(kDefaultSelection));
    // With two colours, row 5 takes the one at index 1. An empty list is passed over, which avoids
    // a division by zero, and having no colour leaves the list's background visible.
    if (!styles.alternatingItemColors.isEmpty())
        return styles.alternatingItemColors.at(row.index % styles.alternatingItemColors.size());
    return std::nullopt;
}

/// Where a row's label stands: between the look's margins, after the icon when there is one.
QRectF rowTextRect(const ListLook& look, const Row& row, const QRectF& rect)
{
    const qreal s = scale();
    // In the default look at scale 1, a row 200 wide with an icon 24 wide starts its text at 10 +
    // 24 + 5 = 39 and has 200 - 5 - 39 = 156 left for it.
    qreal x = rect.left() + look.leftMarginUnits * s;
    if (row.icon)
        x += row.icon.size.width() * s + 5 * s;
    // A row too narrow for its margins and icon gets a width of 0 rather than a negative one.
    return {x, rect.top(), std::max<qreal>(0, rect.right() - look.rightMarginUnits * s - x), rect.height()};
}

/// A label that is too long for one line breaks between words rather than losing its end; only what the row
/// cannot hold is elided.
QStringList fitRowText(const QFont& font, const QString& text, const QSizeF& space)
{
    const QFontMetricsF metrics(font);
    // Half a pixel of slack keeps a label that fits exactly from being elided by rounding.
    const qreal width = space.width() + 0.5;
    if (metrics.horizontalAdvance(text) <= width)
        return {text};
    // A row 40 high with lines of 17 holds two. At least one line is allowed, even in a row lower
    // than the font.
    const int maxLines = std::max(1, int(std::floor(space.height() / metrics.height())));
    QStringList lines;
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignLeft);
    // Breaks inside a word only when the word alone is wider than the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The line's length is known only after its width is set, so this must come before
        // textLength() is read and before the next line is created.
        line.setLineWidth(width);
        // The last line allowed takes all of the remaining text, not just its own part, so that
        // elision shows that something is cut off. With room for one line this happens on the
        // first pass.
        if (lines.size() == maxLines - 1) {
            lines.append(metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width));
            break;
        }
        // Trimming drops the space at which the line was broken.
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

qreal listInset(QStringView listStyle, const ListStyles& styles)
{
    const ListLook& look = listLook(listStyle);
    // The inset is 1 whenever a border is drawn, and for borderAlwaysOne looks in any case.
    return (look.borderAlwaysOne || borderShown(look, styles)) ? 1 : 0;
}

void paintList(QPainter& painter, const QRectF& rect, QStringView listStyle, const ListStyles& styles)
{
    const ListLook& look = listLook(listStyle);
    const bool border = borderShown(look, styles);
    const qreal b = border ? 1 : 0;
    const QColor fill
        = alpha(styles.contentBackgroundColor.value_or(Qt::white), styles.contentBackgroundAlpha.value_or(1));
    // The fill stops short of the border, so a translucent border blends with what lies beneath
    // the list and not with the fill.
    painter.fillRect(rect.adjusted(b, b, -b, -b), fill);
    if (!border)
        return;
    // Drop-down looks take the colour of their table entry and ignore the border colour and alpha
    // from the styles.
    const QColor stroke = look.dropDownRows
        ? QColor::fromRgb(look.borderColor)
        : alpha(styles.borderColor.value_or(QColor::fromRgb(look.borderColor)), styles.borderAlpha.value_or(1));
    painter.save();
    painter.setPen(QPen(stroke, 1));
    painter.setBrush(Qt::NoBrush);
    // For a width of 100 the line runs from 0.5 to 99.5, so the one-pixel pen covers whole pixels
    // inside rect.
    painter.drawRect(QRectF(rect.left() + 0.5, rect.top() + 0.5, rect.width() - 1, rect.height() - 1));
    painter.restore();
}

void paintListRow(
    QPainter& painter, const QRectF& rect, QStringView listStyle, const Row& row, const ListStyles& styles)
{
    const ListLook& look = listLook(listStyle);
    const qreal s = scale();
    painter.save();
    // These rows ignore the colours in styles: pressed and selected look the same, and every row
    // gets the outline.
    if (look.dropDownRows) {
        if (row.pressed || row.selected)
            painter.fillRect(rect, QColor::fromRgb(kDropDownRowDown));
        painter.setPen(QPen(alpha(QColor::fromRgb(Colors::appDefaultBorder), 0.5), 1));
        painter.drawRect(QRectF(rect.left() + 0.5, rect.top() + 0.5, rect.width() - 1, rect.height() - 1));
    } else if (const std::optional<QColor> colour = rowColour(row, styles)) {
        painter.fillRect(rect, *colour);
    }
    if (row.icon) {
        const QSizeF is = row.icon.size * s;
        // The icon keeps its own size times the scale and is centred on a whole pixel: 24 high in
        // a row of 40 starts 8 down.
        const QRectF iconRect(
            QPointF(rect.left() + look.leftMarginUnits * s, rect.top() + std::round((rect.height() - is.height()) / 2)),
            is);
        row.icon.draw(painter, iconRect);
    }
    const QRectF textRect = rowTextRect(look, row, rect);
    const QFont f = listFont(listStyle);
    painter.setFont(f);
    painter.setPen(Qt::black);
    // Broken with the same font the painter was just given; measuring with another one would let
    // lines overflow or be cut too early.
    const QStringList lines = fitRowText(f, row.text, textRect.size());
    const qreal lineHeight = QFontMetricsF(f).height();
    // Centres the lines as one block: two lines of 17 in a height of 40 start 3 below the top.
    qreal y = textRect.top() + (textRect.height() - lines.size() * lineHeight) / 2;
    for (const QString& line : lines) {
        painter.drawText(QRectF(textRect.left(), y, textRect.width(), lineHeight),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += lineHeight;
    }
    painter.restore();
}

QStringList listRowLines(QStringView listStyle, const Row& row, const QSizeF& size)
{
    // Only the size affects the line breaks, so a rectangle at the origin gives the same lines as
    // painting a row of that size elsewhere.
    const QRectF textRect = rowTextRect(listLook(listStyle), row, QRectF(QPointF(), size));
    return fitRowText(listFont(listStyle), row.text, textRect.size());
}

// The style name is not used: every look has the same row height.
qreal listRowHeight(QStringView)
{
    return 40 * scale();
}

qreal listMinimumWidth(QStringView listStyle)
{
    const ListLook& look = listLook(listStyle);
    // At scale 2 the drop-down look needs 224 pixels, while the default look stays at 112.
    return look.minimumWidthUnits > 0 ? look.minimumWidthUnits * scale() : look.minimumWidthPixels;
}

QFont listFont(QStringView)
{
    // Rounded down to a whole size: a scale of 1.25 gives 17.5 and so 17.
    return font(std::floor(14 * scale()));
}

} // namespace AppSkin
