#pragma once

#include "base/Services.h"
#include "base/XmlNode.h"
#include "editor/EditorHost.h"
#include "editor/transform/CustomGrid.h"
#include "operations/PropertyChangeRecord.h"
#include "toolkit/UIComponent.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantAnimation>

#include <functional>
#include <memory>
#include <optional>

class CanvasViewport;
class EditorClipboard;
class EditorHelpBubble;
class EditorOperationCanvas;
class OperationEdits;
class EditorCanvas;
class Gesture;
class GestureClock;
class ScopeEditorPanel;
class SketchInkLayer;
struct SketchResult;
class QGraphicsRectItem;
class QWidget;
class TransformOperations;
class TransformTool;
class UIScene;

/// The editor canvas: it shows one screen of the open document, zoomed and panned, and turns one finger into
/// selections, additions, moves and resizes. A thin front over its collaborators: the viewport (units, zoom,
/// pan, pinch), the selection frame (which holds the selection), the move and resize engine and the grid.
///
/// Edits leave through `ControlEdits` as operations; the workspace around it is reached through `EditorHost`.
class Editor final : public QObject {
    Q_OBJECT
public:
    static Editor& instance() { return Services::current().get<Editor>(); }
    ~Editor() override;

    /// The canvas widget; the workspace places and sizes it.
    QWidget* widget() const;
    EditorCanvas* canvas() const { return canvasWidget.get(); }
    UIScene* scene() const { return uiScene.get(); }

    /// Borrowed; without them the canvas edits nothing and asks no one.
    void setHost(EditorHost* host);
    EditorHost& host() const { return *activeHost; }
    /// The operations by default; tests may record instead.
    void setEdits(ControlEdits* edits) { controlEdits = edits; }
    ControlEdits* edits() const { return controlEdits; }

    CanvasViewport& viewport() const { return *canvasViewport; }
    TransformTool& transformTool() const { return *frame; }
    /// What the operations install as their canvas.
    EditorOperationCanvas& operationCanvas() const { return *opCanvas; }
    CustomGrid& grid() const { return *customGrid; }

    // The shown screen.
    UIComponent* pageView() const { return uiCurrentPage.data(); }
    int currentPageNumber() const;
    /// Shows the screen at the index when forced, or once the document is rendered and another screen is asked
    /// for. With the fade the old screen fades out over 200 ms and the new one in over 300 ms.
    struct PageDetails {
        int pageNum = -1;
        double pageZoom = -1;
        std::optional<QPointF> ptCoord;
    };
    void changeViewPage(
        int index, const std::optional<PageDetails>& details = std::nullopt, bool force = false, bool fade = false);
    std::optional<PageDetails> pageDetails() const;
    /// A fading screen switch is still under way: the chosen screen is not shown, or not fully, yet.
    bool isSwitchingPage() const
    {
        return fadeOut.state() == QAbstractAnimation::Running || fadeIn.state() == QAbstractAnimation::Running;
    }

    // The viewport.
    double zoomPage() const;
    /// Clears the selection; applies the zoom only inside the open range (zoomMin, 4).
    void setZoomPage(double zoom);
    void zoomToContent();
    void resetPagePosition();
    void setPageBounds(const QPointF& holderPos);
    QPointF ptPagePos() const;
    /// Applies the grid-visible flag to the grid and to snapping.
    void showGrid();
    /// Shows or hides the annotations of the shown screen by the markup-visible flag; a lone selected
    /// annotation is deselected first.
    void toggleMarkupComponents();
    /// An annotation that appears on the shown screen makes every annotation visible.
    void validateMarkups(UIComponent* view);

    // Selection.
    void showTransformTool(const QList<UIComponent*>& views, bool scrollIntoView = false, bool releaseTip = true);
    void clearSelection() { showTransformTool({}); }
    void selectAllControls();
    QList<UIComponent*> getSelectedAssets() const;
    QStringList getSelectedAssetsID() const;
    QList<XmlNode> getSelectedAssetsXml() const;
    QList<QRectF> getControlBounds(const QList<UIComponent*>& views) const;
    static bool isTargetLocked(const UIComponent* view);
    static bool isTargetContainer(const UIComponent* view);
    /// A point in a container's own coordinates as a position in the layer of its nested controls, which
    /// begins `gapLeft`, `gapTop` inside it (a field set's body starts 6 below its top).
    static QPointF nestedPosition(const UIComponent* container, const QPointF& inContainer);
    bool isTextEditInProgress() const;
    void updateTransformToolBounds();

    /// The hint bubble is shown while the flag is set and the gesture help is switched on.
    void showHelpBubble(bool show);
    EditorHelpBubble& helpBubble() const { return *bubble; }

    /// Sketch mode: presses on the canvas draw strokes, and a recognised gesture adds its control where the ink
    /// was, with an undoable add. Switching it on clears the selection, closes the properties panel, drops the
    /// picked control and stops the canvas's own press handling; the workspace hears of every switch.
    bool sketchMode() const { return bool(sketch); }
    void setSketchMode(bool on);
    /// The driver while sketch mode is on, else null.
    Gesture* sketchDriver() const { return sketch.get(); }
    /// A clock (borrowed) that drives the recogniser of the next sketch mode instead of real timers.
    void setGestureClock(GestureClock* clock) { gestureClock = clock; }

    QString selectionMode() const { return strSelectionMode; }
    void setSelectionMode(const QString& mode);
    /// The library control picked for adding (a copy), or a null node.
    XmlNode xmlSelectedControl() const { return selectedControl; }
    void setXmlSelectedControl(const XmlNode& control);

    /// The ids of the open editing scopes, outermost first, and the innermost one (empty when none is open).
    QStringList openScopes() const;
    QString strNestedScopeID() const;
    /// Enters the scope of a group or master instance (`add`, with the edit right) or leaves it and every
    /// scope inside it; a null element closes every scope. The breadcrumb follows; the selection is cleared.
    void updateScope(const XmlNode& element, bool add = true);
    /// The breadcrumb while a scope is open, else null.
    ScopeEditorPanel* scopePanel() const;

    // Edit commands on the selection, for the edit toolbar and the property sections. Each does nothing
    // without the edit right or when its selection does not fit, and otherwise runs one undoable, shared
    // operation on the shown screen, inside the open scope.

    /// Deletes the selected controls; nested ones from their container.
    void doDelete();
    void doCut();
    void doCopy();
    void doPaste();
    /// Copies the selection 20 page units right and down, inside its container; the clipboard ends empty.
    void doDuplicate();
    EditorClipboard& clipboard() const { return *clip; }
    /// Groups two or more selected controls; the new group ends selected.
    void doGroup();
    /// Dissolves the one selected group; nothing ends selected.
    void doUnGroup();
    /// Locks or unlocks the selected controls.
    void doLock(bool lock);
    /// Moves the selected controls in the stacking order; each record's `prop` is "bringToFront",
    /// "sendToBack", "bringForward" or "sendBackward" and its `value` the new index.
    void doLayerChangeOp(const QList<PropertyChangeRecord>& changes);
    /// Refuses with "masterinmaster" a selection that is, holds or lies inside a master instance; otherwise
    /// asks the workspace for the create-master dialog.
    void createMasterControl();
    /// Turns the selection into a new master of that name, with an instance in its place.
    void doMasterCreate(const QString& name);
    /// Breaks the one selected master instance apart into plain controls.
    void breakMasterControl();
    /// Makes a copy of the instance element the source of its master and rebuilds every instance.
    void doMasterUpdate(const XmlNode& element, bool undoable = true, bool collaborative = true);

    // Screens.
    /// Adds the screen element at the index (-1 appends); `added` runs once its view exists.
    void createPage(
        const XmlNode& page, bool undoable, bool collaborative, std::function<void()> added = {}, int index = -1);
    /// Adds the screen element after the last screen and shows it, here and to the others who have the document
    /// open.
    void appendShownPage(const XmlNode& page);
    void deletePage(int index, bool undoable, bool collaborative);
    /// Adds a copy of the screen at the index (the shown one for -1) after the last screen, named "Copy of "
    /// and its name, with fresh ids. Without `added` the copy is shown once it exists.
    void doDuplicatePage(int index = -1, std::function<void()> added = {});

    /// Asks the workspace to show or hide the properties panel for the selection, or for the shown screen.
    void showProperties(bool show);
    /// The views of the shown screen with those ids, at any depth.
    QList<UIComponent*> controlViewsById(const QStringList& ids) const;

    /// Adds the element (or an instance of a master source) with its top-left at the page point.
    void buildControlSource(const XmlNode& source, const QPointF& pagePoint);
    void doAutosizeOperation(bool autoSize);

    /// The container view under a page point, other than the given views; the topmost wins.
    UIComponent* containerAtPoint(const QPointF& pagePoint, const QList<UIComponent*>& exclude) const;
    /// The top-level control views of the shown screen, or the open scope's members.
    QList<UIComponent*> controlViews() const;

    // Input, from the canvas widget: positions in canvas pixels.
    /// Arms the pan and pinch handlers, and the press handler unless sketch mode is on.
    void addEvents();
    void removeEvents();
    /// The edit rights may have changed: the input handlers are armed again.
    void enforcePermissions() { addEvents(); }
    void removeMouseMoveEvents() { trackingArmed = false; }
    void pointerDown(const QPointF& pixels);
    void pointerMove(const QPointF& pixels);
    void pointerUp(const QPointF& pixels);
    /// The start and end steps of a pan or pinch.
    void gestureStarted();
    void gestureEnded();

    /// Builds a view for every screen of the document that was just loaded, in order, shows the first one and
    /// lets editing start; the rendering completes once every picture has arrived.
    void initDocumentRendering();
    int intRenderPages = 0;

    /// Resets the canvas when the document closes.
    void clear();

private:
    friend class ::Services;
    Editor();

    UIComponent* viewForPress(UIComponent* reported) const;
    /// The view a press or tap at the canvas pixels acts on: as `viewForPress`, but inside a container the
    /// control nested under the finger, or the innermost container whose body it is.
    UIComponent* viewForTap(UIComponent* reported, const QPointF& pixels) const;
    UIComponent* controlsLayer() const;
    void detachPage();
    void showPage(const std::optional<PageDetails>& details, bool fade);
    void fadeOutEnded();
    void attachPage(UIComponent* page);
    void completeBand();
    void addAtTap(const QPointF& pixels);
    void addDrawnBox();
    void drawBox(const QPointF& from, const QPointF& to, bool isBand);
    void eraseBox();
    void updatePropToolBar();
    void renderingComplete();
    void addSketchedControl(const SketchResult& result);
    bool isBackgroundAt(const QPointF& pixels) const;
    void removeScopePanel();
    /// Moves the screen down when the breadcrumb would cover the top of the scope's control.
    void revealScope(const QString& id);
    void scopeBack();
    void scopeLinkTapped(const QString& id);

    std::unique_ptr<UIScene> uiScene;
    std::unique_ptr<EditorCanvas> canvasWidget;
    std::unique_ptr<CanvasViewport> canvasViewport;
    std::unique_ptr<TransformTool> frame;
    std::unique_ptr<TransformOperations> engine;
    QPointer<CustomGrid> customGrid;
    std::unique_ptr<QGraphicsRectItem> shGroupSelector;
    std::unique_ptr<EditorOperationCanvas> opCanvas;
    std::unique_ptr<OperationEdits> operationEdits;
    std::unique_ptr<EditorClipboard> clip;
    EditorHelpBubble* bubble = nullptr;
    std::unique_ptr<Gesture> sketch;
    QPointer<SketchInkLayer> sketchInk;
    GestureClock* gestureClock = nullptr;
    EditorHost defaultHost;
    EditorHost* activeHost = &defaultHost;
    ControlEdits* controlEdits = nullptr;

    QPointer<UIComponent> uiCurrentPage;
    QString strSelectionMode;
    XmlNode selectedControl;
    QPointer<ScopeEditorPanel> uiScopeEditorPanel;

    bool pressArmed = false;
    bool trackingArmed = false;
    std::optional<QPointF> ptGroupStart;
    bool isGrouped = false;
    std::optional<QPointF> ptDragDrawStart;
    bool isDragDraw = false;
    QRectF boxPixels;
    bool movingPage = false;
    QMetaObject::Connection assetsLoaded;
    QMetaObject::Connection autoSized;
    QVariantAnimation fadeOut;
    QVariantAnimation fadeIn;
    QPointer<UIComponent> fadingOut;
    std::optional<PageDetails> pendingDetails;
};
