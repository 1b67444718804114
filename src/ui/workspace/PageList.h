#pragma once

#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class AppSkinButton;
class AppSkinList;
class PageListToolbar;
class QLabel;
class QStandardItemModel;
class QStyledItemDelegate;
class WorkspaceCanvas;

/// The screens list at the left edge of the workspace: a "Screens" title with an add button, one row per
/// screen of the open document, and a toolbar that deletes, renames and duplicates the selected screen.
///
/// Rows follow the document only through `updateDataProvider`; the highlighted row follows the canvas through
/// `setSelectedIndex`. Delete and rename keep the screen's id from the moment they start and do nothing when
/// a collaborator removed that screen meanwhile.
class PageList final : public QWidget {
    Q_OBJECT

public:
    struct Row {
        QString label;
        QString id;
    };

    explicit PageList(QWidget* parent = nullptr);
    ~PageList() override;

    void setCanvas(WorkspaceCanvas* canvas) { uiCanvas = canvas; }

    int selectedIndex() const { return intSelectedIndex; }
    void setSelectedIndex(int index);
    const QList<Row>& dataProvider() const { return rows; }
    void setDataProvider(const QList<Row>& rows);
    /// Rebuilds the rows from the document's pages.
    void updateDataProvider();

    void enforcePermissions();
    void activate();
    void deActivate();
    void clear();

    /// Toolbar options: "Delete", "Rename" or "Duplicate", for the selected screen.
    void optionEdit(const QString& option);
    /// Starts the in-place rename of a row.
    void renamePage(int index);
    /// Ends a running rename with that text, as leaving the field does.
    void finishRename();
    QLineEdit* renameField() const { return txtRename; }

    AppSkinButton* btnAddPage = nullptr;
    AppSkinButton* btnDeletePage = nullptr;
    AppSkinButton* btnRenamePage = nullptr;
    AppSkinButton* btnDuplicatePage = nullptr;

    /// The index of the screen with that id, or -1.
    static int indexOfPage(const QString& id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addPage();
    void rowTapped(int index);
    void deleteConfirmed(const QString& id);
    void enableOptions();
    int rowAt(int y) const;
    /// Marks the row that a dragged row would land on, or none for -1.
    void showDrop(int index);

    WorkspaceCanvas* uiCanvas = nullptr;
    PageListToolbar* uiToolbar = nullptr;
    QList<Row> rows;
    int intSelectedIndex = 0;
    int dragStart = -1;
    QStyledItemDelegate* rowDelegate = nullptr;
    bool active = false;
    QString renamingId;
    QLabel* lblTitle = nullptr;
    AppSkinList* uiList = nullptr;
    QStandardItemModel* model = nullptr;
    QPointer<QLineEdit> txtRename;
};
