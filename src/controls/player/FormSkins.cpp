/*
 * Assembles the captcha and progress bar skins from child groups, controls and theme pictures, and
 * paints the stripes of an indeterminate bar. In both skins createChildren makes the children,
 * declares the parts and ends with updateSkin, which fills the groups with pictures. The captcha's
 * layout pass fits its row and picture to the control. The progress bar's type decides in
 * updateSkin whether the bar picture or the StripeLayer shows, and the two are switched together.
 */
#include "controls/player/FormSkins.h"

#include "base/Numbers.h"
#include "controls/buttons/WFButton.h"
#include "controls/core/SkinPieces.h"
#include "controls/fields/FieldKinds.h"
#include "controls/forms/FormKinds.h"
#include "skinning/ColorUtil.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SketchPen.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"

#include <QPainter>

namespace {

constexpr double kFree = SkinUtil::kFree;
const QString kStripeTile = u"wf_progressindeterminate_sketchtheme"_qs;

// Edges are given in the order top, bottom, left, right.
UIComponent* makeGroup(UIComponent* parent, double top, double bottom, double left, double right)
{
    auto* group = new UIComponent(parent);
    group->setEdges(top, bottom, left, right);
    group->setTouchable(false);
    return group;
}

// Halves the style's radius after replacing a non-finite value by 0 and raising a negative one to
// 0: 10 gives 5, and -4 gives 0.
double cornerRadius(const UIComponent* skin)
{
    return std::max(0.0, Numbers::finite(SkinUtil::getBGValues(skin).cornerRadius, 0)) / 2;
}

} // namespace

// Captcha.

void WFCaptchaSkin::createChildren()
{
    WFSimpleControlBaseSkin::createChildren();
    // The bottom edge stays free because updateDisplayList sets the height itself.
    picture = makeGroup(this, 5, kFree, 5, 5);
    answer = new WFTextInput(this);
    answer->setPos(5, 40);
    answer->setHeight(23);
    answer->setStyle(u"paddingTop"_qs, 4);
    answer->setStyle(u"paddingBottom"_qs, 4);
    answer->defaultText.clear();
    next = new WFButton(this);
    next->setSize(70, 23);
    next->setY(40);
    next->setStyle(u"borderAlpha"_qs, 1);
    next->setLabel(u"Continue"_qs);
    declarePart(u"content"_qs, picture);
    declarePart(u"textDisplay"_qs, answer);
    declarePart(u"btnContinue"_qs, next);
    updateSkin();
}

void WFCaptchaSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    if (picture)
        SkinUtil::addIcon(picture, u"wf_captcha"_qs);
    // The field and the button are controls with skins of their own, so a rebuild has to be passed
    // on to them.
    SkinUtil::updateControlSkin(answer);
    SkinUtil::updateControlSkin(next);
    invalidateDisplayList();
}

void WFCaptchaSkin::updateDisplayList(double width, double height)
{
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    // The answer row shows only in a captcha with room for it.
    const bool row = width >= 70 + 5 + 5 && height >= 40 + 23;
    // At width 200 the button spans 125 to 195 and the field 5 to 120. The row needs at least 80
    // by 63, but at width 80 nothing is left for the field, so the button stands alone until the
    // width passes 85.
    if (next) {
        next->setX(width - 70 - 5);
        next->setVisible(row);
    }
    if (answer) {
        answer->setWidth(std::max(0.0, width - 70 - 5 - 5 - 5));
        answer->setVisible(row && answer->width() > 0);
    }
    if (picture) {
        // A captcha smaller than its picture cuts the picture at its own edges, 5 inside the captcha's.
        const QSizeF room(std::max(0.0, width - 10), std::max(0.0, height - 10));
        // A picture measuring 70 high in a captcha 60 high gets 50 and is clipped. The height is
        // set only when it differs, so a pass that changes nothing leaves it alone. The width
        // needs no such step, as both side edges are pinned.
        const double pictureHeight = std::min(picture->measuredHeight(), room.height());
        if (picture->explicitHeight() != pictureHeight)
            picture->setHeight(pictureHeight);
        picture->setFlag(QGraphicsItem::ItemClipsChildrenToShape,
            picture->measuredWidth() > room.width() || picture->measuredHeight() > room.height());
    }
}

// Progress bar.

StripeLayer::StripeLayer(QGraphicsItem* parent)
    : UIComponent(parent)
{
    setHasContents(true);
    setTouchable(false);
}

void StripeLayer::setStriped(bool value)
{
    if (value == boolStriped)
        return;
    boolStriped = value;
    update();
}

void StripeLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const PictureRegistry& registry = PictureRegistry::instance();
    const QSizeF tile = registry.naturalSize(kStripeTile);
    // The band starts at y 2, so a height of 2 or less leaves nothing to fill.
    if (!boolStriped || tile.isEmpty() || width() <= 0 || height() <= 2)
        return;
    // One row of tiles spans the height; across, the tile keeps its own width.
    const QTransform device = painter->deviceTransform();
    // The length of the transform's first row is the horizontal zoom, which holds under rotation
    // as well. It never goes below 1, so zooming out does not coarsen the tile.
    const qreal ratio = std::max<qreal>(1, std::hypot(device.m11(), device.m12()));
    QPixmap cell = registry.pixmap(kStripeTile, QSizeF(tile.width(), height()), ratio);
    // With the pixmap's own ratio reset, the brush transform alone scales it back to item units:
    // at zoom 2, a tile 20 wide is drawn 40 pixels wide and shown at 20.
    cell.setDevicePixelRatio(1);
    QBrush brush(cell);
    brush.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const qreal radius = cornerRadius(this);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    // Tiles are laid from y 0 while the band begins at 2, so the top 2 units of the tile stay
    // hidden.
    painter->drawRoundedRect(QRectF(0, 2, width(), height() - 2), radius, radius);
    painter->restore();
}

WFProgressBarSkin::WFProgressBarSkin(QGraphicsItem* parent)
    : WFBaseSkin(parent)
{
    setHasContents(true);
}

void WFProgressBarSkin::createChildren()
{
    WFBaseSkin::createChildren();
    // Left and right are free because the host sets the bar's width. The order of creation stacks
    // the bar lowest, then the stripes, then the border.
    content = makeGroup(this, 0, 0, kFree, kFree);
    stripeLayer = new StripeLayer(this);
    stripeLayer->setEdges(0, 0, 0, 0);
    border = makeGroup(this, 0, 0, 0, 0);
    declarePart(u"content"_qs, content);
    declarePart(u"border"_qs, border);
    updateSkin();
}

void WFProgressBarSkin::updateSkin()
{
    WFBaseSkin::updateSkin();
    auto* host = dynamic_cast<WFProgressBar*>(hostComponent());
    const bool striped = host && host->progressBarType() == u"indeterminate";
    if (border)
        SkinUtil::changeThemeSkin(border, u"SkinNormalBorder"_qs, true);
    if (content) {
        if (striped) {
            // Taking out the bar picture keeps it from lying under the stripes. Index 0 is read
            // afresh each round as the rest move up, and a removed child is deleted here. Any
            // other type puts the picture back through changeThemeSkin.
            while (content->numChildren() > 0) {
                QGraphicsItem* child = content->childAt(0);
                content->removeChild(child);
                delete child;
            }
        } else {
            SkinUtil::changeThemeSkin(content, u"SkinProgressBar"_qs, true);
        }
    }
    if (stripeLayer)
        stripeLayer->setStriped(striped);
    invalidateDisplayList();
}

void WFProgressBarSkin::updateDisplayList(double width, double height)
{
    WFBaseSkin::updateDisplayList(width, height);
    // setStriped repaints only when its value changes, so a new size needs this request.
    if (stripeLayer)
        stripeLayer->update();
    update();
}

void WFProgressBarSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The skin paints before its children, so the trough lies below the bar, the stripes and the
    // border.
    SkinPieces::paintOpaqueBackground(*painter, this);
}
