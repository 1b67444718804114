/*
 * Draws the shape, the stamp and the modal screen. A skin's updateSkin() turns the host's type
 * into picture names and swaps the pieces, while updateDisplayList() places icon and label and
 * tints the pieces with the current colours. The dotted box and the veil have no picture and are
 * painted directly. Host properties are read afresh on each update, so the shape skin itself
 * remembers only its parts and whether it is dotted.
 */
#include "controls/forms/ShapeSkins.h"

#include "base/Numbers.h"
#include "controls/core/IconPart.h"
#include "controls/core/SkinPieces.h"
#include "controls/forms/ShapeKinds.h"
#include "skinning/ColorUtil.h"
#include "skinning/SketchPen.h"
#include "skinning/ThemePiece.h"

#include <QPainter>

namespace {

struct ShapeWord {
    const char* type;
    const char* word;
};

constexpr ShapeWord kShapeWords[] = {
    {.type = "rectangle", .word = "Rectangle"},
    {.type = "circle", .word = "Circle"},
    {.type = "roundedRectangle", .word = "RoundedRectangle"},
    {.type = "diamond", .word = "Diamond"},
    {.type = "star", .word = "Star"},
    {.type = "parallelogram", .word = "Parallelogram"},
    {.type = "triangle", .word = "Triangle"},
};

// The match is exact and case-sensitive. An unlisted type gives an empty string, which
// updateSkin() takes as the sign to drop both pieces; "dottedRect" goes that way too and is left
// to paint().
QString shapeWord(const QString& type)
{
    for (const ShapeWord& entry : kShapeWords) {
        if (type == QLatin1String(entry.type))
            return QString::fromLatin1(entry.word);
    }
    return {};
}

} // namespace

// Shape.

WFShapeSkin::WFShapeSkin(QGraphicsItem* parent)
    : WFOutlinedLabelSkin(parent)
{
    setHasContents(true);
}

void WFShapeSkin::createChildren()
{
    WFOutlinedLabelSkin::createChildren();
    if (CustomLabel* label = labelDisplay()) {
        label->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
        // Pinned to top and bottom, the label spans the full height, so that its middle alignment
        // centres the text in the shape.
        label->setTop(0);
        label->setBottom(0);
    }
    updateSkin();
}

void WFShapeSkin::updateSkin()
{
    WFOutlinedLabelSkin::updateSkin();
    auto* host = dynamic_cast<WFShape*>(hostComponent());
    if (!host)
        return;
    const QString word = shapeWord(host->shapeType());
    dotted = host->shapeType() == u"dottedRect";
    if (word.isEmpty()) {
        SkinPieces::drop(border);
        SkinPieces::drop(fill);
    } else {
        // The word completes the names under which the pieces are registered: "roundedRectangle"
        // gives "SkinRoundedRectangleBorder" and "SkinRoundedRectangleFill".
        border = SkinUtil::applySkin(this, border, u"Skin"_qs + word + u"Border"_qs, 0);
        fill = SkinUtil::applySkin(this, fill, u"Skin"_qs + word + u"Fill"_qs, 0);
    }
    updateIcon();
    update();
    invalidateDisplayList();
}

void WFShapeSkin::updateIcon()
{
    auto* host = dynamic_cast<WFShape*>(hostComponent());
    // The text "null" counts as no icon, just like an empty name.
    if (!host || host->icon().isEmpty() || host->icon() == u"null") {
        // Deleting the part also clears the QPointer, so iconSkin() returns null from here on and
        // the host stops reserving room for the icon.
        if (icon)
            delete icon.data();
        invalidateDisplayList();
        return;
    }
    // An existing part is reused; only its colour, name and size are set again.
    if (!icon) {
        icon = new IconPart(this);
        icon->setTouchable(false);
    }
    icon->setStyle(u"iconColor"_qs, host->getWFAdvancedProperty(u"iconColor"_qs));
    icon->setIcon(host->icon());
    icon->setIconSize(host->iconSize());
    icon->setVerticalCenter(-1);
    invalidateDisplayList();
}

void WFShapeSkin::updateDisplayList(double width, double height)
{
    const BGValues values = SkinUtil::getBGValues(this);
    auto* host = dynamic_cast<WFShape*>(hostComponent());
    const double paddingLeft = host ? host->paddings().left : 0;
    const double paddingRight = host ? host->paddings().right : 0;
    double iconSpace = 0;
    if (icon) {
        // White on dark fills, black on light ones.
        icon->setStyle(u"iconColor"_qs, double(ColorUtil::getLabelColorBasedOnBackground(values.backgroundColor)));
        icon->setLeft(5);
        // An icon 16 wide starts at 5 and ends at 21. With a left padding of 5 the label then
        // starts at 5 + 21 = 26, which matches the width the host adds for the icon.
        iconSpace = icon->width() + 5;
    }
    if (CustomLabel* label = labelDisplay()) {
        label->setLeft(paddingLeft + iconSpace);
        // Auto-sized, the label keeps the width of its text, so that the size it gives never wraps it.
        label->setRight(host && host->isAutoSize() ? SkinUtil::kFree : paddingRight);
        label->setStyle(u"textAlign"_qs, getStyle(u"textAlign"_qs));
    }
    if (fill) {
        fill->setColorTransform(ColorUtil::colorTransform(double(values.backgroundColor), values.backgroundAlpha));
    }
    if (border) {
        border->setColorTransform(ColorUtil::colorTransform(double(values.borderColor), values.borderAlpha));
    }
    WFOutlinedLabelSkin::updateDisplayList(width, height);
    update();
}

void WFShapeSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The box is inset by 2 on each side, so a control under 4 in either direction would give it a
    // negative size.
    if (!dotted || width() < 4 || height() < 4)
        return;
    const BGValues values = SkinUtil::getBGValues(this);
    const QRectF box(2, 2, width() - 4, height() - 4);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const double corner = Numbers::finite(values.cornerRadius, 0);
    painter->setPen(Qt::NoPen);
    painter->setBrush(ColorUtil::toQColor(values.backgroundColor, values.backgroundAlpha));
    painter->drawRoundedRect(box, corner, corner);
    // Dashes of 5 on and 5 off, in pen widths of 2.
    QPen dashes(ColorUtil::toQColor(values.borderColor, values.borderAlpha), 2);
    dashes.setDashPattern({2.5, 2.5});
    painter->setPen(dashes);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(box, 10, 10);
    painter->restore();
}

// Stamp.

void WFStampSkin::updateSkin()
{
    WFPictureSkin::updateSkin();
    auto* host = dynamic_cast<WFStamp*>(hostComponent());
    if (!host)
        return;
    // The previous stamp has to go before `piece` is overwritten, or it would stay on as a child
    // under the new one. The type "draft" picks the picture "wf_stamp_draft", and index 0 puts it
    // before the skin's other children.
    SkinPieces::drop(piece);
    piece = SkinUtil::getSkinDefinitionClass(u"wf_stamp_"_qs + host->stampType());
    addChildAt(piece, 0);
    invalidateDisplayList();
}

// Modal screen and horizontal rule.

WFModalScreenSkin::WFModalScreenSkin(QGraphicsItem* parent)
    : WFSimpleControlBaseSkin(parent)
{
    setHasContents(true);
}

void WFModalScreenSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // 0.7 x 255 is 178.5, rounded to 179, so roughly 30 percent of what lies beneath still shows
    // through.
    painter->fillRect(QRectF(0, 0, width(), height()), QColor(0xCC, 0xCC, 0xCC, qRound(0.7 * 255)));
}
