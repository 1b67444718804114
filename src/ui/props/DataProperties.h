#pragma once

#include "base/XmlNode.h"
#include "ui/props/PropertiesSection.h"

#include <QList>
#include <QPoint>
#include <QPointer>

class AppSkinButton;
class DataPropertyItem;
class QLabel;

/// "Data": the data items of the one selected control. A labelled control gets one row per label, a list a
/// row per item with an add-item button, and a control with rows and columns only the "Edit table data"
/// button, which opens the table editor on a copy of its data.
///
/// Rows stay and are rebound while the same control stays selected; another control starts from none. A tap on
/// the open options strip beside its widgets folds the strip and goes to the row that it had pushed away.
class DataProperties final : public PropertiesSection {
    Q_OBJECT

public:
    explicit DataProperties(QWidget* parent = nullptr);

    void updateProperties() override;
    void resetValues() override;
    void clear() override;
    void commitPendingEdits() override;
    int sectionHeight() const override;

    bool hasData() const { return boolHasData; }
    /// Gives the row at `index` a new data item; nothing without such a row.
    void updateItem(const XmlNode& item, int index) override;
    /// Lays the rows out again after one changed its height.
    void invalidateSize();

    const QList<DataPropertyItem*>& rows() const { return arrRows; }
    AppSkinButton* addItemButton() const { return btnAddItem; }
    AppSkinButton* editTableButton() const { return btnEditTable; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setHasData(bool value);
    void keepTypedRowWithItsItem(const QList<XmlNode>& sources);
    DataPropertyItem* newRow();
    void bindRow(int index, const XmlNode& item);
    void removeRow(DataPropertyItem* row);
    void applyDeleteRule();
    void rowEditStarted(DataPropertyItem* row);
    void tapPastOptions(DataPropertyItem* row, QPoint globalPos);
    void addItem();
    void editTableData();

    QLabel* lblHeader = nullptr;
    QList<XmlNode> slice;
    bool boolHasData = false;
    bool isMultiline = false;
    QList<DataPropertyItem*> arrRows;
    QPointer<DataPropertyItem> selectedRow;
    QPointer<DataPropertyItem> rowWithHiddenDelete;
    AppSkinButton* btnAddItem = nullptr;
    AppSkinButton* btnEditTable = nullptr;
    QWidget* uiRows = nullptr;
};
