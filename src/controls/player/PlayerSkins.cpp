/*
 * Builds the visible pieces of the media controls and lays them out. Where a skin has children of
 * its own, createChildren makes them, declares those the control works with by name, and ends with
 * updateSkin. updateSkin sets the theme's pictures and can run again, and updateDisplayList then
 * places the pieces for the current size, hiding or squeezing those that lack room. The names
 * given to declarePart must match the ones the controls look for in partAdded.
 */
#include "controls/player/PlayerSkins.h"

#include "base/Numbers.h"
#include "controls/core/IconPart.h"
#include "controls/core/SkinPieces.h"
#include "controls/core/SlotScrollBar.h"
#include "controls/media/ImagePart.h"
#include "controls/player/PlayerKinds.h"
#include "skinning/ColorUtil.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Marks an edge that is not tied to the parent. It is tested with std::isnan, since a NaN is not
// equal even to itself.
constexpr double kFree = SkinUtil::kFree;

/// Places a piece; a piece given its size again would have its owner laid out again.
void fit(UIPart* piece, const QRectF& box)
{
    if (piece->pos() != box.topLeft())
        piece->setPos(box.topLeft());
    if (piece->explicitWidth() != box.width() || piece->explicitHeight() != box.height())
        piece->setSize(box.width(), box.height());
}

// Distances are from the edges of the player. One of left and right is kFree, and the other one
// fixes the icon's place across.
struct IconPlace {
    const char* icon;
    QSizeF size;
    double bottom, left, right;
};

/// The narrowest side picture of a cover flow: the width of its sketched strokes, and a little room between.
constexpr double kLeastSide = 6;

// The player's controls along the bottom edge.
const IconPlace kPlayerIcons[] = {
    {.icon = "RightTriangleIcon", .size = {25, 25}, .bottom = 6, .left = 8, .right = kFree},
    {.icon = "FullScreenIcon", .size = {23, 24}, .bottom = 7, .left = kFree, .right = 8},
    {.icon = "VolumeIcon", .size = {22, 22}, .bottom = 7, .left = kFree, .right = 35},
};

IconPart* iconOf(UIComponent* parent, const QSizeF& size)
{
    auto* icon = new IconPart(parent);
    icon->setSize(size.width(), size.height());
    return icon;
}

} // namespace

// Video player and webcam.

WFFramedMediaSkin::WFFramedMediaSkin(const QString& framePicture, bool controls, QGraphicsItem* parent)
    : WFSimpleControlBaseSkin(parent)
    , strFrame(framePicture)
    , boolControls(controls)
{
    setHasContents(true);
}

void WFFramedMediaSkin::createChildren()
{
    WFSimpleControlBaseSkin::createChildren();
    if (boolControls) {
        // Without controls the slots stay null, which is why the loops further down test each one.
        for (int i = 0; i < 3; ++i) {
            icons[i] = iconOf(this, kPlayerIcons[i].size);
            // The edges go in the order top, bottom, left, right. A free top lets an icon keep its
            // height and its distance from the bottom.
            icons[i]->setEdges(kFree, kPlayerIcons[i].bottom, kPlayerIcons[i].left, kPlayerIcons[i].right);
        }
    }
    updateSkin();
}

void WFFramedMediaSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    // The player's frame lies under its icons, the webcam's picture over everything.
    frame = SkinUtil::applySkin(this, frame, strFrame, boolControls ? 0 : -1);
    for (int i = 0; i < 3; ++i) {
        if (icons[i])
            icons[i]->setIcon(QString::fromLatin1(kPlayerIcons[i].icon));
    }
    invalidateDisplayList();
}

void WFFramedMediaSkin::updateDisplayList(double width, double height)
{
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    // Visibility is worked out from the table and not from the icons' current places, so it
    // depends on the new size alone.
    showIconsThatFit(width, height);
    update();
}

void WFFramedMediaSkin::showIconsThatFit(double width, double height)
{
    // A player too small for an icon leaves it out, and one too narrow for all three keeps those to the left.
    const QRectF box(0, 0, width, height);
    // The table's order decides who stays when icons would overlap. At a width of 320 they stand
    // at 8, 289 and 263 and all fit. At 80 the volume icon would begin at 23, over the first icon
    // that ends at 33, and is hidden, while the full screen icon at 49 stays.
    QList<QRectF> shown;
    for (int i = 0; i < 3; ++i) {
        if (!icons[i])
            continue;
        const IconPlace& place = kPlayerIcons[i];
        const double x = std::isnan(place.left) ? width - place.right - place.size.width() : place.left;
        const QRectF at(QPointF(x, height - place.bottom - place.size.height()), place.size);
        const bool fits = box.contains(at)
            && std::none_of(shown.begin(), shown.end(), [&](const QRectF& other) { return other.intersects(at); });
        icons[i]->setVisible(fits);
        // An icon left out is not added, so it takes no room from the ones after it. Icons that
        // just touch do not count as overlapping.
        if (fits)
            shown.append(at);
    }
}

void WFFramedMediaSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    SkinPieces::paintOpaqueBackground(*painter, this);
}

void WFFramedMediaSkin::removeAllItems()
{
    WFSimpleControlBaseSkin::removeAllItems();
    // The pointer is cleared so that a later updateSkin does not pass a removed piece to
    // applySkin.
    frame = nullptr;
}

// Map.

void WFMapSkin::updateSkin()
{
    WFPictureSkin::updateSkin();
    // The old piece has to go before its pointer is overwritten. The new one is put at index 0
    // again, beneath the other children.
    SkinPieces::drop(piece);
    piece = new ThemePiece(u"wf_map"_qs);
    addChildAt(piece, 0);
    invalidateDisplayList();
}

void WFMapSkin::updateDisplayList(double width, double height)
{
    WFPictureSkin::updateDisplayList(width, height);
    if (piece)
        fit(piece, QRectF(0, 0, width, height));
}

// Playback controls.

void WFPlaybackControlsSkin::createChildren()
{
    WFSimpleControlBaseSkin::createChildren();
    // WFPlaybackControls looks for exactly these names. It also places the icons in its own
    // layout, so they get a size here but no position.
    const char* parts[] = {"icoRewind", "icoPlay", "icoForward"};
    for (int i = 0; i < 3; ++i) {
        icons[i] = iconOf(this, {30, 30});
        declarePart(QString::fromLatin1(parts[i]), icons[i]);
    }
    // Comes last because updateSkin sets pictures on the icons that exist by then.
    updateSkin();
}

void WFPlaybackControlsSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    const char* ids[] = {"wf_rewind", "wf_play", "wf_forward"};
    for (int i = 0; i < 3; ++i) {
        if (icons[i])
            icons[i]->setIcon(QString::fromLatin1(ids[i]));
    }
}

// Volume slider.

void WFVolumeSliderSkin::createChildren()
{
    WFSimpleControlBaseSkin::createChildren();
    speaker = iconOf(this, {16, 16});
    // The speaker takes up to 16 at the left, and the track and the thumb begin at 18, which
    // leaves 2 between them.
    speaker->setPos(0, 0);
    updateSkin();
}

void WFVolumeSliderSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    if (speaker)
        speaker->setIcon(u"VolumeIcon"_qs);
    track = SkinUtil::applySkin(this, track, u"SkinVolumeSlider"_qs, -1, kFree, kFree, 18, 0);
    // The track is tied at both ends and stretches with the control, while the thumb is tied on
    // the left alone. It is added after the track and so lies over it.
    thumb = SkinUtil::applySkin(this, thumb, u"SkinVolumeSliderThumb"_qs, -1, kFree, kFree, 18, kFree);
    invalidateDisplayList();
}

void WFVolumeSliderSkin::updateDisplayList(double width, double height)
{
    // The speaker stays square and shrinks with the smaller side: a control of 100 x 14 gives it
    // 14 x 14.
    const double side = std::min({16.0, width, height});
    if (speaker && (speaker->width() != side || speaker->height() != side))
        speaker->setSize(side, side);
    // With a thumb 6 wide the track and the thumb appear from a width of 24. Without a thumb the
    // track is hidden too.
    const bool room = thumb && width >= 18 + thumb->measuredWidth();
    for (ThemePiece* piece : {track, thumb}) {
        if (!piece)
            continue;
        piece->setVisible(room);
        // A piece higher than the control is squeezed to it: a thumb of 16 becomes 14 in a control
        // 14 high.
        const double across = std::min(piece->measuredHeight(), height);
        if (piece->explicitHeight() != across)
            piece->setSize(piece->measuredWidth(), across);
    }
    // The base runs last here, unlike in the other skins, so that it works with the sizes just
    // set.
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
}

void WFVolumeSliderSkin::removeAllItems()
{
    WFSimpleControlBaseSkin::removeAllItems();
    track = nullptr;
    thumb = nullptr;
}

// Gauge.

GaugeNeedle::GaugeNeedle(QGraphicsItem* parent)
    : UIComponent(parent)
{
    setHasContents(true);
    setTouchable(false);
    setPaintMargin(6);
}

void GaugeNeedle::setLine(const QLineF& line)
{
    // The gauge sets the line in each of its layouts, so an unchanged one is dropped without a
    // repaint.
    if (line == needle)
        return;
    needle = line;
    update();
}

void GaugeNeedle::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The line has no length before the first layout, and also when the gauge has no size. The
    // round cap would otherwise leave a dot.
    if (needle.isNull())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The needle reaches 3/8 of the dial out from its middle, so a stroke of a quarter of the dial's side at most
    // keeps it on a dial squeezed thinner than 32.
    const double thickness = std::min({8.0, width() / 4, height() / 4});
    // The round cap adds half the thickness to the length. On a dial 20 wide the needle reaches
    // 7.5 sideways with a stroke of 5, so 7.5 + 2.5 = 10 ends exactly at the edge.
    painter->setPen(QPen(QColor(0x33, 0x33, 0x33), thickness, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(needle);
    painter->restore();
}

void WFGaugeSkin::createChildren()
{
    WFSimpleControlBaseSkin::createChildren();
    // Made before the needle, because later siblings are drawn on top.
    dial = new UIComponent(this);
    dial->setTouchable(false);
    auto* pointer = new GaugeNeedle(this);
    // Tied to all edges, the needle has the same coordinates as the control, which WFGauge relies
    // on when it sets the line.
    pointer->setEdges(0, 0, 0, 0);
    declarePart(u"pointer"_qs, pointer);
    updateSkin();
}

void WFGaugeSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    if (dial)
        SkinUtil::addIcon(dial, u"wf_gauge"_qs);
    invalidateDisplayList();
}

// The picture is looked up in each layout instead of being kept, so there is no pointer to renew
// after updateSkin. The result is null while the dial is empty.
ThemePiece* WFGaugeSkin::dialPiece() const
{
    return dial && dial->numChildren() > 0 ? dynamic_cast<ThemePiece*>(dial->childAt(0)) : nullptr;
}

void WFGaugeSkin::updateDisplayList(double width, double height)
{
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    // The dial is stretched without keeping its proportions, just as WFGauge::needleEnd stretches
    // the needle's reach.
    if (dial)
        dial->setSize(width, height);
    if (ThemePiece* piece = dialPiece())
        fit(piece, QRectF(0, 0, width, height));
}

// Cover flow.

void WFCoverFlowSkin::createChildren()
{
    WFSimpleControlBaseSkin::createChildren();
    // The order of creation is the order of drawing: the picture lies at the bottom, with the
    // covers and the frame over it and the scroll bar on top.
    picture = new ImagePart(this);
    content = new UIComponent(this);
    content->setEdges(0, 0, 0, 0);
    content->setTouchable(false);
    bar = new UIComponent(this);
    bar->setEdges(kFree, 0, kFree, kFree);
    declarePart(u"image"_qs, picture);
    declarePart(u"content"_qs, content);
    declarePart(u"scrollbar"_qs, bar);
    updateSkin();
}

void WFCoverFlowSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    if (!content)
        return;
    // The pieces are made anew below with no old piece handed to applySkin, so the old ones must
    // go first. Left in place, they would pile up and shift the indexes that piece() uses.
    while (content->numChildren() > 0) {
        QGraphicsItem* child = content->childAt(0);
        content->removeChild(child);
        delete child;
    }
    // The order matters: piece() finds the left cover at 0, the right one at 1 and the frame at 2.
    for (const QString& name :
        {u"SkinCoverFlowPlaceHolderLeft"_qs, u"SkinCoverFlowPlaceHolderRight"_qs, u"SkinNormalBorder"_qs})
        SkinUtil::applySkin(content, nullptr, name, -1, kFree, kFree, kFree, kFree);
    invalidateDisplayList();
}

ThemePiece* WFCoverFlowSkin::piece(int index) const
{
    return content && index < content->numChildren() ? dynamic_cast<ThemePiece*>(content->childAt(index)) : nullptr;
}

void WFCoverFlowSkin::updateDisplayList(double width, double height)
{
    auto* host = dynamic_cast<WFCoverFlow*>(hostComponent());
    const bool hasBar = bar && bar->numChildren() > 0;
    if (bar) {
        // The bar takes the middle 70 percent: at a width of 400 it runs from 60 to 340.
        bar->setX(0.15 * width);
        bar->setWidth(0.7 * width);
        if (hasBar) {
            if (auto* inside = dynamic_cast<UIComponent*>(bar->childAt(0))) {
                // A cover flow lower than the bar squeezes it rather than letting it stand out over its top.
                const double across = builtInBarThickness(height);
                if (inside->width() != 0.7 * width || inside->height() != across)
                    inside->setSize(0.7 * width, across);
            }
        }
    }
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    // A scroll bar takes 20 off the bottom, and a control lower than that leaves no height for the
    // covers.
    const double h = hasBar ? std::max(0.0, height - 20) : height;
    // Under 340 the frame keeps 20 and the sides share the rest, so a width of 200 gives sides of
    // 90. From 340 on the sides stay at 164 and the frame takes what is left, 172 at a width of
    // 500. At 20 or less the sides are gone.
    const double side = width < 340 ? std::max(0.0, (width - 20) / 2) : 164;
    ThemePiece* left = piece(0);
    ThemePiece* right = piece(1);
    ThemePiece* frame = piece(2);
    if (left && right && frame) {
        fit(left, QRectF(0, 0, side, h));
        fit(right, QRectF(width - side, 0, side, h));
        fit(frame, QRectF(side, 0, std::max(0.0, width - 2 * side), h));
        // Sides too thin for their strokes are left out rather than drawn past the control.
        left->setVisible(side >= kLeastSide);
        right->setVisible(side >= kLeastSide);
    }
    if (picture) {
        picture->setVisible(host && !host->source().isNull());
        // The picture takes over the frame's box, so the frame has to be placed first.
        if (frame)
            fit(picture, QRectF(frame->pos(), QSizeF(frame->width(), frame->height())));
    }
    // Comes last, when the picture already has its new box.
    if (host)
        host->drawBitmap();
}

void WFCoverFlowSkin::removeAllItems()
{
    WFSimpleControlBaseSkin::removeAllItems();
    // Cleared so that a layout after the removal passes the picture by.
    picture = nullptr;
}

// Formatting toolbar.

WFToolBarSkin::WFToolBarSkin(QGraphicsItem* parent)
    : WFSimpleControlBaseSkin(parent)
{
    setHasContents(true);
}

void WFToolBarSkin::createChildren()
{
    WFSimpleControlBaseSkin::createChildren();
    updateSkin();
}

void WFToolBarSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    border = SkinUtil::applySkin(this, border, u"SkinNormalBorder"_qs, 0, kFree, kFree, kFree, kFree);
    // Both pieces go in at index 0, so the toolbar, added second, ends up beneath the border.
    toolbar = SkinUtil::applySkin(this, toolbar, u"SkinToolbar"_qs, 0, kFree, kFree, kFree, kFree);
    invalidateDisplayList();
}

void WFToolBarSkin::updateDisplayList(double width, double height)
{
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    if (border)
        fit(border, QRectF(0, 0, width, height));
    if (toolbar) {
        const double pictureWidth = std::max(0.0, width - 10);
        // A toolbar lower than its picture squeezes the picture to its height.
        const double pictureHeight = std::min(toolbar->measuredHeight(), std::max(0.0, height - 2));
        // From a width of 10 on the picture stands 3 from the left and leaves 7 at the right. At a
        // height of 30 a picture of 26 starts at (30 - 26 - 2) / 2 = 1, and at a height of 20 it
        // is squeezed to 18 and starts at 0. Rounding down keeps the place on whole units.
        fit(toolbar,
            QRectF(std::floor((width - pictureWidth - 4) / 2), std::floor((height - pictureHeight - 2) / 2),
                pictureWidth, pictureHeight));
    }
    update();
}

void WFToolBarSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    SkinPieces::paintOpaqueBackground(*painter, this);
}

void WFToolBarSkin::removeAllItems()
{
    WFSimpleControlBaseSkin::removeAllItems();
    // Both pointers are handed back to applySkin by the next updateSkin, so neither may outlive
    // its piece.
    toolbar = nullptr;
    border = nullptr;
}
