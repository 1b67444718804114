#pragma once

#include "controls/containers/NestedViews.h"
#include "controls/core/ControlAbilities.h"
#include "controls/core/WFBase.h"
#include "controls/scroll/BuiltInScrollBar.h"
#include "skinning/BaseSkins.h"

class ControlFactory;

/// The base of a container whose element keeps its nested control elements in a `components` child.
///
/// The nested views are children of the holder, in element order. Every nested element keeps the control's
/// position on the screen: `actualX` = the container's `actualX` + `gapLeft` + `x`, and likewise for y, level
/// by level. After its first layout pass the container asks its host for a view of every nested element with
/// the bubbling "addInnerComponent"; an element that cannot be built stays in the document and is skipped.
class WFNestedContainerBase : public WFBase, public NestedHolder {
    Q_OBJECT
public:
    explicit WFNestedContainerBase(QGraphicsItem* parent = nullptr);

    /// Adds `isContainer`, an empty `components` and, outside containers, `actualX`/`actualY` = `x`/`y`.
    void setXmlData(const XmlNode& element) override;
    void setMode(const QString& mode) override;
    void setIsEditable(bool value) override;
    /// Moving the container brings the page positions of everything nested below it up to date.
    void setWFProperty(const QString& name, const QVariant& value) override;

    void addComponent(UIComponent* view, int index = -1, bool isOperation = false, int position = -1) override;
    /// Depth first, in `components` order.
    QList<UIComponent*> getAllObjects() const override;

    /// Recomputes `actualX`/`actualY` of the nested elements of `container`, and of nested containers below.
    void setActualXY(const XmlNode& container) override;
    bool isInGroup() const { return boolInGroup; }

protected:
    /// The element that holds the nested elements (the tabbed base answers per page).
    virtual XmlNode componentsNode() const;
    /// Whether the nested elements are built at all.
    virtual bool buildsNestedControls() const { return true; }
    void updateDisplayList(double width, double height) override;
    static XmlNode elementOfView(const UIComponent* view);

private:
    void requestNestedControls();
};

/// A container with a title (`label`, kept as the property "label") and an optional vertical scroll bar in its
/// skin's `scrollbar` part ("vScrollBar", "vScrollBarPosition").
class WFContainerBase : public WFNestedContainerBase {
    Q_OBJECT
public:
    using WFNestedContainerBase::WFNestedContainerBase;
    QString label() const { return strLabel; }
    void setLabel(const QString& value) { strLabel = value; }
    void setXmlData(const XmlNode& element) override;
    QString getWFProperty(const QString& name) const override;
    void setWFProperty(const QString& name, const QVariant& value) override;
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;
    void removeAllItems() override;

    bool vScrollBar() const { return bar.isOn(); }
    int vScrollBarPosition() const { return bar.position(); }
    WFVScrollBar* scrollBar() const { return qobject_cast<WFVScrollBar*>(bar.bar()); }

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void commitProperties() override;

private:
    QString strLabel;
    BuiltInScrollBar bar{false};
};

/// "Canvas": a box with a background, a border chosen by `borderStyle` and an optional vertical scroll bar at
/// the right ("vScrollBar", "vScrollBarPosition"). It holds no nested controls: its element loses
/// `isContainer`, and nested elements that a file brings stay in the document, neither built nor shown.
class WFContainer : public WFContainerBase {
    Q_OBJECT
public:
    using WFContainerBase::WFContainerBase;
    ~WFContainer() override;
    void setXmlData(const XmlNode& element) override;

protected:
    bool buildsNestedControls() const override { return false; }
    void styleChanged(const QString& name) override;
};

/// The Canvas look: the background, a square, rounded or rounded dashed sketched border, and the scroll bar
/// slot along the whole right edge.
class WFContainerSkin : public WFContainerBaseSkin {
    Q_OBJECT
public:
    explicit WFContainerSkin(QGraphicsItem* parent = nullptr);

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

namespace ContainerKinds {
void install(ControlFactory& factory);
}
