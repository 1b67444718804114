/*
 * Keeps the label text apart from the part that shows it. Setters store the text and mark it
 * changed, commitProperties pushes it into the part once there is one, and updateDisplayList turns
 * the part's measured text into the natural size. After a push, the part's next updateComplete
 * sends a single text-updated event. In-place editing is handed to LabelEditorHook with a request
 * built from the current state.
 */
#include "controls/core/WFLabelBase.h"

#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/CustomLabel.h"
#include "skinning/LabelEditorHook.h"
#include "skinning/SkinUtil.h"
#include "skinning/WikiTextHook.h"
#include "toolkit/UIScene.h"

#include <cmath>

WFLabelBase::WFLabelBase(QGraphicsItem* parent)
    : WFBase(parent)
{
    setIsNativeCheckReq(true);
}

void WFLabelBase::setLabel(const QString& text)
{
    strLabel = text;
    labelChanged = true;
    invalidateProperties();
}

void WFLabelBase::setData(const QList<XmlNode>& value)
{
    WFBase::setData(value);
    setLabel(dataLabel(value));
}

QString WFLabelBase::getWFProperty(const QString& name) const
{
    return name == u"label" ? strLabel : WFBase::getWFProperty(name);
}

void WFLabelBase::setWFProperty(const QString& name, const QVariant& value)
{
    WFBase::setWFProperty(name, value);
    if (name == u"label")
        setLabel(valueText(value));
}

WFLabelBase::Paddings WFLabelBase::paddings() const
{
    // Fractions are cut off, so 4.7 gives 4. NaN and infinity become 0, because converting them to
    // int is undefined.
    const auto read = [this](const QString& name) {
        const double value = styleNumber(name, 0);
        return std::isfinite(value) ? int(value) : 0;
    };
    return {read(u"paddingLeft"_qs), read(u"paddingRight"_qs), read(u"paddingTop"_qs), read(u"paddingBottom"_qs)};
}

void WFLabelBase::setPaddings(const Paddings& padding)
{
    setStyle(u"paddingLeft"_qs, padding.left);
    setStyle(u"paddingRight"_qs, padding.right);
    setStyle(u"paddingTop"_qs, padding.top);
    setStyle(u"paddingBottom"_qs, padding.bottom);
}

QString WFLabelBase::getCurrentSkinState() const
{
    return isControlEnabled() ? u"normal"_qs : u"disabled"_qs;
}

void WFLabelBase::partAdded(const QString& name, QGraphicsItem* part)
{
    WFBase::partAdded(name, part);
    if (name != u"labelDisplay")
        return;
    // QGraphicsItem is not a QObject, so the cast goes through UIComponent first. A part of
    // another type leaves labelPart null, and the label then stays pending.
    labelPart = qobject_cast<CustomLabel*>(dynamic_cast<UIComponent*>(part));
    if (!labelPart)
        return;
    SkinUtil::updateTextStyles(labelPart, this);
    // The part also completes passes that no text change caused; announcePending lets through just
    // the first one after a push.
    connect(labelPart, &CustomLabel::updateComplete, this, [this] {
        if (!announcePending)
            return;
        announcePending = false;
        dispatchEvent(UIEvent(WFControlEventConstants::EVENT_TEXT_UPDATED, true));
    });
    // Marks the label again even if it was committed before, since a new part has not received the
    // text yet.
    labelChanged = true;
    invalidateProperties();
}

void WFLabelBase::partRemoved(const QString& name, QGraphicsItem* part)
{
    if (name == u"labelDisplay" && labelPart)
        disconnect(labelPart, nullptr, this, nullptr);
    WFBase::partRemoved(name, part);
}

void WFLabelBase::styleChanged(const QString& name)
{
    WFBase::styleChanged(name);
    if (labelPart)
        SkinUtil::setTextStyle(name, getStyle(name), labelPart);
    if (name.startsWith(u"padding")) {
        invalidateSize();
        invalidateDisplayList();
    }
}

void WFLabelBase::commitProperties()
{
    WFBase::commitProperties();
    // Without a part the flag stays set, so the text is not lost but waits for partAdded to start
    // another pass.
    if (!labelChanged || !labelPart)
        return;
    labelChanged = false;
    const WikiTextHook::FormattedText shown = WikiTextHook::format(strLabel);
    labelPart->setLabel(strLabel, shown.text, shown.ranges);
    announcePending = true;
    // The text change operation waits for the next pass of the part, also for an unchanged text.
    labelPart->invalidateDisplayList();
    invalidateSize();
    invalidateDisplayList();
}

double WFLabelBase::labelHeight() const
{
    if (!labelPart)
        return 0;
    // An explicit height of NaN means that none was set.
    return std::isnan(labelPart->explicitHeight()) ? labelPart->measuredHeight() : labelPart->explicitHeight();
}

QSize WFLabelBase::naturalSize(const Paddings& padding)
{
    // With no text the box is the paddings plus 2 pixels each way: paddings of 4, 4, 2 and 2 give
    // 10 x 6.
    if (!labelPart || labelPart->text().isEmpty())
        return {padding.left + padding.right + 2, padding.top + padding.bottom + 2};
    return {int(padding.left + labelPart->textLineWidth() + padding.right),
        int(padding.top + labelHeight() + padding.bottom)};
}

void WFLabelBase::updateDisplayList(double width, double height)
{
    const Paddings padding = paddings();
    if (isPaddingReq && labelPart) {
        labelPart->setLeft(padding.left);
        // NaN clears the right anchor, so under autosize the text is not squeezed into the present
        // width. With autosize off the part is held on both sides.
        labelPart->setRight(isAutoSize() ? qQNaN() : double(padding.right));
    }
    // This must come before setAutoSize below, which works from the natural size stored here.
    if (isNativeCheckReq() && isPaddingReq) {
        const QSize natural = naturalSize(padding);
        setNativeSize(natural.width(), natural.height());
    }
    WFBase::updateDisplayList(width, height);
    setAutoSize();
}

bool WFLabelBase::editsSingleLine() const
{
    return labelPart && labelPart->maxDisplayedLines() == 1;
}

void WFLabelBase::addEditEvents()
{
    listenForEditTaps([this](UIEvent&) {
        // The isTextEdit check keeps a further tap from opening a second editor on the same label.
        if (!isTextEdit() && labelPart)
            startEditText();
    });
}

void WFLabelBase::removeEditEvents()
{
    stopEditTaps();
}

void WFLabelBase::startEditText(int)
{
    if (!labelPart)
        return;
    LabelEditorHook::Request request;
    request.control = this;
    request.label = labelPart;
    request.property = editorProperty;
    request.singleLine = editsSingleLine();
    // A single-line label under autosize gives the editor the width of its text line; otherwise
    // the editor takes the part's full width.
    request.width = request.singleLine && isAutoSize() ? labelPart->textLineWidth() : labelPart->width();
    request.rowIndex = listIndex;
    request.columnIndex = columnIndex;
    request.columnName = strColumnName;
    LabelEditorHook::open(request);
}

void WFLabelBase::endEditText(int)
{
    LabelEditorHook::close(this);
}

void WFLabelBase::removeAllItems()
{
    removeEditEvents();
    WFBase::removeAllItems();
}
