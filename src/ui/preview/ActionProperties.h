#pragma once

#include "base/XmlNode.h"
#include "components/BWDisplayUtils.h"
#include "ui/props/PropertiesSection.h"

#include <QList>
#include <QWidget>

class AppSkinButton;
class QLabel;

/// One row of the Events section: a data item's text, a summary of its action, and the add/edit and delete
/// buttons. An action that leads to a screen that no longer exists stays, its summary without the screen's
/// name, so that undoing the screen's deletion brings the link back.
class ActionRowItem final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    explicit ActionRowItem(QWidget* parent = nullptr);

    XmlNode dataProvider() const { return item; }
    void setDataProvider(const XmlNode& item);
    bool isList() const { return boolList; }
    void setIsList(bool value) { boolList = value; }
    int index() const { return intIndex; }
    void setIndex(int value) { intIndex = value; }
    void removeAllItems() override;

    /// The summary shown beside the item's text.
    QString summary() const;
    bool hasShownAction() const { return shownAction; }
    AppSkinButton* addButton() const { return btnAdd; }
    AppSkinButton* deleteButton() const { return btnDelete; }
    /// Shows the item again, as the screens it may lead to now stand.
    void refresh();

    /// The summary of an item's action: "Alert message", "Link <address>", "Popup <screen>" ...; empty for none.
    static QString actionSummary(const XmlNode& item);

Q_SIGNALS:
    void addClicked(int index);
    void deleteClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void removeAction();
    void layoutParts();

    XmlNode item;
    bool boolList = false;
    int intIndex = 0;
    bool shownAction = false;
    QLabel* lblRowDataName = nullptr;
    QString rowName; ///< the item's text, which the name label may show cut short
    QLabel* lblEvent = nullptr;
    AppSkinButton* btnAdd = nullptr;
    AppSkinButton* btnDelete = nullptr;
};

/// The Events section of the properties panel: for the one selected control whose kind declares events, one
/// row per data item of a list control, or one row for the first item of any other control. The add/edit
/// button opens the actions dialog on a copy of the item.
class ActionProperties final : public PropertiesSection {
    Q_OBJECT

public:
    explicit ActionProperties(QWidget* parent = nullptr);

    void updateProperties() override;
    void resetValues() override { }
    void clear() override;
    void updateItem(const XmlNode& item, int index) override;
    int sectionHeight() const override;

    bool hasData() const { return boolHasData; }
    int selectedIndex() const { return intSelectedIndex; }
    int rowCount() const { return int(rows.size()); }
    ActionRowItem* row(int index) const { return index >= 0 && index < rows.size() ? rows[index] : nullptr; }

    void createRow(const XmlNode& item, int index);
    void deleteRow(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setHasData(bool value);
    void openActions(int index);
    void layoutRows();
    /// Shows the live items again after an undo or redo changed them.
    void followDocument();

    QLabel* lblHeader = nullptr;
    QList<ActionRowItem*> rows;
    int intSelectedIndex = 0;
    bool boolHasData = false;
};
