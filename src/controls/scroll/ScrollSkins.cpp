#include "controls/scroll/ScrollSkins.h"

#include "controls/core/SkinPieces.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFree = SkinUtil::kFree;

} // namespace

namespace TrackForms {

const WFTrackSkin::Geometry hScrollBar
    = {.track = "SkinHScrollBar", .thumbPiece = "SkinHScrollBarThumb", .thumb = QRectF(0, 5, 21, 0), .across = 18};
const WFTrackSkin::Geometry vScrollBar
    = {.track = "SkinVScrollBar", .thumbPiece = "SkinVScrollBarThumb", .thumb = QRectF(5, 0, 0, 21), .across = 18};
const WFTrackSkin::Geometry hSlider = {.track = "SkinHSlider",
    .thumbPiece = "SkinHSliderThumb",
    .thumb = QRectF(0, 0, 10, 8),
    .trackTop = 3,
    .trackBottom = kFree,
    .thumbPieceFirst = true};
const WFTrackSkin::Geometry vSlider = {.track = "SkinVSlider",
    .thumbPiece = "SkinVSliderThumb",
    .thumb = QRectF(0, 0, 8, 10),
    .trackLeft = kFree,
    .trackRight = kFree,
    .trackX = 4};

} // namespace TrackForms

// Track and thumb.

WFTrackSkin::WFTrackSkin(const Geometry& geometry, QGraphicsItem* parent)
    : WFScrollBarBaseSkin(parent)
    , shape(geometry)
{
}

void WFTrackSkin::createChildren()
{
    WFScrollBarBaseSkin::createChildren();
    if (UIComponent* group = thumb()) {
        group->setPos(shape.thumb.topLeft());
        if (shape.thumb.width() > 0)
            group->setWidth(shape.thumb.width());
        if (shape.thumb.height() > 0)
            group->setHeight(shape.thumb.height());
    }
    updateSkin();
}

void WFTrackSkin::updateSkin()
{
    WFScrollBarBaseSkin::updateSkin();
    track = SkinUtil::applySkin(this, track, QString::fromLatin1(shape.track), 0, shape.trackTop, shape.trackBottom,
        shape.trackLeft, shape.trackRight);
    if (std::isnan(shape.trackLeft) && std::isnan(shape.trackRight))
        track->setX(shape.trackX);
    SkinPieces::drop(thumbPicture);
    if (UIComponent* group = thumb())
        thumbPicture = SkinUtil::applySkin(group, nullptr, QString::fromLatin1(shape.thumbPiece),
            shape.thumbPieceFirst ? 0 : -1, kFree, kFree, kFree, kFree);
    invalidateDisplayList();
}

void WFTrackSkin::updateDisplayList(double width, double height)
{
    WFScrollBarBaseSkin::updateDisplayList(width, height);
    // A vertical thumb has its length set and takes its thickness from its piece, a horizontal one the other way.
    fitThumbAcross(shape.thumb.height() > 0 ? width : height);
    fitThumbWithin(width, height);
}

void WFTrackSkin::fitThumbWithin(double width, double height)
{
    // A slider's thumb has both sides set; one squeezed smaller than it takes a thumb as small as itself, which
    // the host then keeps on the track.
    UIComponent* group = thumb();
    if (shape.thumb.width() <= 0 || shape.thumb.height() <= 0 || !group || !thumbPicture)
        return;
    const QSizeF size(std::min(shape.thumb.width(), width), std::min(shape.thumb.height(), height));
    // A size is set only when it changes, since setting one asks for another layout pass.
    if (group->width() != size.width() || group->height() != size.height())
        group->setSize(size.width(), size.height());
    const QSizeF picture(
        std::min(thumbPicture->measuredWidth(), size.width()), std::min(thumbPicture->measuredHeight(), size.height()));
    if (thumbPicture->explicitWidth() != picture.width() || thumbPicture->explicitHeight() != picture.height())
        thumbPicture->setSize(picture.width(), picture.height());
}

void WFTrackSkin::fitThumbAcross(double thickness)
{
    UIComponent* group = thumb();
    if (shape.across <= 0 || !group || !thumbPicture)
        return;
    const double share = std::clamp(thickness / shape.across, 0.0, 1.0);
    const bool vertical = shape.thumb.height() > 0;
    if (vertical)
        group->setX(shape.thumb.x() * share);
    else
        group->setY(shape.thumb.y() * share);
    // A size is set only when it changes, since setting one asks for another layout pass.
    const QSizeF size(thumbPicture->measuredWidth() * (vertical ? share : 1),
        thumbPicture->measuredHeight() * (vertical ? 1 : share));
    if (thumbPicture->explicitWidth() != size.width() || thumbPicture->explicitHeight() != size.height())
        thumbPicture->setSize(size.width(), size.height());
}

void WFTrackSkin::removeAllItems()
{
    WFScrollBarBaseSkin::removeAllItems();
    track = nullptr;
    thumbPicture = nullptr;
}

// Splitters.

WFSplitterSkin::WFSplitterSkin(bool vertical, QGraphicsItem* parent)
    : WFSimpleControlBaseSkin(parent)
    , boolVertical(vertical)
{
}

void WFSplitterSkin::createChildren()
{
    WFSimpleControlBaseSkin::createChildren();
    updateSkin();
}

void WFSplitterSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    SkinPieces::drop(bar);
    SkinPieces::drop(grip);
    if (boolVertical) {
        bar = SkinUtil::applySkin(this, nullptr, u"SkinVSplitter"_qs, -1, 0, 0, kFree, kFree);
        grip = SkinUtil::applySkin(this, nullptr, u"SkinVSplitterDrag"_qs, -1, kFree, kFree, kFree, kFree);
    } else {
        bar = SkinUtil::applySkin(this, nullptr, u"SkinHSplitter"_qs, -1, kFree, kFree, 0, 0);
        grip = SkinUtil::applySkin(this, nullptr, u"SkinHSplitterDrag"_qs, -1, kFree, kFree, kFree, kFree);
    }
    invalidateDisplayList();
}

void WFSplitterSkin::updateDisplayList(double width, double height)
{
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    // A splitter thinner than its bar, or shorter than its grip, squeezes them to fit it.
    const double across = boolVertical ? width : height;
    const double along = boolVertical ? height : width;
    if (bar) {
        const double thickness = std::min(boolVertical ? bar->measuredWidth() : bar->measuredHeight(), across);
        // The length follows the anchors whatever the bar is given; a size is set only when it changes, since
        // setting one asks for another layout pass.
        const QSizeF size
            = boolVertical ? QSizeF(thickness, bar->measuredHeight()) : QSizeF(bar->measuredWidth(), thickness);
        if (bar->explicitWidth() != size.width() || bar->explicitHeight() != size.height())
            bar->setSize(size.width(), size.height());
    }
    if (!grip)
        return;
    const double length = std::min(boolVertical ? grip->measuredHeight() : grip->measuredWidth(), along);
    const double thickness = std::min(boolVertical ? grip->measuredWidth() : grip->measuredHeight(), across);
    const double offset = std::min(boolVertical ? 6.0 : 5.0, across - thickness);
    const QSizeF size = boolVertical ? QSizeF(thickness, length) : QSizeF(length, thickness);
    if (grip->explicitWidth() != size.width() || grip->explicitHeight() != size.height())
        grip->setSize(size.width(), size.height());
    if (boolVertical)
        grip->setPos(offset, height / 2 - length / 2);
    else
        grip->setPos(width / 2 - length / 2, offset);
}

void WFSplitterSkin::removeAllItems()
{
    WFSimpleControlBaseSkin::removeAllItems();
    bar = nullptr;
    grip = nullptr;
}
