#pragma once

#include "controls/buttons/ButtonVariantSkins.h"
#include "controls/containers/WFListContainerBase.h"
#include "controls/lists/ListSkins.h"

#include <QPainterPath>

class UIDataGroup;

/// The base of the tab navigators: the side that the tabs stand on (`tabPosition`), whose tab skin every tab
/// wears from the next layout pass after the side changes or a tab is added.
class WFTabNavigatorBase : public WFListContainerBase {
    Q_OBJECT
public:
    QString tabPosition() const { return strTabPosition; }
    /// A different value gives the tabs the skin of that side and rebuilds the body.
    void setTabPosition(const QString& value);
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;
    /// A new tab takes the skin of the tab position on the next layout pass.
    void addItemAt(const XmlNode& item, int index) override;

protected:
    WFTabNavigatorBase(const QString& position, QGraphicsItem* parent);
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    /// The tab skin of a side; empty for a side that the kind does not know.
    virtual QString tabSkinFor(const QString& position) const = 0;
    /// Once the skin's `strip` of tabs is there, gives every tab the skin of the side if the side changed or a
    /// tab came since the last time.
    void applyTabSkins(const UIDataGroup* strip);

private:
    QString strTabPosition;
    bool tabSkinPending = true;
};

/// "Tabs Bar": tabs in one strip above or below a single body, where the selected tab's page of nested
/// controls shows. The nested area starts under the strip ("top") or at the body's top ("bottom"), and the
/// page positions follow whenever that offset changes.
class WFTabNavigator : public WFTabNavigatorBase {
    Q_OBJECT
public:
    explicit WFTabNavigator(QGraphicsItem* parent = nullptr);
    QString tabHPosition() const { return strTabHPosition; }
    void setTabHPosition(const QString& value);
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;
    /// The height of the strip; at least 25.
    double stripHeight() const;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    QString tabSkinFor(const QString& position) const override;
    void styleChanged(const QString& name) override;
    void updateDisplayList(double width, double height) override;

private:
    QString strTabHPosition = u"left"_qs;
};

/// The Tabs Bar look: the strip of tabs, and the body filled with the background inside a sketched border, or
/// only a line where the tabs meet the body when `borderStyle` is "none".
class WFTabNavigatorSkin : public WFListKindSkin {
    Q_OBJECT
public:
    explicit WFTabNavigatorSkin(QGraphicsItem* parent = nullptr);
    /// The body under or over the strip, in skin coordinates.
    QRectF bodyRect() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    WFBase* makeRow() const override;
    void updateDisplayList(double width, double height) override;
};

/// A navigator's tab: a toggle button skin that paints itself, and paints again on every state change and layout
/// pass.
class WFTabButtonSkin : public WFToggleButtonBaseSkin {
    Q_OBJECT
public:
    explicit WFTabButtonSkin(QGraphicsItem* parent = nullptr);

protected:
    void stateChanged(const QString& previous, const QString& current) override;
    void updateDisplayList(double width, double height) override;
};

/// A tab of the Tabs Bar: the state fill in an outline that narrows by 13 towards its free edge and is rounded
/// at the outer left corner, under a sketched edge in the border colour that stays open where the tab meets the
/// body.
class WFTabNavigatorButtonStripSkin : public WFTabButtonSkin {
    Q_OBJECT
public:
    /// `top`: the tab stands above the body.
    explicit WFTabNavigatorButtonStripSkin(bool top, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// The closed outline that the state fill takes, for a tab box with corner radius `radius`.
    static QPainterPath outline(const QRectF& box, double radius, bool top);

protected:
    void createChildren() override;

private:
    bool boolTop;
};
