#pragma once

#include "base/XmlNode.h"

#include <QPoint>
#include <QString>
#include <QWidget>

class AppSkinButton;
class DataMiscPropertyItem;
class QPlainTextEdit;

/// One data item of the Data section: a text field for the item's text and, for list items, a delete button.
/// Focusing the text selects the row, which then unfolds the list-item options when the control kind has any.
///
/// A changed text commits on focus loss, a focus change or (single-line rows only) Enter, as one text change;
/// the delete button removes the item. Both are operations on the panel's targets; the row works on the
/// panel's copy of the data and never writes the document itself.
class DataPropertyItem final : public QWidget {
    Q_OBJECT

public:
    /// A row is single-line or multi-line for its whole life.
    explicit DataPropertyItem(bool isMultiline, QWidget* parent = nullptr);
    ~DataPropertyItem() override;

    QString controlID;
    bool isList = false;
    int numRowIndex = -1;
    XmlNode xmlData;
    /// The document's own item that the shown copy was taken from, so that the row can follow it.
    XmlNode sourceItem;
    bool isMultiline() const { return multiline; }

    /// The item shown; a null node releases the field and buttons.
    void setDataProvider(const XmlNode& item);
    XmlNode dataProvider() const { return dataItem; }
    bool isHeaderData() const { return dataItem.name() == u"header"; }

    bool isSelected() const { return boolSelected; }
    void setSelected(bool selected);
    void showHideDelete(bool visible);
    /// Sends the typed text as a change of the item.
    void textChangeOp();
    /// Commits a text or suffix label still being typed.
    void commitPendingEdits();
    /// Whether the field has the focus and holds a text that the item does not.
    bool isBeingTyped() const;
    void removeAllItems();

    QPlainTextEdit* textField() const { return txtItem; }
    AppSkinButton* deleteButton() const { return btnDelete; }
    DataMiscPropertyItem* optionsRow() const { return uiOptions; }
    int rowHeight() const { return intHeight; }

Q_SIGNALS:
    /// The text field took the focus; the row has already selected itself.
    void dataEditStart(DataPropertyItem* row);
    /// The row folded or unfolded its options.
    void rowHeightChanged();
    /// A tap landed on the open options strip beside its widgets: it was aimed at what lay there before the
    /// strip opened (global position).
    void tappedPastOptions(DataPropertyItem* row, QPoint globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void textEdited();
    void commit();
    void deleteItem();
    void placeWidgets();
    void setRowHeight(int height);
    int expandedContent() const;
    void watchOptions(QEvent* event);

    bool multiline;
    XmlNode dataItem;
    QPlainTextEdit* txtItem = nullptr;
    AppSkinButton* btnDelete = nullptr;
    DataMiscPropertyItem* uiOptions = nullptr;
    bool boolSelected = false;
    bool isDataUpdated = false;
    bool refreshing = false;
    int intHeight = 0;
    QPoint pressGlobal;
    QPoint pressStripOrigin;
};
