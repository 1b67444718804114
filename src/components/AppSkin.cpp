/*
 * Paints buttons in named styles and answers their preferred size, label area and text fonts. A
 * constant table holds what sets the styles apart: lookFor picks the row, paintFor the colours of
 * the state, and layoutOf the places of icon and label. paintButton runs these in turn, while
 * buttonSizeHint works out the size with formulas of its own, so a change of spacing in layoutOf
 * has to be matched there. Lengths are units multiplied by scale() unless they are marked as
 * pixels.
 */
#include "components/AppSkin.h"

#include "base/ManageModel.h"
#include "components/AppSkinEffects.h"
#include "skinning/PictureRegistry.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace AppSkin {

namespace {

// Gradient runs from white at the top to the paint's colour; TabGradient has two fixed colours and
// ignores the paint's colour and alpha.
enum class FillKind { None, Gradient, Solid, TabGradient };

/// The background of one state: a fill and an optional border, each with its alpha.
struct Paint {
    FillKind kind = FillKind::None;
    // Plain RGB: opacity comes from `alpha` alone, so 0xFFFFFF is a complete white.
    QRgb color = 0;
    qreal alpha = 1;
    QRgb border = 0;
    // At 0 there is no border, because paintBackground strokes only above that.
    qreal borderAlpha = 0;
};

// Inset leaves half a unit free on every side; Full takes the whole rectangle.
enum class Shape { Inset, Full };

/// How a look finds its corner ellipse.
enum class CornerRule {
    Fixed, ///< `units` times the scale factor
    Style, ///< the "cornerRadius" style as given, else `units` times the scale factor
    StyleTimesScale, ///< (the style, else `units` times the scale factor) times the scale factor
    StylePixels, ///< the style as given, else `units` pixels
};

// Both layoutOf and buttonSizeHint switch on this, so a new value needs a case in each.
enum class Placement {
    Centred, ///< icon and label centred as one block
    IconOnly, ///< label hidden, icon centred at whole pixels
    IconCentredX, ///< icon centred horizontally at fractional positions, label as the block
    IconLeft, ///< a menu row: icon from the left, label after it
    IconAbove,
    DropDown, ///< label from the left, black arrow at the right
    ToolbarDropDown, ///< label from the left, white arrow at the right
    Link, ///< underlined label with the icon left of it, no margins
};

enum class ShadowKind { None, S1, S2, S3 };

// One row of the table below. The defaults describe a plain centred button, so a row names only
// what differs. Designated initializers have to follow the order of the members, so moving a field
// here can break the rows.
struct ButtonLook {
    const char* name;
    Shape shape = Shape::Inset;
    CornerRule cornerRule = CornerRule::Fixed;
    qreal cornerUnits = 0;
    Paint up{}, down{}, selected{}, disabled{};
    /// The selected states have no look of their own and paint "up" (and "down").
    bool selectedAsUnselected = false;
    /// "disabledAndSelected" has the selected look (under the dimming), not the "up" one.
    bool disabledSelectedAsSelected = false;
    /// The fill colour follows "backgroundColor", and the resting alpha "backgroundAlpha".
    bool fillFromStyle = false;
    /// The "down" fill is the "rollOverColor" style at this look's down alpha.
    bool downFromRollOver = false;
    Placement placement = Placement::Centred;
    // A negative value means not set, and the row then starts at 5 scaled units.
    qreal iconLeftPixels = -1; ///< IconLeft rows that start at plain pixels
    std::optional<QRgb> labelColor{}; ///< imposed over the "color" style
    bool labelWhiteWhenSelected = false;
    qreal labelFontUnits = 0; ///< imposed size; 0 keeps the style's or the application's
    ShadowKind labelShadow = ShadowKind::None;
    bool underline = false;
    bool whiteTint = false; ///< icon painted white in every "Selected" state
    ShadowKind iconShadow = ShadowKind::None;
    // Applies in the Disabled state only, not in DisabledSelected, and comes on top of
    // `disabledAlpha`, which dims background, icon and label together.
    qreal disabledIconAlpha = 1;
    bool buttonShadow = false;
    qreal disabledAlpha = 1; ///< of the whole button
};

// The colour is reached at about 78 % of the height and stays flat below: in a shape 40 pixels
// high the blend ends some 31 pixels down.
constexpr qreal kGradientEnd = 200.0 / 255.0;

constexpr Paint gradient(QRgb color, qreal alpha = 1, qreal borderAlpha = 1)
{
    return {.kind = FillKind::Gradient,
        .color = color,
        .alpha = alpha,
        .border = Colors::componentBorder,
        .borderAlpha = borderAlpha};
}

constexpr Paint solid(QRgb color, qreal alpha, QRgb border = 0, qreal borderAlpha = 0)
{
    return {.kind = FillKind::Solid, .color = color, .alpha = alpha, .border = border, .borderAlpha = borderAlpha};
}

// Neither fill nor border, so paintBackground returns without drawing a shape.
constexpr Paint kNothing{};

// clang-format off
const ButtonLook kButtonLooks[] = {
    {.name = "", .cornerRule = CornerRule::Fixed, .cornerUnits = 2,
     .up = gradient(Colors::componentBg), .down = gradient(Colors::componentBgDown),
     .disabled = gradient(Colors::disabledGrey), .selectedAsUnselected = true},
    {.name = "IconButtonWithBG", .cornerRule = CornerRule::Style, .cornerUnits = 2,
     .up = gradient(Colors::componentBg), .down = gradient(Colors::componentBgDown),
     .disabled = gradient(Colors::disabledGrey), .selectedAsUnselected = true},
    {.name = "IconButton", .cornerRule = CornerRule::Style, .cornerUnits = 4,
     .up = kNothing, .down = gradient(Colors::componentBgDown),
     .disabled = gradient(Colors::disabledGrey, 0.6, 0.6), .selectedAsUnselected = true},
    {.name = "DropDownToggleButton", .cornerRule = CornerRule::Fixed, .cornerUnits = 2,
     .up = gradient(Colors::componentBg), .down = gradient(Colors::componentBgDown),
     .selected = gradient(Colors::componentBgDown), .disabled = gradient(Colors::disabledGrey),
     .placement = Placement::DropDown},
    {.name = "IconButtonBarButton", .shape = Shape::Full,
     .up = gradient(Colors::componentBg), .down = gradient(Colors::componentBgDown),
     .selected = solid(Colors::appNormalBlue, 1, Colors::appDarkBlue, 1), .disabled = gradient(Colors::disabledGrey),
     .placement = Placement::IconOnly, .whiteTint = true},
    {.name = "PropEditIconButton", .cornerRule = CornerRule::StyleTimesScale, .cornerUnits = 4,
     .up = solid(0xFFFFFF, 0.4), .down = solid(0xFFFFFF, 1), .disabled = solid(0xFFFFFF, 0),
     .selectedAsUnselected = true, .fillFromStyle = true, .placement = Placement::IconCentredX,
     .iconShadow = ShadowKind::S1, .disabledIconAlpha = 0.5},
    {.name = "PropEditToggleButton", .shape = Shape::Full, .cornerRule = CornerRule::StylePixels, .cornerUnits = 0,
     .up = solid(Colors::appDarkBlue, 0), .down = solid(Colors::appDarkBlue, 1),
     .selected = solid(Colors::appDarkBlue, 1), .disabled = solid(Colors::appDarkBlue, 0),
     .placement = Placement::IconOnly, .iconShadow = ShadowKind::S1, .disabledIconAlpha = 0.7},
    {.name = "ToggleIconButton", .cornerRule = CornerRule::Fixed, .cornerUnits = 4,
     .up = solid(Colors::appNormalBlue, 0.05, Colors::appDarkBlue, 0.05),
     .down = solid(Colors::appNormalBlue, 1, Colors::appDarkBlue, 1),
     .selected = solid(Colors::appNormalBlue, 1, Colors::appDarkBlue, 1),
     .disabled = solid(Colors::disabledGrey, 1, Colors::appDarkBlue, 1),
     .placement = Placement::IconOnly, .whiteTint = true, .iconShadow = ShadowKind::S1, .disabledIconAlpha = 0.7},
    {.name = "IconLabelButton", .shape = Shape::Full,
     .up = solid(Colors::appDarkBlue, 0), .down = solid(Colors::appDarkBlue, 1), .disabled = solid(Colors::appDarkBlue, 0),
     .selectedAsUnselected = true, .fillFromStyle = true, .placement = Placement::IconLeft, .labelColor = 0xFFFFFF,
     .iconShadow = ShadowKind::S2},
    {.name = "IconLabelToggleButton", .shape = Shape::Full,
     .up = solid(Colors::appDarkBlue, 0), .down = solid(Colors::appDarkBlue, 1),
     .selected = solid(Colors::appDarkBlue, 1), .disabled = solid(Colors::disabledGrey, 1),
     .placement = Placement::IconLeft, .iconLeftPixels = 5, .labelColor = 0xFFFFFF, .labelFontUnits = 14,
     .whiteTint = true, .iconShadow = ShadowKind::S1},
    {.name = "MenuIconLabelToggle", .shape = Shape::Full,
     .up = solid(Colors::appNormalBlue, 0), .down = solid(Colors::appNormalBlue, 1),
     .selected = solid(Colors::appNormalBlue, 1), .disabled = solid(Colors::disabledGrey, 1),
     .placement = Placement::IconLeft, .labelColor = 0xFFFFFF, .whiteTint = true, .iconShadow = ShadowKind::S1},
    {.name = "DocListIconButton", .shape = Shape::Full,
     .up = solid(Colors::appDarkBlue, 0), .down = solid(Colors::appDarkBlue, 1), .disabled = solid(Colors::appDarkBlue, 0),
     .selectedAsUnselected = true, .placement = Placement::IconAbove, .labelColor = 0xFFFFFF, .labelFontUnits = 14,
     .labelShadow = ShadowKind::S2, .iconShadow = ShadowKind::S2, .disabledAlpha = 0.5},
    {.name = "toolbarDropDown", .cornerRule = CornerRule::Fixed, .cornerUnits = 2,
     .up = solid(0x5A94DF, 1), .down = solid(Colors::appDarkBlue, 1), .selected = solid(Colors::appDarkBlue, 1),
     .disabled = solid(Colors::disabledGrey, 1), .placement = Placement::ToolbarDropDown, .labelColor = 0xFFFFFF},
    {.name = "SignInButton", .shape = Shape::Full, .cornerRule = CornerRule::Fixed, .cornerUnits = 4,
     .up = solid(0x3270C3, 1), .down = solid(0x214A83, 1), .disabled = solid(0x3270C3, 1),
     .selectedAsUnselected = true, .labelColor = 0xFFFFFF, .labelFontUnits = 18, .labelShadow = ShadowKind::S3,
     .buttonShadow = true},
    {.name = "LinkButton", .shape = Shape::Full, .cornerRule = CornerRule::Fixed, .cornerUnits = 4,
     .up = kNothing, .down = solid(0xFFFFFF, 0.3), .disabled = kNothing,
     .selectedAsUnselected = true, .downFromRollOver = true, .placement = Placement::Link, .underline = true},
    {.name = "GlowIconButton", .cornerRule = CornerRule::Fixed, .cornerUnits = 8,
     .up = kNothing, .down = solid(Colors::appNormalBlue, 0.25, Colors::appNormalBlue, 0.6), .disabled = kNothing,
     .selectedAsUnselected = true, .placement = Placement::IconOnly, .disabledIconAlpha = 0.5},
    {.name = "MenuTabBarButton", .shape = Shape::Full,
     .up = kNothing, .down = {.kind = FillKind::TabGradient}, .selected = {.kind = FillKind::TabGradient},
     .disabled = kNothing, .disabledSelectedAsSelected = true, .labelWhiteWhenSelected = true, .disabledAlpha = 0.5},
};
// clang-format on

const ButtonLook& lookFor(QStringView name)
{
    for (const ButtonLook& look : kButtonLooks) {
        if (name == QLatin1StringView(look.name))
            return look;
    }
    // An unknown style name gets the plain look with the empty name, which therefore has to stay
    // the first row.
    return kButtonLooks[0];
}

const Paint& paintFor(const ButtonLook& look, State state)
{
    switch (state) {
    case State::Up:
        return look.up;
    case State::Down:
        return look.down;
    case State::Disabled:
        return look.disabled;
    case State::UpSelected:
        // Looks without a selected paint set selectedAsUnselected; with the default paint they
        // would lose their background once selected.
        return look.selectedAsUnselected ? look.up : look.selected;
    case State::DownSelected:
        // With a selected paint of its own, a look shows the same background whether the selected
        // button is pressed or at rest.
        return look.selectedAsUnselected ? look.down : look.selected;
    case State::DisabledSelected:
        // A state that the looks do not name paints "up".
        return look.disabledSelectedAsSelected ? look.selected : look.up;
    }
    return look.up;
}

// Answers the diameter of the corner ellipse, which paintBackground halves: 4 units at scale 2
// give 8, a radius of 4 pixels.
qreal cornerEllipse(const ButtonLook& look, const Styles& styles)
{
    const qreal s = scale();
    switch (look.cornerRule) {
    case CornerRule::Fixed:
        return look.cornerUnits * s;
    case CornerRule::Style:
        return styles.cornerRadius.value_or(look.cornerUnits * s);
    case CornerRule::StyleTimesScale:
        // The scale applies to the style as well. At scale 2 a cornerRadius of 4 gives 8 here but
        // 4 under Style; with no style set, 4 units give 4 * 2 * 2 = 16.
        return styles.cornerRadius.value_or(look.cornerUnits * s) * s;
    case CornerRule::StylePixels:
        return styles.cornerRadius.value_or(look.cornerUnits);
    }
    return 0;
}

QColor withAlpha(QRgb rgb, qreal alpha)
{
    QColor color = QColor::fromRgb(rgb);
    // The alpha can come from a style, so it is brought into 0 to 1: 1.4 counts as opaque.
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

// The alpha that the base colour brings along is replaced, not multiplied.
QColor withAlpha(const QColor& base, qreal alpha)
{
    QColor color = base;
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

QBrush fillBrush(const Paint& paint, const QRectF& rect, QColor color, qreal alpha)
{
    switch (paint.kind) {
    case FillKind::None:
        return Qt::NoBrush;
    case FillKind::Solid:
        return withAlpha(color, alpha);
    case FillKind::Gradient: {
        QLinearGradient g(rect.topLeft(), rect.bottomLeft());
        // The white end takes the same alpha as the colour, so a translucent gradient is equally
        // translucent from top to bottom.
        g.setColorAt(0, withAlpha(0xFFFFFF, alpha));
        g.setColorAt(kGradientEnd, withAlpha(color, alpha));
        g.setColorAt(1, withAlpha(color, alpha));
        return g;
    }
    case FillKind::TabGradient: {
        QLinearGradient g(rect.topLeft(), rect.bottomLeft());
        g.setColorAt(0, QColor::fromRgb(0x96AAD8));
        g.setColorAt(1, QColor::fromRgb(0x3B589F));
        return g;
    }
    }
    return Qt::NoBrush;
}

// The visible button within its rectangle. A look with a shadow gives up 3 units at the right and
// the bottom for it. Icon and label are laid out in this shape, which centres them on what is
// seen: an Inset button of 100 by 40 at scale 2 has a shape of 98 by 38, one pixel in on each
// side.
QRectF shapeRect(const ButtonLook& look, const QRectF& rect)
{
    QRectF shape = rect;
    if (look.buttonShadow)
        shape.adjust(0, 0, -units(3), -units(3));
    if (look.shape == Shape::Inset) {
        const qreal inset = 0.5 * scale();
        shape.adjust(inset, inset, -inset, -inset);
    }
    return shape;
}

void paintBackground(QPainter& painter, const QRectF& rect, const ButtonLook& look, State state, const Styles& styles)
{
    const Paint& paint = paintFor(look, state);
    QColor color = QColor::fromRgb(paint.color);
    qreal alpha = paint.alpha;
    // Disabled keeps the look's own colour. DisabledSelected is not excluded, because the looks
    // that take their fill from the style paint "up" in that state.
    if (look.fillFromStyle && state != State::Disabled) {
        color = styles.backgroundColor.value_or(color);
        // backgroundAlpha stands for the resting alpha only. The pressed alpha stays with the
        // look, so a button that is transparent at rest still shows that it is pressed.
        if (state == State::Up || state == State::UpSelected || state == State::DisabledSelected)
            alpha = styles.backgroundAlpha.value_or(alpha);
    }
    // Set in every state, but LinkButton is the one look with this flag, and only its "down" paint
    // has a fill to colour.
    if (look.downFromRollOver)
        color = styles.rollOverColor.value_or(color);

    const QRectF shape = shapeRect(look, rect);
    const qreal radius = cornerEllipse(look, styles) / 2;
    if (look.buttonShadow)
        Effects::paintShapeShadow(painter, shape, radius, Effects::Shadow::buttonS4());

    const QBrush brush = fillBrush(paint, shape, color, alpha);
    const bool stroke = paint.borderAlpha > 0;
    // Nothing to fill and nothing to stroke; the shadow, if the look has one, is already painted.
    if (brush.style() == Qt::NoBrush && !stroke)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(brush);
    if (stroke) {
        QPen pen(withAlpha(paint.border, paint.borderAlpha), 1);
        // A cosmetic pen stays one pixel wide whatever scaling the painter applies.
        pen.setCosmetic(true);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    // The shape of a 1-pixel stroke sits on half pixels so that it stays sharp.
    QRectF drawn = shape;
    if (stroke) {
        const qreal inset = shape.left() - rect.left();
        // Moves the edge to the whole part of the inset plus a half, given a button at whole
        // pixels. An inset of 0.5 (scale 1) is there already and k is 0; an inset of 1 (scale 2)
        // gives k = 0.5 and the stroke runs at 1.5; a Full shape with no inset also moves in by
        // 0.5.
        const qreal k = std::floor(inset) + 0.5 - inset;
        drawn = shape.adjusted(k, k, -k, -k);
    }
    if (radius > 0)
        painter.drawRoundedRect(drawn, radius, radius);
    else
        painter.drawRect(drawn);
    painter.restore();
}

Effects::Shadow shadowOf(ShadowKind kind)
{
    switch (kind) {
    case ShadowKind::None:
        return {};
    case ShadowKind::S1:
        return Effects::Shadow::iconS1();
    case ShadowKind::S2:
        return Effects::Shadow::iconS2();
    case ShadowKind::S3:
        return Effects::Shadow::labelS3();
    }
    return {};
}

// Layout and size hint both ask here, so text given to an IconOnly button takes no room and is not
// painted.
bool labelHidden(const ButtonLook& look)
{
    return look.placement == Placement::IconOnly;
}

QFont labelFont(const ButtonLook& look, const Styles& styles)
{
    QFont f;
    // A size imposed by the look beats the fontSize style. The imposed and the default sizes are
    // units, 14 at scale 2 giving 28 pixels, whereas a fontSize style is taken as pixels and not
    // scaled.
    if (look.labelFontUnits > 0)
        f = font(std::floor(look.labelFontUnits * scale()));
    else
        f = font(styles.fontSize.value_or(std::floor(12 * scale())));
    f.setUnderline(look.underline);
    return f;
}

// The order decides: white for a selected tab, then the colour imposed by the look, then the
// "color" style, and black when none of them is given.
QColor labelColor(const ButtonLook& look, State state, const Styles& styles)
{
    if (look.labelWhiteWhenSelected && isSelected(state))
        return Qt::white;
    if (look.labelColor)
        return QColor::fromRgb(*look.labelColor);
    return styles.color.value_or(QColor(Qt::black));
}

QSizeF iconSize(const Content& content)
{
    return content.icon ? content.icon.size * scale() : QSizeF();
}

/// Where the icon and the label go inside the button.
struct Layout {
    // Rectangles left empty are skipped by paintIcon and paintLabel, so a placement sets only what
    // it shows.
    QRectF icon;
    QRectF label;
    Qt::Alignment labelAlign = Qt::AlignCenter;
};

qreal textWidth(const QFont& f, const QString& text)
{
    return text.isEmpty() ? 0 : QFontMetricsF(f).horizontalAdvance(text);
}

// Arrow and gap are in units; the code that uses them multiplies by the scale.
constexpr qreal kArrowWidth = 8;
constexpr qreal kArrowHeight = 6;
constexpr qreal kBlockGap = 5;

// `r` is the shape from shapeRect, not the whole button, and the results are in the same
// coordinates. A label rectangle may be narrower than its text; paintLabel then shortens the text.
Layout layoutOf(const ButtonLook& look, const QRectF& r, const Content& content, const Styles& styles)
{
    const qreal s = scale();
    const QSizeF is = iconSize(content);
    const QFont f = labelFont(look, styles);
    const qreal lh = QFontMetricsF(f).height();
    const bool hasText = !content.text.isEmpty() && !labelHidden(look);
    Layout out;
    auto centredIcon = [&](bool whole) {
        QPointF at(r.left() + (r.width() - is.width()) / 2, r.top() + (r.height() - is.height()) / 2);
        // A fractional position would spread the icon's edges over two pixels, so the corner is
        // rounded for placements that ask for it.
        if (whole)
            at = QPointF(std::round(at.x()), std::round(at.y()));
        return QRectF(at, is);
    };
    switch (look.placement) {
    case Placement::IconOnly:
        out.icon = centredIcon(true);
        return out;
    case Placement::IconLeft: {
        // Plain pixels do not grow with the scale: at scale 2 a value of 5 stays 5, while the
        // default of 5 units becomes 10.
        qreal x = r.left() + (look.iconLeftPixels >= 0 ? look.iconLeftPixels : 5 * s);
        if (content.icon) {
            out.icon = QRectF(QPointF(x, r.top() + std::round((r.height() - is.height()) / 2)), is);
            x = out.icon.right() + 5 * s;
        }
        x = std::round(x);
        // The label runs up to 5 units before the right edge. In a very narrow button the width
        // falls to zero or below, and paintLabel skips such a rectangle.
        out.label = QRectF(x, r.top() + std::round((r.height() - lh) / 2), r.right() - x - 5 * s, lh);
        out.labelAlign = Qt::AlignLeft | Qt::AlignVCenter;
        return out;
    }
    case Placement::IconAbove: {
        // The gap counts only between two things; an icon or a label alone is centred without it.
        const qreal gap = hasText && content.icon ? 10 * s : 0;
        const qreal blockH = is.height() + gap + (hasText ? lh : 0);
        // Centred as one block; a button too low for it cuts both ends alike.
        const qreal top = r.top() + (r.height() - blockH) / 2;
        out.icon = QRectF(QPointF(r.left() + (r.width() - is.width()) / 2, top), is);
        out.label = QRectF(r.left() + 2 * s, top + is.height() + gap, r.width() - 4 * s, lh);
        return out;
    }
    case Placement::DropDown:
    case Placement::ToolbarDropDown: {
        const qreal a = kArrowWidth * s;
        // The label ends clear of the arrow: the black one stands a whole arrow width further in.
        const qreal right = look.placement == Placement::DropDown ? a + 5 * s : 10 * s;
        // A DropDown button 100 wide at scale 1 has a shape from 0.5 to 99.5. The label starts at
        // 10.5, is 99 - 10 - 8 - 13 = 68 wide and ends at 78.5, short of the arrow that paintArrow
        // starts at 83.
        out.label = QRectF(
            r.left() + 10 * s, r.top() + std::round((r.height() - lh) / 2), r.width() - 10 * s - a - right, lh);
        out.labelAlign = Qt::AlignLeft | Qt::AlignVCenter;
        return out;
    }
    case Placement::Centred:
    case Placement::IconCentredX:
    case Placement::Link: {
        const qreal gap = (hasText && content.icon) ? (look.placement == Placement::Link ? 10 * s : kBlockGap * s) : 0;
        const qreal margin = look.placement == Placement::Link ? 0 : 5 * s;
        // Icon, gap and margins are reserved first and the text gets the rest. In a shape 100 wide
        // at scale 1, an icon of 20 and a text of 90 leave 100 - 10 - 20 - 5 = 65 for the text, so
        // the block is 90 wide and starts at 5. Without the lower limit of 0 a tiny button would
        // give the text a negative width.
        const qreal available = std::max<qreal>(0, r.width() - 2 * margin - is.width() - gap);
        const qreal tw = hasText ? std::min(textWidth(f, content.text), available) : 0;
        const qreal blockW = is.width() + gap + tw;
        const qreal left = r.left() + (r.width() - blockW) / 2;
        if (content.icon) {
            out.icon = QRectF(QPointF(left, r.top() + (r.height() - is.height()) / 2), is);
            if (look.placement == Placement::IconCentredX && !hasText)
                out.icon.moveLeft(r.left() + (r.width() - is.width()) / 2);
        }
        if (hasText)
            out.label = QRectF(left + is.width() + gap, r.top() + (r.height() - lh) / 2, tw, lh);
        return out;
    }
    }
    return out;
}

void paintArrow(QPainter& painter, const QRectF& r, const ButtonLook& look)
{
    const qreal s = scale();
    const qreal a = kArrowWidth * s;
    const qreal b = kArrowHeight * s;
    const bool black = look.placement == Placement::DropDown;
    // Measured from the right edge of the whole button, not of the shape that the label is laid
    // out in. The black arrow starts 17 units in and the white one 16; the widths that layoutOf
    // gives the labels count on these positions, so the two change together.
    const qreal x = black ? r.right() - 2 * a - 1 * s : r.right() - a - 8 * s;
    const qreal y = r.top() + (r.height() - b) / 2;
    QPainterPath path;
    // A triangle pointing down, 8 units wide and 6 high.
    path.moveTo(x, y);
    path.lineTo(x + a, y);
    path.lineTo(x + a / 2, y + b);
    path.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, black ? QColor(Qt::black) : QColor(Qt::white));
    painter.restore();
}

void paintLabel(QPainter& painter, const Layout& layout, const ButtonLook& look, State state, const Content& content,
    const Styles& styles)
{
    if (layout.label.isEmpty() || content.text.isEmpty())
        return;
    const QFont f = labelFont(look, styles);
    // layoutOf often makes the rectangle exactly as wide as the text; the extra half pixel keeps a
    // rounding difference from cutting such a label to an ellipsis.
    const QString shown
        = QFontMetricsF(f).elidedText(content.text, Qt::ElideRight, layout.label.width() + 0.5, Qt::TextSingleLine);
    const QColor color = labelColor(look, state, styles);
    // Font and pen are set inside the callback on the painter it receives, so they hold for
    // whichever painter the text is drawn with.
    Effects::paintWithShadow(
        painter, layout.label.adjusted(-4, -4, 4, 4), shadowOf(look.labelShadow), 1, [&](QPainter& p, const QRectF&) {
            p.setFont(f);
            p.setPen(color);
            p.drawText(layout.label, int(layout.labelAlign) | Qt::TextSingleLine, shown);
        });
}

void paintIcon(QPainter& painter, const Layout& layout, const ButtonLook& look, State state, const Content& content)
{
    if (!content.icon || layout.icon.isEmpty())
        return;
    const bool tint = look.whiteTint && isSelected(state);
    const qreal alpha = state == State::Disabled ? look.disabledIconAlpha : 1;
    Effects::paintWithShadow(
        painter, layout.icon.adjusted(-4, -4, 4, 4), shadowOf(look.iconShadow), alpha, [&](QPainter& p, const QRectF&) {
            if (!tint) {
                content.icon.draw(p, layout.icon);
                return;
            }
            Effects::paintTinted(p, layout.icon, Qt::white, content.icon.draw);
        });
}

} // namespace

// Answers 1 while there are no application services, so painting works without them. A factor
// below 1 also counts as 1, since 0 would shrink every length to nothing.
qreal scale()
{
    if (!Services::exists())
        return 1;
    return std::max(1, ManageModel::instance().appScaleFactor);
}

// Disabled wins over pressed, so a button disabled while it is held down shows no press. Being
// selected survives in each case.
State stateOf(bool enabled, bool down, bool selected)
{
    if (!enabled)
        return selected ? State::DisabledSelected : State::Disabled;
    if (down)
        return selected ? State::DownSelected : State::Down;
    return selected ? State::UpSelected : State::Up;
}

bool isSelected(State state)
{
    return state == State::UpSelected || state == State::DownSelected || state == State::DisabledSelected;
}

// The size is in logical pixels: an image 64 wide with a device pixel ratio of 2 counts as 32, and
// iconSize then applies the application's scale. The drawing function keeps its own QImage, so the
// icon stays usable after the caller's image is gone. A null image gives an empty icon.
Icon Icon::fromImage(const QImage& image)
{
    if (image.isNull())
        return {};
    return {.size = QSizeF(image.size()) / image.devicePixelRatio(), .draw = [image](QPainter& p, const QRectF& r) {
                p.save();
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawImage(r, image);
                p.restore();
            }};
}

Icon picture(const QString& name)
{
    // Without services there is no registry to ask, and an unknown name is treated alike: the
    // caller gets an empty icon.
    const Picture* found = Services::exists() ? PictureRegistry::instance().find(name) : nullptr;
    if (!found)
        return {};
    return {.size = found->naturalSize, .draw = found->paint};
}

void paintButton(QPainter& painter, const QRectF& rect, QStringView styleName, State state, const Content& content,
    const Styles& styles)
{
    const ButtonLook& look = lookFor(styleName);
    painter.save();
    // Multiplied into the painter's opacity and not set outright, so that fading by the caller is
    // kept: 0.5 outside and 0.5 here give 0.25. The restore at the end undoes it.
    if (state == State::Disabled || state == State::DisabledSelected)
        painter.setOpacity(painter.opacity() * look.disabledAlpha);
    paintBackground(painter, rect, look, state, styles);
    const Layout layout = layoutOf(look, shapeRect(look, rect), content, styles);
    // Background, icon, label and arrow go on in this order, each over the one before. The arrow
    // gets the whole rectangle, the others' places come from the shape.
    paintIcon(painter, layout, look, state, content);
    paintLabel(painter, layout, look, state, content, styles);
    if (look.placement == Placement::DropDown || look.placement == Placement::ToolbarDropDown)
        paintArrow(painter, rect, look);
    painter.restore();
}

QSizeF buttonSizeHint(QStringView styleName, const Content& content, const Styles& styles)
{
    const ButtonLook& look = lookFor(styleName);
    const qreal s = scale();
    const QSizeF is = iconSize(content);
    const QFont f = labelFont(look, styles);
    const bool hasText = !content.text.isEmpty() && !labelHidden(look);
    // Rounded up, so that a button at its hinted size is not a fraction of a pixel too narrow for
    // its text.
    const qreal tw = hasText ? std::ceil(textWidth(f, content.text)) : 0;
    const qreal lh = hasText ? std::ceil(QFontMetricsF(f).height()) : 0;
    // The least height of all placements but IconAbove, which follows its content, and Link, which
    // has a lower limit of 24 units.
    const qreal rowHeight = 40 * s;
    switch (look.placement) {
    case Placement::IconOnly:
        return {std::max(rowHeight, is.width()), std::max(rowHeight, is.height())};
    case Placement::IconAbove:
        return {std::max(is.width(), tw) + 4 * s, 10 * s + is.height() + (hasText && content.icon ? 10 * s : 0) + lh};
    case Placement::IconLeft:
        return {5 * s + is.width() + (content.icon ? 5 * s : 0) + tw + 5 * s, std::max(rowHeight, is.height())};
    case Placement::DropDown:
    case Placement::ToolbarDropDown:
        // A text of 50 at scale 1 asks for 10 + 50 + 24 + 5 = 89. The shape is then 88 wide, and
        // layoutOf takes at most 31 of it, which leaves 57 for the text.
        return {10 * s + tw + 3 * kArrowWidth * s + 5 * s, rowHeight};
    case Placement::Link:
        return {is.width() + (hasText && content.icon ? 10 * s : 0) + tw, std::max({is.height(), lh, 24 * s})};
    case Placement::Centred:
    case Placement::IconCentredX:
        // Allows 10 units on each side where layoutOf insists on 5, so a button at this size has
        // room left after the inset or the shadow. An icon of 20 and a text of 50 at scale 1 ask
        // for 10 + 20 + 5 + 50 + 10 = 95.
        return {10 * s + is.width() + (hasText && content.icon ? kBlockGap * s : 0) + tw + 10 * s,
            std::max(rowHeight, std::max(is.height(), lh) + 10 * s)};
    }
    return {};
}

// Goes through the same layout as paintButton, so the answer is where the text is painted for the
// same arguments; a hidden label gives an empty rectangle.
QRectF labelRect(QStringView styleName, const QRectF& rect, const Content& content, const Styles& styles)
{
    const ButtonLook& look = lookFor(styleName);
    if (labelHidden(look))
        return {};
    return layoutOf(look, shapeRect(look, rect), content, styles).label;
}

QFont font(qreal pixelSize)
{
    QFont f(QStringLiteral("Roboto"));
    // Qt wants a pixel size above zero. Fractions are dropped first: 12.9 gives 12, and 0.4 gives
    // 0, which is raised to 1.
    f.setPixelSize(std::max(1, int(std::floor(pixelSize))));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {

struct TextStyle {
    const char* name;
    // Scaled and then rounded down by textStyleFont: 14 at scale 2 gives 28 pixels.
    qreal sizeUnits;
    QRgb color;
    bool bold = false;
};

constexpr TextStyle kTextStyles[] = {
    {.name = "whiteContent", .sizeUnits = 12, .color = 0xFFFFFF},
    {.name = "blackContent", .sizeUnits = 12, .color = 0x000000},
    {.name = "greyContent", .sizeUnits = 12, .color = 0x666666},
    {.name = "normalTitle", .sizeUnits = 14, .color = 0x000000, .bold = true},
    {.name = "propContent", .sizeUnits = 14, .color = 0x333333},
    {.name = "titleContent", .sizeUnits = 16, .color = 0x000000, .bold = true},
    {.name = "font14", .sizeUnits = 14, .color = 0x000000},
    {.name = "font18", .sizeUnits = 18, .color = 0x000000},
    {.name = "font20", .sizeUnits = 20, .color = 0x000000},
};

const TextStyle& textStyle(QStringView name)
{
    for (const TextStyle& style : kTextStyles) {
        if (name == QLatin1StringView(style.name))
            return style;
    }
    // An unknown name reads as "blackContent", found by its position, so a row inserted before it
    // would change this fallback.
    return kTextStyles[1];
}

} // namespace

// The font carries no colour; text in the style also needs textStyleColor with the same name.
QFont textStyleFont(QStringView name)
{
    const TextStyle& style = textStyle(name);
    QFont f = font(std::floor(style.sizeUnits * scale()));
    f.setBold(style.bold);
    return f;
}

QColor textStyleColor(QStringView name)
{
    return QColor::fromRgb(textStyle(name).color);
}

} // namespace AppSkin
