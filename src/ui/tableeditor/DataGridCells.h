#pragma once

#include <QPlainTextEdit>
#include <QStyledItemDelegate>

class AppSkinGrid;

/// The body cell of the table editor: its text on several lines, word-wrapped, with no tooltip, so that long
/// texts make their row taller; double tap opens a `MockupGridItemEditor`.
class DataGridItemRenderer final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit DataGridItemRenderer(AppSkinGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;
    /// The width at which a cell of that column breaks its text into lines.
    int textWidth(int column) const;

protected:
    /// Enter in the cell editor commits the cell, as in any grid; Shift+Enter breaks the line.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int gridLine() const;

    AppSkinGrid* grid;
};

/// The cell editor: a text area without inner margins over an opaque background.
class MockupGridItemEditor final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MockupGridItemEditor(QWidget* parent = nullptr);
};
