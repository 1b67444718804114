/*
 * Draws the phone and tablet frames and the keyboards at whatever box the layout gives them. A
 * rebuild through `updateSkin` swaps in the current theme's picture and asks for a new display
 * pass. That pass scales a set of native measures to the box, places the picture, the status bar
 * and the bands, and stores the screen rectangle and colour for the next `paint`. The frame skins
 * make their bar in `createChildren` before they call `updateSkin`, so that the first rebuild
 * already reaches its icons.
 */
#include "controls/devices/DeviceSkins.h"

#include "controls/devices/DeviceKinds.h"
#include "skinning/ColorUtil.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"
#include "toolkit/UITextLabel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

/// Replaces a picture in its holder by a new one of the current theme, leaving every other child alone.
ThemePiece* replacePicture(UIComponent* holder, ThemePiece* old, const QString& name, int index = -1)
{
    // The old picture leaves the parent it really has while its pointer is still valid, and only
    // then is it deleted. At the first build there is none, and only the adding below takes place.
    if (old) {
        if (auto* parent = dynamic_cast<UIComponent*>(old->parentItem()))
            parent->removeChild(old);
        delete old;
    }
    ThemePiece* piece = SkinUtil::getIcon(name);
    piece->setIncludeInLayout(false);
    holder->addChildAt(piece, index);
    return piece;
}

/// Sizes and places a child that the skin lays out itself, outside its holder's constraint layout.
void place(LayoutItem* item, const QRectF& rect)
{
    item->setLayoutSize(rect.width(), rect.height());
    item->graphicsItem()->setPos(rect.topLeft());
}

/// Places an upright picture over the frame rectangle, turned a quarter turn (its top to the left) when the
/// frame lies on its side.
void placePicture(ThemePiece* piece, const QRectF& frame, bool turned)
{
    if (!piece)
        return;
    if (!turned) {
        // An earlier pass may have turned this same item, so the upright case resets the rotation.
        piece->setRotation(0);
        place(piece, frame);
        return;
    }
    // Turned by 270 degrees about its top left corner, the item's width runs upwards and its
    // height to the right. It therefore gets the frame's sides swapped and starts at the frame's
    // bottom left corner: a frame of 510 by 282 at the origin takes an item of 282 by 510 placed
    // at (0, 282).
    piece->setRotation(270);
    place(piece, QRectF(frame.left(), frame.top() + frame.height(), frame.height(), frame.width()));
}

// Adds an untouchable group pinned to all four edges of the skin, at index 0. The picture is
// exchanged inside this group, so a rebuild does not disturb the order of the bands and the bar
// above it.
UIComponent* makePictureGroup(UIComponent* skin)
{
    auto* group = new UIComponent;
    group->setTouchable(false);
    group->setEdges(0, 0, 0, 0);
    skin->addChildAt(group, 0);
    return group;
}

// Drops the fraction towards zero: 82.9 gives 82 and -0.5 gives 0. The clamp keeps the conversion
// to int defined for huge or infinite values.
int cut(double value)
{
    return int(std::trunc(std::clamp(value, -1e9, 1e9)));
}

} // namespace

// Filled layers and status bars.

FilledLayer::FilledLayer(QGraphicsItem* parent)
    : UIComponent(parent)
{
    setHasContents(true);
    setTouchable(false);
    setIncludeInLayout(false);
}

void FilledLayer::setFills(const QList<Fill>& value)
{
    list = value;
    update();
}

// Fills go down in list order, so a later rectangle covers an earlier one where they overlap.
void FilledLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    for (const Fill& fill : list)
        painter->fillRect(fill.rect, fill.colour);
}

// The labels are made here once and kept, while the icons come from `updateIcons`, which can run
// again for another theme. `placed` keeps the order of `items`, because `layOut` lets earlier
// items win the room. The width stays 0 until `layOut` is told the real one.
DeviceStatusBar::DeviceStatusBar(
    double height, const QList<Item>& items, const QColor& ink, bool boldText, QGraphicsItem* parent)
    : FilledLayer(parent)
    , dblHeight(height)
    , colour(ink)
{
    setActualSize(0, height);
    for (const Item& item : items) {
        Placed entry{.item = item};
        if (!item.icon) {
            entry.label = new UITextLabel(this);
            entry.label->setIncludeInLayout(false);
            // A centred item also centres its text within its slot; `layOut` relies on this when
            // it works out where the text's ink begins.
            entry.label->setStyle(u"textAlign"_qs, std::isnan(item.x) ? u"center"_qs : u"left"_qs);
            entry.label->setTouchable(false);
            entry.label->setText(QString::fromLatin1(item.text));
            entry.label->setMaxDisplayedLines(1);
            entry.label->setStyle(u"fontSize"_qs, 10.0);
            // The style takes the colour as a plain number, so the mask strips the alpha byte that
            // `rgb()` carries on top: white becomes 0xFFFFFF.
            entry.label->setStyle(u"color"_qs, double(ink.rgb() & 0xFFFFFF));
            if (boldText)
                entry.label->setStyle(u"fontWeight"_qs, u"bold"_qs);
        }
        placed.append(entry);
    }
    updateIcons();
}

void DeviceStatusBar::updateIcons()
{
    for (Placed& entry : placed) {
        if (!entry.item.icon)
            continue;
        entry.piece = replacePicture(this, entry.piece, QString::fromLatin1(entry.item.icon));
        // Black ink leaves the icon in the theme's own colours; another ink is applied as a colour
        // transform, anew for each new piece.
        if (colour != Qt::black)
            entry.piece->setColorTransform(ColorUtil::colorTransform(double(colour.rgb() & 0xFFFFFF), 1));
    }
}

QList<UITextLabel*> DeviceStatusBar::labels() const
{
    QList<UITextLabel*> result;
    for (const Placed& entry : placed) {
        if (entry.label)
            result.append(entry.label);
    }
    return result;
}

void DeviceStatusBar::layOut(double width, const QColor& ground)
{
    setActualSize(width, dblHeight);
    setFills({{QRectF(0, 0, width, dblHeight), ground}});
    // On a narrow bar the items would run into each other: one that would touch an item before it in the list, or
    // stand past the bar's ends, is left out until the bar is wide enough again.
    constexpr double kGap = 3;
    QList<QRectF> inked;
    for (const Placed& entry : placed) {
        const QSizeF size = entry.item.size;
        double x = entry.item.x;
        // NaN centres the slot and a negative x counts back from the right edge. On a bar 226
        // wide, an item 18 wide with x -5 starts at 226 - 18 - 5 = 203, and a centred one 65 wide
        // at 80.5.
        if (std::isnan(x))
            x = (width - size.width()) / 2;
        else if (x < 0)
            x = width - size.width() + x;
        QRectF ink;
        LayoutItem* item = nullptr;
        if (entry.piece) {
            // Icons keep their proportions inside their slot.
            const double side = std::min(size.width(), size.height());
            // A slot of 20 by 15 at x 3 on a bar 15 high gives a square of 15 at (5.5, 0).
            ink = QRectF(x + (size.width() - side) / 2, (dblHeight - side) / 2, side, side);
            place(entry.piece, ink);
            item = entry.piece;
        } else if (entry.label) {
            const double high = entry.label->measuredHeight();
            place(entry.label, QRectF(x, (dblHeight - high) / 2, size.width(), high));
            // Only the text's own width counts as ink, not its slot. The phone's first text has a
            // slot from 25 to 75, which would otherwise always run into the icon at 50.
            const double wide = std::min(entry.label->measuredWidth(), size.width());
            const double left = std::isnan(entry.item.x) ? x + (size.width() - wide) / 2 : x;
            ink = QRectF(left, 0, wide, dblHeight);
            item = entry.label;
        }
        if (!item)
            continue;
        // Widening by the gap makes anything nearer than 3 count as touching. The check against
        // the bar's ends uses the bare ink, so an item may stand right at an edge.
        const QRectF room = ink.adjusted(-kGap, 0, kGap, 0);
        const bool fits = ink.left() >= 0 && ink.right() <= width
            && std::none_of(inked.cbegin(), inked.cend(), [&](const QRectF& other) { return other.intersects(room); });
        item->graphicsItem()->setVisible(fits);
        // A hidden item leaves no ink behind, so it does not push out the items after it.
        if (fits)
            inked.append(ink);
    }
}

// Phone frame.

namespace {

// The picture's own size and the bar's insets in the same units. The bar's width follows from
// them: 282 - 27 - 29 = 226 upright and 510 - 83 - 85 = 342 on its side.
struct PhoneGeometry {
    QSizeF native;
    double barLeft, barTop, barRight;
};

constexpr PhoneGeometry kPhonePortrait{{282, 510}, 27, 83, 29};
constexpr PhoneGeometry kPhoneLandscape{{510, 282}, 83, 28, 85};

const QColor kBlueBand(0x82, 0x88, 0x96);
const QColor kBlackBand(0x3F, 0x3F, 0x3F);

// The order is a ranking for narrow bars: the time comes last, so it gives way to the items before
// it.
QList<DeviceStatusBar::Item> phoneBarItems()
{
    return {
        {.icon = "HomeMobileIcon", .text = nullptr, .size = {20, 15}, .x = 3},
        {.icon = nullptr, .text = "ABC", .size = {50, 15}, .x = 25},
        {.icon = "ThreeGIcon", .text = nullptr, .size = {12, 12}, .x = 50},
        {.icon = "BatteryIcon", .text = nullptr, .size = {18, 14}, .x = -5},
        {.icon = nullptr, .text = "12:55 PM", .size = {65, 15}, .x = qQNaN()},
    };
}

/// The frame at its own proportions, as large as fits, centred.
QRectF fittedFrame(double width, double height, const QSizeF& native)
{
    // A box of 600 by 510 is wider than the upright phone, so the height rules and the frame is
    // 282 wide at x 159. In a box of 282 by 600 the width rules and the frame sits at y 45. A
    // height of zero takes the second way, which does not divide by it.
    const double aspect = native.width() / native.height();
    if (height > 0 && width / height > aspect)
        return {(width - height * aspect) / 2, 0, height * aspect, height};
    return {0, (height - width / aspect) / 2, width, width / aspect};
}

} // namespace

WFDeviceFrameSkin::WFDeviceFrameSkin(const QString& pictureName, QGraphicsItem* parent)
    : WFPictureSkin(parent)
    , strPicture(pictureName)
{
    setHasContents(true);
}

void WFDeviceFrameSkin::updateSkin()
{
    WFPictureSkin::updateSkin();
    // The group is made at the first rebuild and kept; only the picture in it changes.
    if (!pictureGroup)
        pictureGroup = makePictureGroup(this);
    piece = replacePicture(pictureGroup, piece, strPicture);
    if (bar)
        bar->updateIcons();
    // The new picture and icons have no place yet, so a display pass has to follow.
    invalidateDisplayList();
}

// Expects `bar` to exist and to be laid out already; both frame skins return early from their pass
// without one.
void WFDeviceFrameSkin::showBar(bool shown, double width, double height)
{
    // A frame squeezed lower than its status bar leaves the bar out rather than show it past its edges.
    if (shown)
        SkinUtil::showWhereItFits(bar, width, height);
    else
        bar->hide();
}

// The skin paints before its children, so the colour shows through the picture's see-through
// screen and lies under the bands and the bar. A rectangle without positive width and height, as
// before the first pass or in a box too small for the insets, is not filled.
void WFDeviceFrameSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (screenPainted && screen.isValid())
        painter->fillRect(screen, screenColour);
}

WFIPhoneSkin::WFIPhoneSkin(QGraphicsItem* parent)
    : WFDeviceFrameSkin(u"wf_iphone"_qs, parent)
{
}

// The bands are made before the bar so that the bar lies over them; `updateSkin` then puts the
// picture group behind both.
void WFIPhoneSkin::createChildren()
{
    bands = new FilledLayer(this);
    bar = new DeviceStatusBar(15, phoneBarItems(), Qt::black, false, this);
    updateSkin();
}

void WFIPhoneSkin::updateDisplayList(double width, double height)
{
    WFDeviceFrameSkin::updateDisplayList(width, height);
    auto* host = dynamic_cast<WFIPhone*>(hostComponent());
    if (!host || !bands || !bar)
        return;
    const bool landscape = host->isLandscape();
    const PhoneGeometry& geometry = landscape ? kPhoneLandscape : kPhonePortrait;
    frame = fittedFrame(width, height, geometry.native);
    placePicture(piece, frame, landscape);
    const double fx = frame.x();
    const double fy = frame.y();
    const double fw = frame.width();
    const double fh = frame.height();
    // The insets belong to the native size of the same orientation, so both come from one
    // `geometry`. A frame of 141 by 255 gives a scale of 0.5, and the bar starts 13.5 from its
    // left and 41.5 from its top.
    const double sx = fw / geometry.native.width();
    const double sy = fh / geometry.native.height();

    // The layer covers the whole box from the origin, so the band rectangles below can stay in the
    // skin's coordinates.
    place(bands, QRectF(0, 0, width, height));
    const QPointF barAt(fx + geometry.barLeft * sx, fy + geometry.barTop * sy);
    bar->setPos(barAt);
    const BGValues values = SkinUtil::getBGValues(this);
    bar->layOut(fw - (geometry.barLeft + geometry.barRight) * sx, ColorUtil::toQColor(values.selectionColor));
    showBar(host->topBar(), width, height);

    // The screen begins under the bar, or in its place when it is off: 98 or 83 for an upright
    // frame of native size at the origin. The bar's height does not scale with the frame.
    const int top = host->topBar() ? cut(barAt.y() + bar->barHeight()) : cut(barAt.y());
    const QString pattern = host->pattern();
    QRectF topBand;
    QRectF bottomBand;
    if (landscape) {
        const int screenLeft = cut(fx + 82 * sx);
        screen = QRectF(screenLeft, top, fw - 168 * sx, fy + fh - 28 * sy - top);
        topBand = QRectF(cut(fx + 83 * sx), top, fw - 168 * sx, 30 * sy);
        bottomBand = QRectF(screenLeft, fy + fh - 58 * sy, fw - 168 * sx, 30 * sy);
    } else {
        const int left = cut(fx + 27 * sx);
        // The height is what remains between `top` and the bottom inset. At native size with the
        // bar on, that is 510 - 85 - 98 = 327, so the screen ends at 425, where the bottom band
        // (385 to 425) ends too.
        screen = QRectF(left, top, fw - 54 * sx, fy + fh - 85 * sy - top);
        topBand = QRectF(left, top, fw - 56 * sx, 36 * sy);
        bottomBand = QRectF(cut(fx + 28 * sx), fy + fh - 125 * sy, fw - 55 * sx, 40 * sy);
    }
    QList<FilledLayer::Fill> fills;
    // `allBlack` adds no band and changes the screen's colour further down. A pattern not named
    // here leaves the list empty, which clears the bands of an earlier pass.
    if (pattern == u"topOnly" || pattern == u"topBlueBottom" || pattern == u"topBlackBottom")
        fills.append({topBand, kBlueBand});
    if (pattern == u"topBlueBottom")
        fills.append({bottomBand, kBlueBand});
    else if (pattern == u"topBlackBottom")
        fills.append({bottomBand, kBlackBand});
    bands->setFills(fills);

    screenPainted = !host->bgTransparent();
    screenColour = pattern == u"allBlack" ? kBlackBand : ColorUtil::toQColor(values.backgroundColor);
    update();
}

// Tablet frame.

namespace {

// As on the phone, the time stands last and is the first to give way on a narrow bar.
QList<DeviceStatusBar::Item> tabletBarItems()
{
    return {
        {.icon = nullptr, .text = "iPad", .size = {50, 20}, .x = 5},
        {.icon = "WirelessIcon", .text = nullptr, .size = {15, 15}, .x = 35},
        {.icon = "BatteryIcon", .text = nullptr, .size = {18, 14}, .x = -5},
        {.icon = nullptr, .text = "12:55 PM", .size = {65, 20}, .x = qQNaN()},
    };
}

} // namespace

WFIPadSkin::WFIPadSkin(QGraphicsItem* parent)
    : WFDeviceFrameSkin(u"wf_ipad"_qs, parent)
{
}

void WFIPadSkin::createChildren()
{
    bar = new DeviceStatusBar(20, tabletBarItems(), Qt::white, true, this);
    updateSkin();
}

void WFIPadSkin::updateDisplayList(double width, double height)
{
    WFDeviceFrameSkin::updateDisplayList(width, height);
    auto* host = dynamic_cast<WFIPad*>(hostComponent());
    if (!host || !bar)
        return;
    const bool landscape = host->isLandscape();
    placePicture(piece, QRectF(0, 0, width, height), landscape);
    // The measures belong to a picture of 945 by 1260, with the sides swapped when it is turned.
    // As it stretches, the two scales can differ: an upright box of 945 by 630 gives 1 and 0.5.
    const double sx = width / (landscape ? 1260 : 945);
    const double sy = height / (landscape ? 945 : 1260);
    const double barLeft = landscape ? 118 : 88;
    const double barRight = landscape ? 117 : 89;
    const double screenLeft = landscape ? 119 : 88;
    const double screenBottom = landscape ? 89 : 117;
    const QPointF barAt(barLeft * sx, (landscape ? 89 : 118) * sy);

    bar->setPos(barAt);
    const BGValues values = SkinUtil::getBGValues(this);
    bar->layOut(width - barLeft * sx - barRight * sx, ColorUtil::toQColor(values.selectionColor));
    showBar(host->topBar(), width, height);

    const int left = cut(screenLeft * sx);
    const int top = cut(host->topBar() ? barAt.y() + bar->barHeight() : barAt.y());
    const int wide = cut(width - screenLeft * sx - barRight * sx);
    const int high = cut(height - top - screenBottom * sy);
    // The rectangle reaches one unit further left and up while its right and bottom edges stay.
    // Upright at native size without the bar, the cut values 88, 118, 768 and 1025 give a screen
    // from (87, 117) to (856, 1143).
    screen = QRectF(left - 1, top - 1, wide + 1, high + 1);
    screenColour = ColorUtil::toQColor(values.backgroundColor);
    update();
}

// Keyboards.

WFKeyboardSkin::WFKeyboardSkin(const QString& prefix, QSizeF portrait, QSizeF landscape, QGraphicsItem* parent)
    : WFPictureSkin(parent)
    , strPrefix(prefix)
    , portraitNative(portrait)
    , landscapeNative(landscape)
{
}

// The picture's name is the prefix, an underscore and the orientation. The orientation is stored
// so that `updateDisplayList` measures with the native size of the picture actually in place, even
// if the host has changed since. Without a host of the expected type the last value stays, at
// first `portrait`.
void WFKeyboardSkin::updateSkin()
{
    WFPictureSkin::updateSkin();
    if (auto* host = dynamic_cast<WFOrientedDevice*>(hostComponent()))
        strOrientation = host->orientation();
    piece = replacePicture(this, piece, strPrefix + u'_' + strOrientation, 0);
    invalidateDisplayList();
}

void WFKeyboardSkin::updateDisplayList(double width, double height)
{
    WFPictureSkin::updateDisplayList(width, height);
    if (!piece)
        return;
    const QSizeF native = strOrientation == u"landscape" ? landscapeNative : portraitNative;
    const QRectF box = fittedFrame(width, height, native);
    place(piece, box);
}
