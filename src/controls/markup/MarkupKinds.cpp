/*
 * Sets up the arrow and the annotation controls: their default styles, the properties they accept
 * and their measured sizes. A property arrives as a typed value or as text, and both routes end in
 * the same setter, which stores it on the control and has the skin refreshed. The skins read these
 * properties and styles back by name when they lay out or paint, so the strings here must match
 * theirs.
 */
#include "controls/markup/MarkupKinds.h"

#include "controls/core/ControlFactory.h"
#include "controls/markup/MarkupPictures.h"
#include "controls/markup/MarkupSkins.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SkinUtil.h"

#include <cmath>

// Arrow.

WFArrow::WFArrow(QGraphicsItem* parent)
    : WFBase(parent)
{
    // The skin bends the line by 0.2 of its chord for "concave": in a 100 by 50 box the control
    // point moves from the middle (50, 25) to (60, 5).
    setStyle(u"curvature"_qs, u"concave"_qs);
    // With a head switched on, the skin draws only for "top" or "bottom"; another direction leaves
    // the arrow blank.
    setStyle(u"direction"_qs, u"top"_qs);
    setStyle(u"arrowAlpha"_qs, 1.0);
}

void WFArrow::redraw()
{
    // Without a skin the change is still kept, since the skin reads the heads from the control
    // when it paints.
    if (skin()) {
        skin()->invalidateDisplayList();
        skin()->update();
    }
}

void WFArrow::setLeftArrow(bool value)
{
    boolLeftArrow = value;
    redraw();
}

void WFArrow::setRightArrow(bool value)
{
    boolRightArrow = value;
    redraw();
}

bool WFArrow::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"leftArrow")
        setLeftArrow(propertyBool(value));
    else if (name == u"rightArrow")
        setRightArrow(propertyBool(value));
    else
        return WFBase::acceptAdvancedProperty(name, value);
    return true;
}

void WFArrow::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFBase::setWFAdvancedProperty(name, value, type);
    // Only the exact text "true" turns a head on; other text turns it off.
    if (name == u"leftArrow")
        setLeftArrow(valueText(value) == u"true");
    else if (name == u"rightArrow")
        setRightArrow(valueText(value) == u"true");
}

void WFArrow::styleChanged(const QString& name)
{
    WFBase::styleChanged(name);
    redraw();
}

// Callout.

WFCallout::WFCallout(QGraphicsItem* parent)
    : WFLabelBase(parent)
{
    setPaddings({.left = 10, .right = 10, .top = 10, .bottom = 10});
}

// Fractions of the width are dropped, not rounded: a label 12.6 wide gives 10 + 12.6 + 10 = 32. A
// missing label counts as no width.
QSize WFCallout::naturalSize(const Paddings& padding)
{
    const CustomLabel* label = labelDisplay();
    const double textWidth = label ? label->measuredWidth() : 0;
    return {int(padding.left + textWidth + padding.right), int(padding.top + labelHeight() + padding.bottom)};
}

// Comment.

WFComment::WFComment(QGraphicsItem* parent)
    : WFLabelBase(parent)
{
    setStyle(u"paddingLeft"_qs, 5.0);
    setStyle(u"paddingRight"_qs, 5.0);
    isPaddingReq = false;
}

// A label under 106 high keeps the note at 150; one of 130.5 makes it 175.
void WFComment::updateDisplayList(double width, double height)
{
    // The note grows with its text, from what the label part measures before this pass.
    setNativeSize(120, std::max(150.0, std::floor(labelHeight() + 45)));
    WFLabelBase::updateDisplayList(width, height);
}

// Tool tip.

WFToolTip::WFToolTip(QGraphicsItem* parent)
    : WFLabelBase(parent)
{
    setStyle(u"paddingLeft"_qs, 10.0);
    setStyle(u"paddingRight"_qs, 10.0);
}

void WFToolTip::setTooltipDirection(const QString& value)
{
    // Stored before the skin update, because the skin appends this text to its picture names: "NW"
    // selects "SkinToolTipBorderNW" and "SkinToolTipNW". An empty value leaves the pictures as
    // they are.
    strDirection = value;
    SkinUtil::updateControlSkin(this);
}

bool WFToolTip::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name != u"tooltipDirection")
        return WFLabelBase::acceptAdvancedProperty(name, value);
    setTooltipDirection(propertyText(value));
    return true;
}

void WFToolTip::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFLabelBase::setWFAdvancedProperty(name, value, type);
    if (name == u"tooltipDirection")
        setTooltipDirection(valueText(value));
}

// Curly braces.

void WFCurlyBraceBase::styleChanged(const QString& name)
{
    WFLabelBase::styleChanged(name);
    // The vertical skin writes the side paddings during its own layout; those names don't match
    // here, so this check asks for no further pass.
    if (skin() && (name == u"curlyDirection" || name.startsWith(u"brace")))
        skin()->invalidateDisplayList();
}

WFHCurlyBrace::WFHCurlyBrace(QGraphicsItem* parent)
    : WFCurlyBraceBase(parent)
{
    setStyle(u"curlyDirection"_qs, u"top"_qs);
}

WFVCurlyBrace::WFVCurlyBrace(QGraphicsItem* parent)
    : WFCurlyBraceBase(parent)
{
    // Equal to what the skin sets for "left"; for "right" it swaps the sides.
    setStyle(u"paddingLeft"_qs, 15.0);
    setStyle(u"curlyDirection"_qs, u"left"_qs);
}

namespace {

using ControlKinds::make;
using ControlKinds::makeSkin;

const ControlKind kMarkupKinds[] = {
    {.className = "WFArrow", .create = make<WFArrow>, .skinClass = "WFArrowSkin", .createSkin = makeSkin<WFArrowSkin>},
    {.className = "WFCallout",
        .create = make<WFCallout>,
        .skinClass = "WFCalloutSkin",
        .createSkin = makeSkin<WFCalloutSkin>},
    {.className = "WFComment",
        .create = make<WFComment>,
        .skinClass = "WFCommentSkin",
        .createSkin = makeSkin<WFCommentSkin>},
    {.className = "WFToolTip",
        .create = make<WFToolTip>,
        .skinClass = "WFToolTipSkin",
        .createSkin = makeSkin<WFToolTipSkin>},
    {.className = "WFHCurlyBrace",
        .create = make<WFHCurlyBrace>,
        .skinClass = "WFHCurlyBraceSkin",
        .createSkin = makeSkin<WFHCurlyBraceSkin>},
    {.className = "WFVCurlyBrace",
        .create = make<WFVCurlyBrace>,
        .skinClass = "WFVCurlyBraceSkin",
        .createSkin = makeSkin<WFVCurlyBraceSkin>},
};

} // namespace

namespace MarkupKinds {

void install(ControlFactory& factory)
{
    // Pictures come first, so a control created from these kinds finds its pieces registered.
    MarkupPictures::registerAll(PictureRegistry::instance());
    factory.registerKinds(kMarkupKinds);
}

} // namespace MarkupKinds
