/*
 * Draws and lays out the skins of images, charts, marks, rules and icons. Where a skin makes its
 * own children, createChildren builds them, declares the named parts and ends with updateSkin,
 * which puts the theme pieces in place. updateDisplayList then sizes, tints and shows or hides
 * what exists, and the paint methods add the lines and fills that no child supplies. The host is
 * looked up by a cast that may give null, so the code that reads it picks a fallback for that
 * case.
 */
#include "controls/media/MediaSkins.h"

#include "base/Numbers.h"
#include "controls/core/SkinPieces.h"
#include "controls/core/WFBase.h"
#include "controls/media/IconGroup.h"
#include "controls/media/IconKinds.h"
#include "controls/media/ImageKinds.h"
#include "controls/media/ImagePart.h"
#include "model/vocab/WFConstants.h"
#include "skinning/ColorUtil.h"
#include "skinning/CustomLabel.h"
#include "skinning/SketchPen.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"

#include <QPainter>

namespace {

constexpr double kFree = SkinUtil::kFree;

/// The icon colour of a skin's host as a colour: the style, the theme's when the style is not valid.
QColor iconColour(const UIComponent* skin)
{
    const BGValues values = SkinUtil::getBGValues(skin);
    return ColorUtil::toQColor(values.iconColor);
}

/// The "Select an icon" box: a 2-unit outline in the icon colour.
class PlaceholderBox : public UIComponent {
public:
    explicit PlaceholderBox(QGraphicsItem* parent = nullptr)
        : UIComponent(parent)
    {
        // Each class here that overrides paint sets this in its constructor; the icon skins draw
        // through children and leave it alone.
        setHasContents(true);
    }
    // Black only until WFIconLabelSkin's layout pass writes the icon colour here and asks for a
    // repaint.
    QColor outline = Qt::black;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        // The path is inset by half the stroke so the outline stays inside the box: at 48 by 48 it
        // runs from 1 to 47, and the stroke reaches 0 and 48.
        SketchPen(outline, 2).drawRect(*painter, QRectF(1, 1, width() - 2, height() - 2));
    }
};

} // namespace

// Image.

WFImageSkin::WFImageSkin(QGraphicsItem* parent)
    : WFSimpleControlBaseSkin(parent)
{
    setHasContents(true);
}

void WFImageSkin::createChildren()
{
    picture = new ImagePart(this);
    declarePart(u"image"_qs, picture);
    updateSkin();
}

// Hands the current border to applySkin and keeps what comes back, so the pointer follows a
// replaced piece. The image part and the "not found" label are untouched by a rebuild.
void WFImageSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    border = SkinUtil::applySkin(this, border, u"SkinNormalBorder"_qs, 0);
    invalidateDisplayList();
}

void WFImageSkin::updateDisplayList(double width, double height)
{
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    auto* host = dynamic_cast<WFImageBase*>(hostComponent());
    const bool missing = host && host->isImageMissing();
    // The label is made at the first failed load and then reused. Its QPointer turns null if the
    // label is destroyed, so a later pass can make a new one.
    if (missing && !notFound) {
        notFound = new CustomLabel(this);
        notFound->setTouchable(false);
        notFound->setLabel(u"Image not found"_qs, u"Image not found"_qs);
        notFound->setStyle(u"textAlign"_qs, u"center"_qs);
        // A frame narrower than the words breaks them onto more lines rather than cutting them off.
        notFound->setLineBreak(CustomLabel::LineBreak::ToFit);
        notFound->setTop(5);
        notFound->setLeft(0);
    }
    // Also runs for a label left from an earlier failure, which hides it once the image is no
    // longer missing.
    if (notFound) {
        notFound->setVisible(missing);
        notFound->setWidth(width);
    }
    // The bitmap and the border exclude each other, and the source alone decides. Without a host
    // there is no source, so the border shows.
    const bool shown = host && !host->source().isNull();
    if (picture)
        picture->setVisible(shown);
    if (border)
        border->setVisible(!shown);
    // The fill and the crossed lines come from paint, which reads the same host state, so they
    // must be redrawn with the children.
    update();
}

void WFImageSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    auto* host = dynamic_cast<WFImageBase*>(hostComponent());
    if (!host || !host->source().isNull())
        return;
    const double w = width();
    const double h = height();
    const BGValues values = SkinUtil::getBGValues(this);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A missing image gets no fill, only the crossed lines behind its message.
    if (!host->isImageMissing()) {
        // The style value is halved: a cornerRadius of 10 rounds by 5, and an unset or non-finite
        // one gives square corners.
        const double radius = Numbers::finite(styleNumber(u"cornerRadius"_qs, 0), 0) / 2;
        painter->setPen(Qt::NoPen);
        painter->setBrush(ColorUtil::toQColor(values.backgroundColor));
        painter->drawRoundedRect(QRectF(0, 0, w, h), radius, radius);
    }
    // Both lines stop 2 units short of the corners. At 100 by 60 they run from (2, 2) to (98, 58)
    // and from (98, 2) to (2, 58).
    SketchPen pen(ColorUtil::toQColor(values.borderColor, values.borderAlpha), 2);
    pen.drawLine(*painter, QPointF(2, 2), QPointF(w - 2, h - 2));
    pen.drawLine(*painter, QPointF(w - 2, 2), QPointF(2, h - 2));
    painter->restore();
}

// Charts and the red cross.

WFStretchedPieceSkin::WFStretchedPieceSkin(const QString& pieceName, bool byChartType, QGraphicsItem* parent)
    : WFPictureSkin(parent)
    , strPiece(pieceName)
    , boolByChartType(byChartType)
{
}

void WFStretchedPieceSkin::updateSkin()
{
    WFPictureSkin::updateSkin();
    // A fixed piece depends on nothing in the host, so this branch comes before the cast to a
    // chart.
    if (!boolByChartType) {
        piece = SkinUtil::applySkin(this, piece, strPiece, 0);
        return;
    }
    auto* host = dynamic_cast<WFChartBase*>(hostComponent());
    if (!host)
        return;
    // An empty type removes the piece; otherwise the drawing of the previous type would stay on
    // screen.
    if (host->chartType().isEmpty()) {
        SkinPieces::drop(piece);
        return;
    }
    // The type is appended without a separator, so its text must match the end of a theme piece's
    // name exactly.
    piece = SkinUtil::applySkin(this, piece, strPiece + host->chartType(), 0);
}

// Scratch-out.

void WFScratchOutSkin::updateSkin()
{
    WFPictureSkin::updateSkin();
    // Every call fetches a new picture, so the old one goes first or the marks would pile up.
    // Edges of 0 stretch the new one over the control, and index 0 keeps it below the other
    // children. The fresh picture has no tint yet; the layout pass requested at the end applies
    // it.
    SkinPieces::drop(piece);
    piece = SkinUtil::getIcon(u"wf_scratch"_qs);
    piece->setEdges(0, 0, 0, 0);
    addChildAt(piece, 0);
    invalidateDisplayList();
}

void WFScratchOutSkin::updateDisplayList(double width, double height)
{
    WFPictureSkin::updateDisplayList(width, height);
    if (piece)
        piece->setColorTransform(ColorUtil::colorTransform(
            getStyle(u"scratchColor"_qs), Numbers::finite(styleNumber(u"scratchAlpha"_qs, 1), 1)));
}

// Hot spot and vertical rule.

WFHotSpotSkin::WFHotSpotSkin(QGraphicsItem* parent)
    : WFSimpleControlBaseSkin(parent)
{
    setHasContents(true);
}

void WFHotSpotSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    auto* host = dynamic_cast<WFBase*>(hostComponent());
    // Only a host known to be in preview hides the spot; without a WFBase host it is still
    // painted.
    if (host && host->mode() == WFConstants::STR_APP_STATE_PREVIEW)
        return;
    painter->fillRect(QRectF(0, 0, width(), height()), QColor(0xFF, 0, 0, 128));
}

WFRuleSkin::WFRuleSkin(bool across, QGraphicsItem* parent)
    : WFSimpleControlBaseSkin(parent)
    , boolAcross(across)
{
    setHasContents(true);
}

void WFRuleSkin::updateDisplayList(double width, double height)
{
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    // The line's ends are worked out from the size inside paint, so a resize needs a repaint.
    update();
}

void WFRuleSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const BGValues values = SkinUtil::getBGValues(this);
    painter->setRenderHint(QPainter::Antialiasing);
    SketchPen pen(ColorUtil::toQColor(values.borderColor, values.borderAlpha), 1.5);
    // The line is centred and stops 1 unit before each end. In a 100 by 20 control it runs from
    // (1, 10) to (99, 10) across, or from (50, 1) to (50, 19) down.
    if (boolAcross)
        pen.drawLine(*painter, QPointF(1, height() / 2), QPointF(width() - 1, height() / 2));
    else
        pen.drawLine(*painter, QPointF(width() / 2, 1), QPointF(width() / 2, height() - 1));
}

// Icons.

WFIconSkin::WFIconSkin(QGraphicsItem* parent)
    : WFSimpleControlBaseSkin(parent)
{
}

void WFIconSkin::createChildren()
{
    // Made before the icon group, so the frame is stacked under the icon. The holder stays while
    // updateSkin replaces the picture in it, which keeps that order.
    borderHolder = new UIComponent(this);
    borderHolder->setTouchable(false);
    group = new IconGroup(this);
    declarePart(u"iconGroup"_qs, group);
    updateSkin();
}

void WFIconSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    SkinPieces::drop(borderPiece);
    auto* host = dynamic_cast<WFIconBase*>(hostComponent());
    // Either reason is enough: a square borderStyle frames even a control with an icon, while the
    // host's border check counts only as long as it has no icon.
    const bool framed
        = styleText(u"borderStyle"_qs) == u"square" || (host && host->isBorderCheck() && host->hasNoIcon());
    if (framed && borderHolder) {
        borderPiece = SkinUtil::getIcon(u"wf_border"_qs);
        borderHolder->addChild(borderPiece);
    }
    invalidateDisplayList();
}

void WFIconSkin::updateDisplayList(double width, double height)
{
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    const QColor colour = iconColour(this);
    if (group)
        group->setTint(colour);
    if (borderHolder)
        borderHolder->setSize(width, height);
    if (borderPiece) {
        // The mask strips the alpha byte, leaving the plain RGB number the transform is built
        // from: 0xFF3366CC becomes 0x3366CC.
        borderPiece->setColorTransform(ColorUtil::colorTransform(double(colour.rgb() & 0xFFFFFF)));
        borderPiece->setPos(0, 0);
        borderPiece->setSize(width, height);
    }
}

void WFHelpIconSkin::createChildren()
{
    auto* group = new IconGroup(this);
    group->setTouchable(false);
    // A default QColor is invalid, which here stands for no tint. This class has no layout pass of
    // its own that would set another.
    group->setTint(QColor());
    declarePart(u"iconGroup"_qs, group);
    updateSkin();
}

void WFIconLabelSkin::createChildren()
{
    auto* placeholder = new PlaceholderBox(this);
    box = placeholder;
    // A child of the box rather than of the skin, so hiding the box hides its words too.
    caption = new CustomLabel(box);
    caption->setLabel(u"Select an icon"_qs, u"Select an icon"_qs);
    caption->setStyle(u"textAlign"_qs, u"center"_qs);
    caption->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
    caption->setEdges(0, 0, 0, 0);
    group = new IconGroup(this);
    label = new CustomLabel(this);
    label->setMaxDisplayedLines(1);
    declarePart(u"border"_qs, box);
    declarePart(u"labelInfo"_qs, caption);
    declarePart(u"iconGroup"_qs, group);
    declarePart(u"labelDisplay"_qs, label);
    updateSkin();
}

void WFIconLabelSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    if (caption)
        caption->setTouchable(false);
    invalidateDisplayList();
}

void WFIconLabelSkin::updateDisplayList(double width, double height)
{
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    const QColor colour = iconColour(this);
    if (group)
        group->setTint(colour);
    // The box is held as a plain UIComponent because its class is local to this file; the cast
    // gives access to the outline.
    if (auto* placeholder = dynamic_cast<PlaceholderBox*>(box.data())) {
        placeholder->outline = colour;
        placeholder->update();
    }
    if (caption)
        caption->setStyle(u"fontSize"_qs, 10.0);
    auto* host = dynamic_cast<WFIconBase*>(hostComponent());
    const bool empty = host && host->isBorderCheck() && host->hasNoIcon();
    if (box) {
        // With an icon present, or no border check, the box shrinks to 0 and is hidden. Otherwise
        // it is 48 by 48, so a control 30 wide leaves it out.
        box->setSize(empty ? 48 : 0, empty ? 48 : 0);
        // A control narrower than the placeholder or its icon leaves them out rather than show them past its
        // sides.
        if (empty)
            SkinUtil::showWhereItFits(box, width, height);
        else
            box->hide();
    }
    if (caption)
        caption->setSize(empty ? 48 : 0, empty ? 48 : 0);
    SkinUtil::showWhereItFits(group, width, height);
}

// Removing every child also forgets the pictures held by pointer.

void WFImageSkin::removeAllItems()
{
    // These two are raw pointers and must be cleared by hand, or the next updateSkin would pass
    // applySkin a border that is no longer a child. The label is a QPointer and clears itself when
    // destroyed.
    WFSimpleControlBaseSkin::removeAllItems();
    picture = nullptr;
    border = nullptr;
}

void WFIconSkin::removeAllItems()
{
    WFSimpleControlBaseSkin::removeAllItems();
    // The holder and the group are QPointers, but this one is raw, and updateSkin starts by
    // dropping whatever it points to.
    borderPiece = nullptr;
}
