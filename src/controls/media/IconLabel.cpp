/*
 * Lays out an icon and a line of text side by side or one above the other and makes the control's
 * height follow them. Text changes wait for commitProperties, which formats the label and asks for
 * a new layout. The layout pass clears the old rules, sets new ones for the position, works out a
 * natural size, and then writes the height into the transform before autosizing. In edit mode one
 * listener on the control serves both text and icon by testing where the double tap landed.
 */
#include "controls/media/IconGroup.h"
#include "controls/media/IconKinds.h"

#include "base/Numbers.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/CustomLabel.h"
#include "skinning/LabelEditorHook.h"
#include "skinning/SkinUtil.h"
#include "skinning/WikiTextHook.h"
#include "toolkit/UIScene.h"

#include <cmath>

namespace {

// Space at the outer edges and between picture and text; the 10 added to the natural sizes below
// is two of these.
constexpr double kGap = 5;
constexpr double kCaptionSize = 10;

// NaN stands for "no rule". Without this reset, a rule from the previous position, such as a left
// edge, would still act after a change to "top".
void clearRules(LayoutItem* item)
{
    if (!item)
        return;
    item->setEdges(qQNaN(), qQNaN(), qQNaN(), qQNaN());
    item->setHorizontalCenter(qQNaN());
    item->setVerticalCenter(qQNaN());
}

} // namespace

WFIconLabel::WFIconLabel(QGraphicsItem* parent)
    : WFIconBase(parent)
{
    setIsNativeCheckReq(true);
    setMouseChildren(false);
}

void WFIconLabel::setData(const QList<XmlNode>& data)
{
    WFIconBase::setData(data);
    setLabel(dataLabel(data));
}

void WFIconLabel::setLabel(const QString& text)
{
    strLabel = text;
    labelChanged = true;
    invalidateProperties();
}

QString WFIconLabel::getWFProperty(const QString& name) const
{
    if (name == u"label")
        return strLabel;
    return WFIconBase::getWFProperty(name);
}

void WFIconLabel::setWFProperty(const QString& name, const QVariant& value)
{
    WFIconBase::setWFProperty(name, value);
    if (name == u"label")
        setLabel(valueText(value));
}

void WFIconLabel::commitProperties()
{
    WFIconBase::commitProperties();
    // The flag stays raised while there is no text part, so a label set before the skin exists is
    // shown once the part arrives.
    if (!labelChanged || !labelDisplay)
        return;
    labelChanged = false;
    const WikiTextHook::FormattedText shown = WikiTextHook::format(strLabel);
    labelDisplay->setLabel(strLabel, shown.text, shown.ranges);
    invalidateSize();
    invalidateDisplayList();
}

void WFIconLabel::styleChanged(const QString& name)
{
    WFIconBase::styleChanged(name);
    if (SkinUtil::isTextStyleChange(name)) {
        SkinUtil::setTextStyle(name, getStyle(name), labelDisplay);
        SkinUtil::setTextStyle(name, getStyle(name), labelInfo);
        // The text style just applied may have been the control's font size, so the caption's
        // fixed size is put back after it.
        if (labelInfo)
            labelInfo->setStyle(u"fontSize"_qs, kCaptionSize);
    }
    if (name == u"iconPosition")
        invalidateDisplayList();
}

void WFIconLabel::partAdded(const QString& name, QGraphicsItem* part)
{
    WFIconBase::partAdded(name, part);
    auto* component = dynamic_cast<UIComponent*>(part);
    if (name == u"labelDisplay") {
        labelDisplay = qobject_cast<CustomLabel*>(component);
        if (!labelDisplay)
            return;
        SkinUtil::updateTextStyles(labelDisplay, this);
        connect(labelDisplay, &CustomLabel::updateComplete, this,
            [this] { dispatchEvent(UIEvent(WFControlEventConstants::EVENT_TEXT_UPDATED, true)); });
        // A new part starts without the text, so the stored label is marked as changed to be
        // formatted again for it.
        labelChanged = true;
        invalidateProperties();
    } else if (name == u"labelInfo") {
        labelInfo = qobject_cast<CustomLabel*>(component);
        if (labelInfo) {
            SkinUtil::updateTextStyles(labelInfo, this);
            labelInfo->setStyle(u"fontSize"_qs, kCaptionSize);
        }
    } else if (name == u"border") {
        border = component;
    }
}

void WFIconLabel::partRemoved(const QString& name, QGraphicsItem* part)
{
    if (name == u"labelDisplay")
        labelDisplay = nullptr;
    else if (name == u"labelInfo")
        labelInfo = nullptr;
    else if (name == u"border")
        border = nullptr;
    WFIconBase::partRemoved(name, part);
}

// The fallback here is 48, not the 16 the base class passes, so layout uses this value rather than
// iconWidth().
int WFIconLabel::drawnSize() const
{
    return iconSize().isEmpty() ? 48 : SkinUtil::getIconSize(iconSize(), 48);
}

void WFIconLabel::updateDisplayList(double width, double height)
{
    WFIconBase::updateDisplayList(width, height);
    const int s = drawnSize();
    // The icon is measured as it is drawn: s by s, or the 48 by 48 box that stands in for a missing icon.
    const double extent = isBorderCheck() && hasNoIcon() ? 48 : s;
    IconGroup* box = iconGroup();
    if (box && source()) {
        box->setSize(s, s);
        box->setPictureRect(QRectF(0, 0, s, s));
    }
    clearRules(labelDisplay);
    clearRules(box);
    clearRules(border);
    const double labelW = labelDisplay ? labelDisplay->preferredWidth() : 0;
    const double labelH = labelDisplay ? labelDisplay->preferredHeight() : 0;
    // The group's width counts only when it has a picture to show; the box was given its size just
    // above.
    const double pictureW = box && source() ? box->width() : 0;
    const QString pos = styleText(u"iconPosition"_qs);
    double naturalW = 0;
    double naturalH = 0;
    // Gives the icon group and the placeholder border the same rules, so either stands in the same
    // spot; a missing part is skipped.
    auto place = [&](auto apply) {
        for (UIComponent* item : {static_cast<UIComponent*>(box), border.data()}) {
            if (item)
                apply(item);
        }
    };
    if (pos == u"top" || pos == u"bottom") {
        if (labelDisplay) {
            labelDisplay->setLeft(kGap);
            // When autosized, the right edge stays free so that the label can take the width of
            // its text; otherwise it is held between both sides.
            labelDisplay->setRight(isAutoSize() ? qQNaN() : kGap);
            labelDisplay->setStyle(u"textAlign"_qs, u"center"_qs);
            if (pos == u"top")
                labelDisplay->setBottom(kGap);
            else
                labelDisplay->setTop(kGap);
        }
        place([&](UIComponent* item) {
            item->setHorizontalCenter(0);
            if (pos == u"top")
                item->setTop(0);
            else
                item->setBottom(0);
        });
        // A 60 by 14 label with a 48 icon gives 60 + 10 = 70 wide and 14 + 48 + 10 = 72 high.
        naturalW = std::max(labelW, extent) + 10;
        naturalH = labelH + extent + 10;
    } else if (pos == u"left" || pos == u"right") {
        // The text starts after the picture and a gap, 32 + 5 = 37 for a 32 icon. Without a
        // picture it is 53, the 48 wide placeholder and the gap.
        const double beside = source() ? pictureW + kGap : 53;
        if (labelDisplay) {
            labelDisplay->setVerticalCenter(0);
            labelDisplay->setStyle(u"textAlign"_qs, u"left"_qs);
            labelDisplay->setLeft(pos == u"left" ? beside : kGap);
            labelDisplay->setRight(pos == u"left" ? kGap : beside);
        }
        place([&](UIComponent* item) {
            item->setVerticalCenter(0);
            if (pos == u"left")
                item->setLeft(0);
            else
                item->setRight(0);
        });
        // A 60 by 14 label beside a 32 icon gives 60 + 32 + 10 = 102 wide and 32 + 5 = 37 high.
        naturalW = labelW + extent + 10;
        naturalH = std::max(labelH, extent) + 5;
    } else {
        // An unknown or empty position keeps the natural size found before.
        naturalW = nativeWidth();
        naturalH = nativeHeight();
    }
    setNativeSize(naturalW, naturalH);
    // A natural height of zero never collapses the control. A changed height is set, pinned and
    // announced; if only the transform's minimum is out of date, it is corrected without an event.
    if (nativeHeight() > 0 && nativeHeight() != this->height()) {
        setHeight(nativeHeight());
        pinHeight(nativeHeight());
        dispatchEvent(UIEvent(WFControlEventConstants::EVENT_AUTO_SIZE_UPDATED, true, true));
    } else if (nativeHeight() > 0 && !xmlTransform.isEmpty()
        && xmlTransform.first().attribute(u"minheight") != Numbers::format(nativeHeight())) {
        pinHeight(nativeHeight());
    }
    // Comes last because the natural size has to be set before autosizing.
    setAutoSize();
}

void WFIconLabel::pinHeight(double height)
{
    if (xmlTransform.isEmpty())
        return;
    XmlNode transform = xmlTransform.first();
    const QString h = Numbers::format(height);
    // The width attributes are left alone, so the width can still be changed by hand or by
    // autosizing.
    for (const char16_t* name : {u"height", u"minheight", u"maxheight"})
        transform.setAttribute(QString::fromUtf16(name), h);
}

void WFIconLabel::addEditEvents()
{
    WFIconBase::addEditEvents();
    // The parts take no touches of their own, so the control hears the double tap and asks where it landed.
    doubleTapListener = addEventListener(
        QString::fromLatin1(PointerEvents::DOUBLE_CLICK), [this](UIEvent& event) { onDoubleTap(event); });
}

void WFIconLabel::onDoubleTap(const UIEvent& event)
{
    const QPointF stage(event.field(u"stageX"_qs).toDouble(), event.field(u"stageY"_qs).toDouble());
    // The point is mapped into the part's own coordinates, so a turned icon group is tested by its
    // turned shape. Hidden parts do not count.
    const auto under = [&stage](const UIComponent* part) {
        return part && part->isVisible()
            && QRectF(0, 0, part->width(), part->height()).contains(part->mapFromScene(stage));
    };
    // The text is tested first, so where it overlaps the icon a double tap edits the label.
    if (under(labelDisplay)) {
        LabelEditorHook::Request request;
        request.control = this;
        request.label = labelDisplay;
        request.property = u"label"_qs;
        request.width = labelDisplay->width();
        LabelEditorHook::open(request);
    } else if (under(iconGroup()) || under(border)) {
        doubleClickIcon();
    }
}

void WFIconLabel::removeEditEvents()
{
    WFIconBase::removeEditEvents();
    if (doubleTapListener)
        removeEventListener(doubleTapListener);
    doubleTapListener = 0;
    // Leaving edit mode also closes a label editor that is open for this control.
    LabelEditorHook::close(this);
}
