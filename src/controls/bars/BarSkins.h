#pragma once

#include "controls/lists/ListSkins.h"

#include <QPointer>

class ThemePiece;
class UITextLabel;

/// The link bar's skin: its links in a row, 14 apart, and the separator holder `group` over them.
class WFLinkBarSkin : public WFListKindSkin {
    Q_OBJECT
public:
    explicit WFLinkBarSkin(QGraphicsItem* parent = nullptr);

protected:
    explicit WFLinkBarSkin(const Form& form, double inset, QGraphicsItem* parent);
    void createChildren() override;
    WFBase* makeRow() const override;

private:
    double groupInset = 4;
};

/// The breadcrumbs' skin: links 20 apart with the arrow holder `group` spanning the control.
class WFBreadCrumbsSkin : public WFLinkBarSkin {
    Q_OBJECT
public:
    explicit WFBreadCrumbsSkin(QGraphicsItem* parent = nullptr);
};

/// The pagination's skin: page number links 8 apart between the "<<Previous" and "Next>>" links, cut at its
/// edges where it is squeezed smaller than them.
class WFPaginationSkin : public WFListKindSkin {
    Q_OBJECT
public:
    explicit WFPaginationSkin(QGraphicsItem* parent = nullptr);

protected:
    void createChildren() override;
    WFBase* makeRow() const override;
};

/// The rating's skin: five stars in a row, 2 apart.
class WFRatingSkin : public WFListKindSkin {
    Q_OBJECT
public:
    explicit WFRatingSkin(QGraphicsItem* parent = nullptr);

protected:
    WFBase* makeRow() const override;
};

/// One star: the outline "SkinRatingButton" over the fill "SkinRatingButtonFill", which is yellow while
/// selected, the roll-over colour while pressed or hovered, and white otherwise. The label is hidden.
class WFRatingButtonSkin : public WFToggleButtonBaseSkin {
    Q_OBJECT
public:
    using WFToggleButtonBaseSkin::WFToggleButtonBaseSkin;
    void updateSkin() override;
    void removeAllItems() override;

protected:
    void createChildren() override;
    void stateChanged(const QString& previous, const QString& current) override;
    void updateDisplayList(double width, double height) override;

private:
    void colourFill();

    ThemePiece* fill = nullptr;
    ThemePiece* outline = nullptr;
};
