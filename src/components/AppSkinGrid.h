#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QTableView>

#include <optional>

class QLineEdit;

/// The data grid of the table editor: header cells, row backgrounds, caret, selection and border in the
/// application's look, read from its styles each time a cell is drawn.
class AppSkinGrid : public QTableView {
    Q_OBJECT

public:
    struct Styles {
        bool borderVisible = true;
        QColor borderColor = QColor(0x69, 0x69, 0x69);
        qreal borderAlpha = 1;
        /// Row backgrounds by row index modulo their count; white without any.
        QList<QColor> alternatingRowColors{};
        QColor caretColor = QColor(0x18, 0x4B, 0x8F);
        QColor rollOverColor = QColor(0xCE, 0xDB, 0xEF);
        QColor selectionColor = QColor(0xA8, 0xC6, 0xEE);
    };

    explicit AppSkinGrid(QWidget* parent = nullptr);
    ~AppSkinGrid() override;

    const Styles& gridStyles() const { return styles; }
    void setGridStyles(const Styles& styles);
    /// The background of a row as the grid paints it.
    QColor rowColor(int row) const;

    QSize minimumSizeHint() const override;

    /// The role under which the model keeps a column's data field in its horizontal header.
    static constexpr int DataFieldRole = Qt::UserRole;

    /// Opens the editor of a column's header text, as a double tap on the header cell does.
    void editHeader(int column);

Q_SIGNALS:
    /// A header text was edited to a new value, which the model's header now holds.
    void datagridHeaderChange(int column, const QString& text, const QString& dataField);

protected:
    bool event(QEvent* event) override;

private:
    void applyStyles();
    void commitHeader(int column, const QString& text);

    Styles styles;
    QPointer<QLineEdit> headerEditor;
};
