#pragma once

#include "base/XmlNode.h"
#include "components/CustomPanel.h"

#include <QStringList>

class AppSkinButton;
class AppSkinGrid;
class AppSkinStepper;
class CustomPanelButton;
class QLabel;
class TableDataModel;

/// "Edit table data": the whole data of one table-like control (its `columnorder` and `dataprovider`) in an
/// editable grid, with rows and columns inserted or deleted at chosen positions.
///
/// Every edit changes only the dialog's own copy; "Update" hands the copy to one data replacement of the
/// controls the dialog was opened for, so all of one opening is one undo step, and "Cancel" drops it.
class PopupDataGrid final : public CustomPanel {
    Q_OBJECT

public:
    /// The size the host gives it, in units.
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 420;

    enum class Mode { None, InsertRow, DeleteRow, InsertColumn, DeleteColumn };

    /// `data` is a copy of the control's `data`; the screen and the control ids are kept from now on.
    PopupDataGrid(const XmlNode& data, int pageNumber, QStringList controlIds, QWidget* parent = nullptr);
    ~PopupDataGrid() override;

    XmlNode dataProvider() const { return xmlData; }
    /// Takes the copy and rebuilds the grid from it, as edited so far.
    void setDataProvider(const XmlNode& data);

    /// Picks the tool of a mode: the position controls show its message and range.
    void chooseMode(Mode mode);
    Mode mode() const { return currentMode; }
    /// Runs the chosen mode at the stepper's position.
    void confirm();
    void update();
    void cancel();
    void closePopup() override;

    AppSkinGrid* grid() const { return uiGrid; }
    AppSkinStepper* stepper() const { return nsPosition; }
    QLabel* messageLabel() const { return lblMessage; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void showPositionControls(bool visible);
    void insertRow(int index);
    void deleteRow(int index);
    void insertColumn(int index);
    void deleteColumn(int index);
    void headerChanged(const QString& value, const QString& dataField);
    int newRowNumber() const;
    QString newColumnKey() const;

    XmlNode columnOrder() const;
    XmlNode rowsParent() const;
    XmlNode header() const;
    QList<XmlNode> rows() const;

    XmlNode xmlData;
    QString pageId;
    int pageNumber;
    QStringList controlIds;
    Mode currentMode = Mode::None;
    int scrollRow = 0;
    int scrollColumn = 0;

    QList<AppSkinButton*> tools;
    QLabel* lblMessage = nullptr;
    AppSkinStepper* nsPosition = nullptr;
    CustomPanelButton* btnConfirm = nullptr;
    AppSkinGrid* uiGrid = nullptr;
    TableDataModel* model = nullptr;
    QLabel* lblNote = nullptr;
    CustomPanelButton* btnUpdate = nullptr;
    CustomPanelButton* btnCancel = nullptr;
};
