#include "view/WFGroupControl.h"

#include "base/Constants.h"
#include "base/Numbers.h"
#include "controls/core/WFBase.h"
#include "controls/core/WFCommentIndicator.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "model/WFControlModel.h"
#include "skinning/SkinUtil.h"
#include "view/Page.h"
#include "view/PageHost.h"
#include "view/ViewSupport.h"

#include <QPainter>

#include <algorithm>

using ViewSupport::controlOf;

namespace {

const QString& kPreview = WFConstants::STR_APP_STATE_PREVIEW;

/// The tint over a selected group: above its children, taking no touches.
class SelectionTint : public UIComponent {
public:
    explicit SelectionTint(QGraphicsItem* parent)
        : UIComponent(parent)
    {
        setHasContents(true);
        setTouchable(false);
    }

protected:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(QRectF(0, 0, width(), height()), QColor(0x33, 0x74, 0xC8, qRound(0.1 * 255)));
    }
};

} // namespace

WFGroupControl::WFGroupControl(QGraphicsItem* parent)
    : UIComponent(parent)
    , childrenNode(WFControlModel::strGroupControlsNode)
    , strMode(WFConstants::STR_APP_STATE_NORMAL)
{
    setHasContents(true);
    setTouchFill(true);
    setMouseChildren(false);
    addDoubleClickEvent();
}

WFGroupControl::~WFGroupControl() = default;

Page* WFGroupControl::uiPage() const
{
    return page;
}

void WFGroupControl::setUiPage(Page* value)
{
    page = value;
}

bool WFGroupControl::flag(QStringView attribute) const
{
    return element && element.attribute(attribute) == u"true";
}

XmlNode WFGroupControl::childOf(QStringView name) const
{
    return element ? element.firstElement(name) : XmlNode();
}

void WFGroupControl::setXmlData(const XmlNode& value)
{
    removeAllItems(false);
    updateSourceData(value);
    if (!element)
        return;
    const bool build = element.attribute(QString::fromLatin1(Constants::STR_CREATE_GROUP_CHILDREN)) != u"false";
    element.removeAttribute(QString::fromLatin1(Constants::STR_CREATE_GROUP_CHILDREN));
    if (build)
        buildChildren();
    if (!textEditListener) {
        textEditListener = addEventListener(
            WFControlEventConstants::EVENT_TEXT_EDIT, [this](UIEvent& event) { boolTextEdit = event.data().toBool(); });
    }
    if (strMode != kPreview)
        addDoubleClickEvent();
}

void WFGroupControl::updateSourceData(const XmlNode& value)
{
    element = value;
    if (element)
        setId(element.attribute(u"id"));
    update();
}

QList<XmlNode> WFGroupControl::data() const
{
    return element ? element.elements(u"data") : QList<XmlNode>();
}

void WFGroupControl::setData(const QList<XmlNode>& value)
{
    XmlNode own = childOf(u"data");
    if (own && !value.isEmpty())
        own.replaceWith(value.first());
}

void WFGroupControl::setWFStyle(const QString& name, const QVariant& value)
{
    XmlNode style = childOf(u"style");
    if (style) {
        if (name == u"backgroundColor" || name == u"backgroundAlpha") {
            style.setAttribute(u"bgFillStyle"_qs, u"Solid"_qs);
            style.setAttribute(name,
                name == u"backgroundColor" ? Numbers::format(qint64(SkinUtil::colorValue(value)))
                                           : WFBase::valueText(value));
        } else {
            style.setAttribute(name, WFBase::valueText(value));
        }
    }
    update();
}

QString WFGroupControl::getWFStyle(const QString& name) const
{
    return childOf(u"style").attribute(name);
}

void WFGroupControl::setWFTextStyle(const QString& name, const QVariant& value)
{
    const QList<UIComponent*> children = getGroupChildren();
    const QStringList values = value.typeId() == QMetaType::QStringList ? value.toStringList() : QStringList();
    XmlNode text = childOf(u"text");
    for (int i = 0; i < children.size(); ++i) {
        const QVariant own = value.typeId() == QMetaType::QStringList ? QVariant(values.value(i)) : value;
        controlOf(children[i])->setWFTextStyle(name, own);
        if (text && !WFBase::valueText(own).isEmpty())
            text.setAttribute(name, WFBase::valueText(own));
    }
}

QString WFGroupControl::getWFTextStyle(const QString& name) const
{
    QStringList values;
    for (UIComponent* view : getGroupChildren())
        values.append(controlOf(view)->getWFTextStyle(name));
    return values.join(u',');
}

void WFGroupControl::setWFNote(const QString& name, const QVariant& value)
{
    if (XmlNode notes = childOf(u"notes"))
        notes.setAttribute(name, WFBase::valueText(value));
}

QString WFGroupControl::getWFNote(const QString& name) const
{
    return childOf(u"notes").attribute(name);
}

void WFGroupControl::setIsEditable(bool value)
{
    boolEditable = value && PageHosting::instance().isEditPermission();
    if (!boolEditable) {
        showModalBG(false);
        takeTouchesAsOne(true);
    } else {
        takeTouchesAsOne(false);
    }
    for (UIComponent* view : getGroupChildren())
        controlOf(view)->setIsEditable(boolEditable);
}

void WFGroupControl::takeTouchesAsOne(bool asOne)
{
    setMouseEnabled(asOne);
    setMouseChildren(!asOne);
    if (asOne && strMode != kPreview)
        addDoubleClickEvent();
}

void WFGroupControl::setIsTransformSelected(bool value)
{
    boolTransformSelected = value;
    if (value && !selectionTint) {
        selectionTint = new SelectionTint(this);
        selectionTint->setSize(width(), height());
        if (overlay)
            addChildAt(selectionTint, childIndex(overlay));
    } else if (!value && selectionTint) {
        removeChild(selectionTint);
        selectionTint->deleteLater();
        selectionTint = nullptr;
    }
}

void WFGroupControl::setXmlComment(const XmlNode& thread)
{
    commentThread = thread;
    if (thread) {
        if (!commentMarker) {
            commentMarker = new WFCommentIndicator(this);
            commentMarker->setPos(
                -WFConstants::INT_COMMENT_DISPLAY_ICON_SIZE, -WFConstants::INT_COMMENT_DISPLAY_ICON_SIZE);
        }
        commentMarker->setStrID(thread.attribute(u"refID"));
        commentMarker->show();
    } else if (commentMarker) {
        commentMarker->removeAllItems();
        delete commentMarker.data();
    }
}

void WFGroupControl::setIsEventIconVisible(bool value)
{
    boolEventIconVisible = value;
    for (UIComponent* view : getGroupChildren()) {
        controlOf(view)->setIsEventIconVisible(value);
        if (auto* container = dynamic_cast<IContainerControl*>(view))
            container->setEventsIcon(value);
    }
}

void WFGroupControl::setMode(const QString& value)
{
    strMode = value;
    if (value == kPreview) {
        setMouseChildren(true);
        setIsTransformSelected(false);
        removeDoubleClickEvent();
    } else {
        setMouseChildren(false);
        addDoubleClickEvent();
    }
    for (UIComponent* view : getGroupChildren())
        controlOf(view)->setMode(value);
    update();
}

void WFGroupControl::removeAllItems(bool removeChildren)
{
    setIsTransformSelected(false);
    showModalBG(false);
    removeDoubleClickEvent();
    if (textEditListener)
        removeEventListener(textEditListener);
    textEditListener = 0;
    element = XmlNode();
    if (!removeChildren)
        return;
    clearChildren();
    setXmlComment({});
}

void WFGroupControl::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    if (overlay)
        overlay->setSize(width, height);
    if (selectionTint)
        selectionTint->setSize(width, height);
}

void WFGroupControl::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF area(0, 0, width(), height());
    const XmlNode style = childOf(u"style");
    if (style && style.attribute(u"bgFillStyle") == u"Solid") {
        QColor fill = QColor::fromRgb(SkinUtil::colorValue(style.attribute(u"backgroundColor")) & 0xFFFFFF);
        fill.setAlphaF(float(std::clamp(Numbers::parse(style.attribute(u"backgroundAlpha")), 0.0, 1.0)));
        painter->fillRect(area, fill);
    }
    QColor line = QColor::fromRgb(style ? SkinUtil::colorValue(style.attribute(u"borderColor")) & 0xFFFFFF : 0);
    line.setAlphaF(style ? float(std::clamp(Numbers::parse(style.attribute(u"borderAlpha")), 0.0, 1.0)) : 0.0F);
    if (line.alpha() > 0) {
        painter->setPen(QPen(line, 1));
        painter->drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}
