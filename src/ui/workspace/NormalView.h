#pragma once

#include "ui/FullScreenView.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class AIRWebController;
class ControlList;
class CustomDropDown;
class DimensionsViewer;
class MainMenu;
class PageList;
class QVariantAnimation;
class WorkspaceCanvas;
class XmlNode;
enum class FileCommand;

/// The editing screen: the main menu bar on top, the categories and the component library on the right (the
/// gesture help in the same column), the screens list on the left, the canvas between them, the edit toolbar
/// at the bottom and the properties panel over the right end of the canvas. While no document is shown a
/// white cover hides everything below the menu bar.
///
/// Side panels slide in and out over 300 ms; without the edit right every request to show one hides it. The
/// canvas, the gesture help, the edit toolbar and the properties panel come from the layers that build them.
class NormalView final : public QWidget, public FullScreenView {
    Q_OBJECT

public:
    static constexpr int SLIDE_MS = 300;

    explicit NormalView(QWidget* parent = nullptr);
    ~NormalView() override;
    /// The one editing workspace, or null before it is made.
    static NormalView* instance();

    // Parts that other layers provide; each may be absent.
    void setCanvas(QWidget* view, WorkspaceCanvas* canvas);
    void setGesturesHelp(QWidget* panel);
    void setPropToolBar(QWidget* toolbar);
    void setPropertiesPanel(QWidget* panel);
    void setStorage(AIRWebController* storage);

    MainMenu* mainMenu() const { return uiMainMenu; }
    ControlList* controlList() const { return uiControlList; }
    CustomDropDown* categories() const { return ddlCategories; }
    PageList* pageList() const { return uiPageList; }
    WorkspaceCanvas* canvas() const;

    // Side panels.
    void showControlList(bool show, bool atOnce = false);
    void showGesturesHelpList(bool show, bool atOnce = false);
    void showPageList(bool show);
    void showPropToolbar(bool show);
    bool isControlListVisible() const;
    bool isGesturesHelpListVisible() const { return gesturesOpen; }
    bool isPageListVisible() const { return pageListX >= 0; }
    bool isPropToolbarVisible() const { return toolbarOpen; }
    bool isPropertiesVisible() const;
    bool isSliding() const;

    // Selection and properties.
    /// The canvas's selection changed: `hasTargets` when controls or the shown screen are targets,
    /// `screenTarget` when the first target is the screen itself.
    void updatePropToolBar(bool hasTargets, bool screenTarget);
    /// Opens the properties panel when the edit right allows and there are targets; otherwise hides it.
    void showProperties(bool show, bool hasTargets = false);
    void updateTransformProperties();
    void updateRevisions();
    void updateDimensionsViewer(const QString& text);

    // Component library.
    void updateControls(const XmlNode& category);
    void resetControlListIndex(bool resetScroll = true);
    void selectControlListItem(const QString& name);
    void updateMasterComponents();
    int categoryIndex() const { return intCategoryIndex; }
    /// The drop-down chose a row.
    void categorySelected(int index);

    // Document and permissions.
    void enforcePermissions() override;
    void updateOnlineStatus() override;
    void setDocName(const QString& name);
    QString getDocName() const;
    void showModalBG();
    void removeModalBG();
    bool isModalBGShown() const { return uiModalBG != nullptr; }
    void activate();
    void deActivate();
    void stageResized() override;
    void clear();
    void removeAllItems() override;

Q_SIGNALS:
    /// The edit toolbar follows the selection: which of its buttons apply.
    void editOptionsChanged(bool editControlProperties, bool lockProperty);
    /// The visible properties panel should take the canvas's current targets again.
    void propertiesTargetsChanged();
    /// The properties panel opened or closed; the toolbar's properties toggle follows `requested`.
    void propertiesShown(bool shown, bool requested);
    void transformPropertiesChanged();
    void revisionsChanged();
    /// A File menu row asks the screen controller to run its command.
    void fileCommand(FileCommand command);
    /// Preview starts at that screen.
    void previewRequested(int pageIndex);
    /// The owner renamed an online document; answer with `MainMenu::onlineRenameFinished`.
    void onlineRenameRequested(const QString& docId, const QString& newName);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutParts();
    void slide(std::unique_ptr<QVariantAnimation>& running, qreal& position, qreal to, std::function<void()> done);
    void viewRowToggled(int row, bool on);
    void presetViewMenu();

    QPointer<QWidget> uiCanvasView;
    WorkspaceCanvas* uiCanvas = nullptr;
    MainMenu* uiMainMenu = nullptr;
    CustomDropDown* ddlCategories = nullptr;
    ControlList* uiControlList = nullptr;
    QPointer<QWidget> uiGesturesHelp;
    PageList* uiPageList = nullptr;
    QPointer<QWidget> uiPropToolBar;
    QPointer<QWidget> uiProperties;
    QWidget* uiPropertiesShadow = nullptr;
    DimensionsViewer* uiDimensionsViewer = nullptr;
    QWidget* uiModalBG = nullptr;
    int intCategoryIndex = 0;

    qreal controlListX = 0;
    qreal gesturesX = 0;
    qreal pageListX = 0;
    qreal toolbarY = 0;
    bool gesturesOpen = false;
    bool toolbarOpen = true;
    std::unique_ptr<QVariantAnimation> effControlList;
    std::unique_ptr<QVariantAnimation> effGesutureList;
    std::unique_ptr<QVariantAnimation> effPageList;
    std::unique_ptr<QVariantAnimation> effPropToolbar;
};
