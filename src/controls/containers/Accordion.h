#pragma once

#include "controls/buttons/ButtonVariantSkins.h"
#include "controls/containers/WFListContainerBase.h"
#include "controls/lists/ListSkins.h"

/// "Accordion": headers stacked from the top, the selected item's pane open under its header and pushing the
/// following headers down. Its skin places headers and pane and reports the pane's offset as `gapTop`.
///
/// Page positions of nested controls are where they are drawn: pane i opens (i + 1) header heights from the
/// top, so its controls' `actualY` carry that offset whichever pane is shown.
class WFAccordion : public WFListContainerBase {
    Q_OBJECT
public:
    explicit WFAccordion(QGraphicsItem* parent = nullptr);

    void setSelectedIndex(int index) override;
    void addItemAt(const XmlNode& item, int index) override;
    void removeItemAt(int index) override;
    void setActualXY(const XmlNode& container) override;
    /// The height of one header: the first header's, or 28 while it has none.
    double headerHeight() const;

protected:
    void updateDisplayList(double width, double height) override;

private:
    void relayout();
};

/// The Accordion look: one sketched border round the whole control over its background, the headers, and
/// the open pane between them.
class WFAccordionSkin : public WFListKindSkin {
    Q_OBJECT
public:
    explicit WFAccordionSkin(QGraphicsItem* parent = nullptr);
    /// Where the open pane lies, in skin coordinates; empty without headers.
    QRectF bodyRect() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    WFBase* makeRow() const override;
    void updateDisplayList(double width, double height) override;
};

/// An accordion header: the state fill under its sketched border, tinted as the accordion's, the label one
/// line in the middle, 10 from the left.
class WFAccordionButtonSkin : public WFToggleButtonSkin {
    Q_OBJECT
public:
    using WFToggleButtonSkin::WFToggleButtonSkin;

protected:
    void createChildren() override;
};
