#pragma once

#include "ui/props/WorkspacePopup.h"

class AppSkinButton;

/// The selection-mode menu of the edit toolbar: the toggle "Select multiple objects" and the button "Select all
/// objects". It reads the canvas's mode when built; after either row it announces `listClosed`.
class ModeScreen final : public WorkspacePopup {
    Q_OBJECT

public:
    explicit ModeScreen(QWidget* parent = nullptr);

    AppSkinButton* multipleToggle() const { return btnMultiple; }
    /// The menu's size: two rows and three gaps.
    static QSize preferredSize();

Q_SIGNALS:
    void listClosed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    AppSkinButton* btnMultiple = nullptr;
    AppSkinButton* btnSelectAll = nullptr;
};
