#pragma once

#include "controls/buttons/ButtonVariants.h"
#include "controls/text/TextKinds.h"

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
    explicit WFMenuButton(QGraphicsItem* parent = nullptr);

    bool isEditing() const { return boolEditing; }
    void setData(const QList<XmlNode>& data) override;
    void startEditText(int index = -1) override;
    void endEditText(int index = -1) override;

protected:
    void skinAttached() override;
    void placeLabel(double width) override;

private:
    void passItemToSkin();

    bool boolEditing = false;
};

/// The link row of index strips and bars: no paddings; a selected row is drawn black without underline. The
/// selection at the start of preview comes back when edit mode returns.
class WFLinkBarButton : public WFLink {
    Q_OBJECT
public:
    explicit WFLinkBarButton(QGraphicsItem* parent = nullptr);

    bool selected() const { return boolSelected; }
    void setSelected(bool value);
    void setData(const QList<XmlNode>& data) override;
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    QString getCurrentSkinState() const override;
    void modeChanged(const QString& previous, const QString& current) override;

private:
    bool boolSelected = false;
    bool rememberedSelection = false;
};

/// The tab of tab bars: its label keeps 10 from the right edge unless the bar sizes its tabs to their labels.
class WFTabBarButton : public WFToggleButtonBase {
    Q_OBJECT
public:
    explicit WFTabBarButton(QGraphicsItem* parent = nullptr);

    bool isAutoSizeRequired() const { return boolAutoSizeRequired; }
    void setIsAutoSizeRequired(bool value);

protected:
    void placeLabel(double width) override;
    void measure() override;
    void partAdded(const QString& name, QGraphicsItem* part) override;

private:
    bool boolAutoSizeRequired = false;
};

/// What the list base asks of any row, whatever its class.
namespace ListRow {

void setLabel(WFBase* row, const QString& text);
bool isSelected(const WFBase* row);
void setSelected(WFBase* row, bool value);

} // namespace ListRow
