#pragma once

#include "controls/buttons/ButtonVariants.h"

/// A toggle row of a list kind, held between a minimum and a maximum height.
class WFListRow : public WFToggleButton {
    Q_OBJECT
public:
    using WFToggleButton::WFToggleButton;

    double minimumHeight = 0;
    double maximumHeight = qInf();

protected:
    void measure() override;
    /// Keeps the item's label, which the button base would read from a `label` child that items lack.
    void partAdded(const QString& name, QGraphicsItem* part) override;
};

/// Skins of rows that lay a row out from its item element.
class ItemRowSkin {
public:
    virtual ~ItemRowSkin() = default;
    virtual void setItem(const XmlNode& item) = 0;
};

/// The row of menus and trees: its skin reads the item's text, `prefixIcon`, `suffixIcon`, `suffixLabel` and
/// `indent`. While its text is edited in place the skin leaves the label's width alone.
class WFMenuButton : public WFListRow {
    Q_OBJECT
public:
    using WFListRow::WFListRow;

    bool isEditing() const { return boolEditing; }
    void setData(const QList<XmlNode>& data) override;
    void startEditText(int index = -1) override;
    void endEditText(int index = -1) override;

protected:
    void skinAttached() override;

private:
    void passItemToSkin();

    bool boolEditing = false;
};
