#pragma once

#include "skinning/BaseSkins.h"

#include <QPointer>

#include "controls/tables/CustomDataGrid.h"

/// The table's skin: the background with rounded corners, the header band, the grid (`datagrid`), the sketched
/// border (`content`, shown while "borderStyle" is "square") and the scroll bar slot at the right (`scrollbar`,
/// below the header band). Children are clipped to the box.
class WFDataGridSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    explicit WFDataGridSkin(QGraphicsItem* parent = nullptr);
    void updateSkin() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    double bandHeight() const;

    QPointer<CustomDataGrid> datagrid;
    QPointer<UIComponent> content;
    QPointer<UIComponent> scrollbar;
};

/// The phone picker's skin: the background, the holders the picker fills (`alternatingColors`, `header`,
/// `labels`, `gridLines`) and a shade that darkens towards the top and bottom edges over the header's height.
class WFIPhonePickerSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    explicit WFIPhonePickerSkin(QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<UIComponent> header;
    QPointer<UIComponent> labels;
    QPointer<UIComponent> shade;
};

/// The picker's cell labels: one line, clipped, spanning the cell's width.
class WFDataGridLabelSkin : public WFLabelBaseSkin {
    Q_OBJECT
public:
    using WFLabelBaseSkin::WFLabelBaseSkin;

protected:
    void createChildren() override;
};
