#pragma once

#include <QWidget>

class AppSkinButton;

/// The strip of three picture buttons under the screens list: Rename, Duplicate and Delete. It only reports
/// which enabled button was tapped; the screens list acts on the selected screen and decides what is enabled.
class PageListToolbar final : public QWidget {
    Q_OBJECT

public:
    explicit PageListToolbar(QWidget* parent = nullptr);

    /// The enabled states of Delete, Rename and Duplicate.
    void enableOptions(bool deleteEnabled, bool renameEnabled, bool duplicateEnabled);

    AppSkinButton* renameButton() const { return btnRename; }
    AppSkinButton* duplicateButton() const { return btnDuplicate; }
    AppSkinButton* deleteButton() const { return btnDelete; }

Q_SIGNALS:
    /// "Rename", "Duplicate" or "Delete".
    void optionEdit(const QString& option);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AppSkinButton* btnRename = nullptr;
    AppSkinButton* btnDuplicate = nullptr;
    AppSkinButton* btnDelete = nullptr;
};
