#pragma once

#include "ui/props/ModeScreen.h"
#include "ui/props/PopupVisualAid.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

class AppSkinButton;

/// The edit toolbar along the bottom of the workspace: cut, copy, paste, duplicate, delete, group or ungroup,
/// lock or unlock, create master, zoom 100%, show all, the selection-mode menu and the properties toggle.
///
/// Its buttons only call the canvas's commands; it holds no document state. The workspace and the properties
/// panel have it recompute its buttons on every selection change. Three hint bubbles above it offer the way
/// out of a selected group, a locked selection and the multiple selection mode.
class PropertiesToolBar final : public QWidget {
    Q_OBJECT

public:
    enum class Button {
        Cut,
        Copy,
        Paste,
        Duplicate,
        Delete,
        Group,
        Lock,
        CreateMaster,
        ZoomReset,
        ShowAll,
        SelectionMode,
        Properties,
    };

    explicit PropertiesToolBar(QWidget* parent = nullptr);
    ~PropertiesToolBar() override;
    /// The one bar, or null before it is made.
    static PropertiesToolBar* instance();

    /// Whether the workspace shows the bar.
    bool open = true;

    /// Sets the pressed state of the properties toggle, running no command.
    void isPropPanelVisible(bool visible);
    void enablePasteProperty(bool enabled);
    /// Cut, Copy, Delete and Duplicate together.
    void enableEditControlProperties(bool enabled);
    void enableCreateMaster();
    void enableGroupControls();
    void enableLockProperty(bool enabled);
    void updateLockStatus();
    /// Shows the Mode bubble when the canvas is in multiple selection mode and the mode menu is closed.
    void enableModeProperty(bool multiple);
    /// The four refresh calls that follow a selection change, in order.
    void refresh(bool editControlProperties, bool lockProperty);

    AppSkinButton* button(Button which) const { return buttons.at(int(which)); }
    PopupVisualAid* groupBubble() const { return uiGroupAid.data(); }
    PopupVisualAid* lockBubble() const { return uiLockAid.data(); }
    PopupVisualAid* modeBubble() const { return uiModeAid.data(); }
    ModeScreen* modeMenu() const { return uiModeScreen; }
    void openModeMenu(bool open);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void runCommand(Button which);
    void setGroupForm(bool ungroup);
    void setLockForm(bool unlock);
    void showBubble(PopupVisualAid* bubble, bool shown);
    void placeBubbles();
    void adoptBubbles();

    QList<AppSkinButton*> buttons;
    // The bubbles stand beside the bar, in its parent, which may drop them first.
    QPointer<PopupVisualAid> uiGroupAid;
    QPointer<PopupVisualAid> uiLockAid;
    QPointer<PopupVisualAid> uiModeAid;
    QPointer<ModeScreen> uiModeScreen;
    /// The bubbles that the rules show; they appear while the bar itself is shown.
    QSet<const PopupVisualAid*> wantedBubbles;
    bool modeBubbleWanted = false;
};
