/*
 * Gives each text control its default paddings and styles and works out where its label part goes
 * and how big the control naturally is. Setters store a value and invalidate; commitProperties
 * then turns the label, and updateDisplayList places it by edges or by position. The native size
 * noted in that pass is paddings plus text, and is compared with the real width to decide whether
 * the text must be centred. The kinds differ mainly in how they override naturalSize or the
 * display pass of the shared base.
 */
#include "controls/text/TextKinds.h"

#include "model/vocab/WFConstants.h"
#include "skinning/CustomLabel.h"

#include <QCursor>

#include <cmath>

namespace {

double measuredLabelWidth(const CustomLabel* label)
{
    return label ? label->measuredWidth() : 0;
}

} // namespace

WFLabel::WFLabel(QGraphicsItem* parent)
    : WFLabelBase(parent)
{
    setPaddings({.left = 5, .right = 5, .top = 2, .bottom = 2});
    isPaddingReq = false;
}

void WFLabel::setTextOrientation(const QString& orientation)
{
    // The label part may not exist yet, so the value is stored here and the rotation is left to
    // commitProperties.
    strOrientation = orientation;
    orientationChanged = true;
    invalidateProperties();
}

bool WFLabel::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"maxLines") {
        setMaxLines(propertyInt(value));
        return true;
    }
    if (name == u"textOrientation") {
        setTextOrientation(propertyText(value));
        return true;
    }
    // True tells the caller that the name was taken; names not handled here go on to the base.
    return WFLabelBase::acceptAdvancedProperty(name, value);
}

void WFLabel::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFLabelBase::setWFAdvancedProperty(name, value, type);
    if (name == u"textOrientation")
        setTextOrientation(valueText(value));
}

void WFLabel::commitProperties()
{
    WFLabelBase::commitProperties();
    // The flag stays set while there is no label part, so an early orientation is applied by a
    // later pass that has one.
    if (!orientationChanged || !labelDisplay())
        return;
    orientationChanged = false;
    // Positive angles turn clockwise in Qt, so -90 makes the text run upwards.
    labelDisplay()->setRotation(strOrientation == u"up" ? -90 : strOrientation == u"down" ? 90 : 0);
    invalidateSize();
    invalidateDisplayList();
}

void WFLabel::updateDisplayList(double width, double height)
{
    CustomLabel* label = labelDisplay();
    if (label) {
        const Paddings p = paddings();
        const double w = this->width();
        const double h = this->height();
        const double firstLine = label->textLineWidth();
        const double labelHeight = this->labelHeight();
        if (isTurned()) {
            // A turned label lies along the control's height: its top faces the top padding's side.
            label->setEdges(qQNaN(), qQNaN(), qQNaN(), qQNaN());
            // At h 100 with side paddings of 5 the length is 90. "up" starts at y 95 and runs up
            // to 5; "down" starts at y 5 and runs to 95.
            const double length = isAutoSize() ? label->measuredWidth() : std::max(0.0, h - p.left - p.right);
            label->setWidth(length);
            if (strOrientation == u"up")
                label->setPos(p.top, p.left + length);
            else
                label->setPos(w - p.top, p.left);
            if (isNativeCheckReq())
                setNativeSize(p.top + labelHeight + p.bottom, p.left + firstLine + p.right);
        } else {
            // The turned branch sets an explicit width; it is cleared here before the edges place
            // a horizontal label.
            if (!std::isnan(label->explicitWidth()))
                label->clearExplicitSize();
            label->setLeft(p.left);
            label->setRight(isAutoSize() ? qQNaN() : double(p.right));
            label->setTop(p.top);
            label->setBottom(isAutoSize() ? qQNaN() : double(p.bottom));
            if (isNativeCheckReq())
                setNativeSize(p.left + firstLine + p.right, p.top + labelHeight + p.bottom);
        }
        // A fixed label a little narrower than its text and paddings keeps the text centred.
        const double measured = measuredLabelWidth(label);
        // With a native width of 50, text of 40 and w of 44, both insets become floor(4 / 2) = 2
        // instead of 5. The test measured <= w keeps the inset from going negative.
        if (!isTurned() && !isAutoSize() && nativeWidth() > w && measured <= w) {
            const double inset = std::floor((w - measured) / 2);
            label->setLeft(inset);
            label->setRight(inset);
        }
    }
    WFLabelBase::updateDisplayList(width, height);
}

WFTitle::WFTitle(QGraphicsItem* parent)
    : WFLabelBase(parent)
{
    setStyle(u"fontSize"_qs, 40.0);
    setPaddings({.left = 5, .right = 5, .top = 5, .bottom = 5});
}

WFSubTitle::WFSubTitle(QGraphicsItem* parent)
    : WFLabelBase(parent)
{
    setStyle(u"fontSize"_qs, 24.0);
    setPaddings({.left = 5, .right = 5, .top = 5, .bottom = 5});
}

void WFSubTitle::updateDisplayList(double width, double height)
{
    if (CustomLabel* label = labelDisplay(); label && !isAutoSize()) {
        const Paddings p = paddings();
        // In a box of 100, text of 94 gives 3 on both sides, while text of 60 gives 20 and the
        // paddings of 5 win. Text wider than the box gives 0.
        const double centre = std::max(0.0, std::floor((this->width() - label->measuredWidth()) / 2));
        label->setLeft(std::min<double>(centre, p.left));
        label->setRight(std::min<double>(centre, p.right));
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): the label base would put the label back at the paddings.
        WFBase::updateDisplayList(width, height);
        // This path bypasses the label base's pass, so it records the native size itself.
        if (isNativeCheckReq()) {
            const QSize natural = naturalSize(p);
            setNativeSize(natural.width(), natural.height());
        }
        setAutoSize();
        return;
    }
    WFLabelBase::updateDisplayList(width, height);
}

WFParagraph::WFParagraph(QGraphicsItem* parent)
    : WFLabelBase(parent)
{
    setPaddings({.left = 2, .right = 2, .top = 5, .bottom = 5});
}

QSize WFParagraph::naturalSize(const Paddings& padding)
{
    return {300, int(padding.top + labelHeight() + padding.bottom)};
}

WFLink::WFLink(QGraphicsItem* parent)
    : WFLabelBase(parent)
{
    setPaddings({.left = 5, .right = 5, .top = 5, .bottom = 5});
    setStyle(u"color"_qs, double(0x235683));
    setStyle(u"textDecoration"_qs, u"underline"_qs);
}

QSize WFLink::naturalSize(const Paddings& padding)
{
    const CustomLabel* label = labelDisplay();
    // Without text the link still measures 5 + 5 + 2 = 12 each way, so it does not shrink to
    // nothing.
    if (!label || label->text().isEmpty())
        return {padding.left + padding.right + 2, padding.top + padding.bottom + 2};
    return {
        int(padding.left + label->measuredWidth() + padding.right), int(padding.top + labelHeight() + padding.bottom)};
}

void WFLink::setMode(const QString& current)
{
    WFLabelBase::setMode(current);
    // Changing from preview to another mode removes the item's own cursor again.
    if (current == WFConstants::STR_APP_STATE_PREVIEW)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}
