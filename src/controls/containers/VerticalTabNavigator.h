#pragma once

#include "controls/buttons/ButtonVariantSkins.h"
#include "controls/containers/TabNavigator.h"
#include "controls/containers/WFListContainerBase.h"
#include "controls/lists/ListSkins.h"

/// "Vertical TabNavigator": a column of tabs left ("left") or right ("right") of one body, where the selected
/// tab's page of nested controls shows. The nested area starts 3 below the body's top; when the body moves to
/// the other side, the page positions of every nested control follow.
class WFVerticalTabNavigator : public WFTabNavigatorBase {
    Q_OBJECT
public:
    explicit WFVerticalTabNavigator(QGraphicsItem* parent = nullptr);

    void updateData() override;

    /// The width of the tab column and of the body beside it (at least 50), for a control of that width.
    double tabsWidth() const;
    double bodyWidth(double width) const;

protected:
    QString tabSkinFor(const QString& position) const override;
    void styleChanged(const QString& name) override;
    void updateDisplayList(double width, double height) override;
};

/// The Vertical TabNavigator look: the tabs from 20 below the top, and the body beside them filled with the
/// background inside a sketched border, or with only a line where the tabs meet it when `borderStyle` is
/// "none".
class WFVerticalTabNavigatorSkin : public WFListKindSkin {
    Q_OBJECT
public:
    explicit WFVerticalTabNavigatorSkin(QGraphicsItem* parent = nullptr);
    /// The body beside the tabs, in skin coordinates.
    QRectF bodyRect() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    WFBase* makeRow() const override;
    void updateDisplayList(double width, double height) override;
};

/// A tab of the vertical navigator: the state fill in a rounded box, and a sketched outline open on the side
/// where the tab meets the body, in the border colour at full opacity.
class WFTabNavigatorButtonSideSkin : public WFTabButtonSkin {
    Q_OBJECT
public:
    /// `left`: the tab stands left of the body.
    explicit WFTabNavigatorButtonSideSkin(bool left, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;

private:
    bool boolLeft;
};
