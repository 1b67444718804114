#pragma once

#include "controls/lists/WFListBase.h"

class ControlFactory;

/// "List": toggle rows `rowHeight` high; with `hasHeader` row 0 is a header that is never selected.
class WFList : public WFListBase {
    Q_OBJECT
public:
    explicit WFList(QGraphicsItem* parent = nullptr);

    int rowHeight() const { return intRowHeight; }
    void setRowHeight(int value);
    bool hasHeader() const { return boolHasHeader; }
    void setHasHeader(bool value);
    /// Refuses 0 while the list has a header.
    void setSelectedIndex(int index) override;
    void updateData() override;
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    bool isPressableRow(int index) const override;
    void styleChanged(const QString& name) override;
    void updateDisplayList(double width, double height) override;

private:
    void refreshRowHeight();

    int intRowHeight = 25;
    bool boolHasHeader = false;
};

/// "CheckBoxGroup": each press in preview flips that row's own tick.
class WFCheckBoxGroup : public WFListBase {
    Q_OBJECT
public:
    explicit WFCheckBoxGroup(QGraphicsItem* parent = nullptr);
    void updateData() override;

protected:
    void updateDisplayList(double width, double height) override;
};

/// "RadioButtonGroup": a press selects that row and clears the previous selection.
class WFRadioButtonGroup : public WFListBase {
    Q_OBJECT
public:
    using WFListBase::WFListBase;
    void updateData() override;

protected:
    void updateDisplayList(double width, double height) override;
};

/// "Menu Bar": a row of toggle rows with an optional icon before them.
class WFMenuBar : public WFListBase {
    Q_OBJECT
public:
    explicit WFMenuBar(QGraphicsItem* parent = nullptr);

    QString icon() const { return strIcon; }
    void setIcon(const QString& name);
    QString iconSize() const { return strIconSize; }
    void setIconSize(const QString& name);
    /// The icon box while an icon is set, else 0.
    int iconRoomWidth() const { return strIcon.isEmpty() ? 0 : intIconSize; }
    int iconRoomHeight() const { return strIcon.isEmpty() ? 0 : intIconSize; }
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void updateDisplayList(double width, double height) override;

private:
    QString strIcon;
    QString strIconSize;
    int intIconSize = 0;
};

/// "Menu": menu rows, separators for empty items; the height is pinned to the rows.
class WFMenu : public WFListBase {
    Q_OBJECT
public:
    using WFListBase::WFListBase;
    void updateData() override;
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    bool isPressableRow(int index) const override;
    void updateDisplayList(double width, double height) override;
};

/// "Tree": indented menu rows; the height follows the rows only after an item was added or removed.
class WFTree : public WFListBase {
    Q_OBJECT
public:
    explicit WFTree(QGraphicsItem* parent = nullptr);
    void updateData() override;
    void addItemAt(const XmlNode& item, int index) override;
    void removeItemAt(int index) override;

protected:
    void updateDisplayList(double width, double height) override;

private:
    bool itemCountChanged = false;
};

/// "iPhone Menu": rows of a phone's grouped settings list; the height is pinned to the rows, the width free.
class WFIPhoneMenu : public WFListBase {
    Q_OBJECT
public:
    explicit WFIPhoneMenu(QGraphicsItem* parent = nullptr);
    void updateData() override;

protected:
    void updateDisplayList(double width, double height) override;
};

/// "Button Bar/Tab Bar": tabs side by side, sized to the rows plus 5 in height.
class WFTabBar : public WFListBase {
    Q_OBJECT
public:
    using WFListBase::WFListBase;
    /// Also frees the right side of every tab's label.
    void setIsAutoSize(bool value);
    void setXmlData(const XmlNode& element) override;
    void setWFProperty(const QString& name, const QVariant& value) override;

protected:
    void rowAdded(WFBase* row, int index) override;
    void updateDisplayList(double width, double height) override;

private:
    void passAutoSize();
};

/// The index strips: always the 27 links "0-9", "A" to "Z", whatever the element holds; pinned to their rows on
/// both sides; never edited in place.
class WFAlphaNumeric : public WFListBase {
    Q_OBJECT
public:
    using WFListBase::WFListBase;
    void setData(const QList<XmlNode>& data) override;
    void setXmlData(const XmlNode& element) override;

protected:
    void addEditEvents() override { }
    void removeEditEvents() override { }
    void updateDisplayList(double width, double height) override;

private:
    void useIndexItems();
};

class WFAlphaNumericHorizontal : public WFAlphaNumeric {
    Q_OBJECT
public:
    using WFAlphaNumeric::WFAlphaNumeric;
};

class WFAlphaNumericVertical : public WFAlphaNumeric {
    Q_OBJECT
public:
    using WFAlphaNumeric::WFAlphaNumeric;
};

/// The list family: the kinds above, their skins and the row skins.
namespace ListKinds {

void install(ControlFactory& factory);

} // namespace ListKinds
