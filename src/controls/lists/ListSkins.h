#pragma once

#include "controls/core/IconPart.h"
#include "controls/lists/ListRows.h"
#include "skinning/BaseSkins.h"
#include "toolkit/UIDataGroup.h"
#include "toolkit/UIGroup.h"

#include <QMarginsF>
#include <QPointer>

class WFBase;

/// The sketch look of list kinds: the row group with its insets, layout and row factory, the background from the
/// skin's values, the theme's "SkinNormalBorder" over the rows recoloured with "borderColor" at "borderAlpha", and
/// the scroll bar slot at the right edge.
class WFListKindSkin : public WFListBaseSkin {
    Q_OBJECT
public:
    enum class Background { None, SquareTop, Rounded, Opaque };
    enum class Border { None, Picture, Drawn };
    struct Form {
        double top = 1, bottom = 1, left = 1, right = 1;
        UIGroup::Layout layout = UIGroup::Layout::Column;
        double gap = 0;
        Background background = Background::Rounded;
        Border border = Border::Picture;
        /// Inside the row group: left, top, right, bottom.
        QMarginsF padding = QMarginsF();
        /// How rows stand across the layout: "justify", "left", "center", "middle" ...
        QString align = u"justify"_qs;
        bool clip = true;
        /// Makes a row for the host; skins that make their rows themselves leave it unset.
        WFBase* (*row)(const UIComponent* host) = nullptr;
    };
    explicit WFListKindSkin(const Form& form, QGraphicsItem* parent = nullptr);

    UIDataGroup* rows() const { return rowGroup; }
    UIComponent* borderGroup() const { return content; }
    void updateSkin() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    /// A new row for the row group, with its skin and settings: by default the form's.
    virtual WFBase* makeRow() const;
    /// The row group; the tab bar shares its width out among its tabs.
    virtual UIDataGroup* makeRowGroup() { return new UIDataGroup(this); }
    /// Paints over the background, under the rows.
    virtual void paintBand(QPainter&, const QRectF&) { }
    /// Where the scroll bar slot starts.
    virtual double slotTop() const { return 0; }

    Form form;

private:
    QPointer<UIDataGroup> rowGroup;
    QPointer<UIComponent> content;
};

class WFListSkin : public WFListKindSkin {
    Q_OBJECT
public:
    explicit WFListSkin(QGraphicsItem* parent = nullptr);

protected:
    WFBase* makeRow() const override;
    void paintBand(QPainter& painter, const QRectF& rect) override;
    double slotTop() const override;
};

/// The forms of the list kinds whose skin is the shared one: the check box and radio button groups, the menu,
/// the tree, the phone menu (an opaque rounded box, with a 2-pixel border box while "borderStyle" is
/// "square") and the index strips across and down.
namespace ListForms {
extern const WFListKindSkin::Form checkBoxGroup;
extern const WFListKindSkin::Form radioButtonGroup;
extern const WFListKindSkin::Form menu;
extern const WFListKindSkin::Form tree;
extern const WFListKindSkin::Form phoneMenu;
extern const WFListKindSkin::Form indexAcross;
extern const WFListKindSkin::Form indexDown;
} // namespace ListForms

/// The tab bar: tabs side by side from the left, as tall as the bar, overlapping by 1 pixel.
class WFTabBarSkin : public WFListKindSkin {
    Q_OBJECT
public:
    explicit WFTabBarSkin(QGraphicsItem* parent = nullptr);

protected:
    WFBase* makeRow() const override;
    UIDataGroup* makeRowGroup() override;
};

/// The menu bar: its rows side by side after the host's icon, which stands 15 from the left.
class WFMenuBarSkin : public WFListKindSkin, public IconSkin {
    Q_OBJECT
public:
    explicit WFMenuBarSkin(QGraphicsItem* parent = nullptr);
    void updateSkin() override;
    void updateIcon() override;
    IconPart* iconPart() const { return icon; }

protected:
    WFBase* makeRow() const override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<IconPart> icon;
};
