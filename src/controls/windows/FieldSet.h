#pragma once

#include "controls/containers/ContainerKinds.h"

#include <QPointer>

#include "skinning/CustomLabel.h"

/// "FieldSet": a titled frame around nested controls. The title (`label`) stands at the top left over the
/// frame, which with the nested area begins 6 below the top, so nested controls sit 6 below the control's own
/// page position. While the selection frame holds it, a double tap on the title edits it in place. An optional
/// vertical scroll bar stands at the right ("vScrollBar", "vScrollBarPosition").
class WFFieldSet : public WFContainerBase {
    Q_OBJECT
public:
    explicit WFFieldSet(QGraphicsItem* parent = nullptr);
    ~WFFieldSet() override;

    CustomLabel* labelDisplay() const { return labelPart; }

    void setXmlData(const XmlNode& element) override;
    void setWFProperty(const QString& name, const QVariant& value) override;
    void removeAllItems() override;

protected:
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void commitProperties() override;
    void styleChanged(const QString& name) override;
    void addEditEvents() override;
    void removeEditEvents() override;

private:
    void onDoubleTap(UIEvent& event);

    QPointer<CustomLabel> labelPart;
    bool labelChanged = false;
};

/// The patch of background under the field set's title that breaks the frame's top line.
class LegendPatch : public UIComponent {
    Q_OBJECT
public:
    explicit LegendPatch(QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

/// The field set's look: the body from 6 below the top in the background colour, the border picture around
/// it, the title on its patch at (10, 2), at most the width less 15, and the scroll bar slot at the right.
class WFFieldSetSkin : public WFContainerBaseSkin {
    Q_OBJECT
public:
    explicit WFFieldSetSkin(QGraphicsItem* parent = nullptr);
    /// Always true: the skin has a nested area.
    static constexpr bool skinNestedContainer = true;
    void updateSkin() override;
    void removeAllItems() override;
    ThemePiece* borderPiece() const { return border; }
    LegendPatch* legendBackground() const { return patch; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    ThemePiece* border = nullptr;
    QPointer<LegendPatch> patch;
    QPointer<CustomLabel> legend;
};
