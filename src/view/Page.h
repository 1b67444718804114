#pragma once

#include "base/XmlNode.h"
#include "model/actions/ActionUtil.h"
#include "model/ScreenView.h"
#include "toolkit/UIComponent.h"
#include "view/ScopeEditContainer.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>

class WFGroupControl;

/// Names the container that a nested control goes into: its id, the pane (tabbed containers) or position, and
/// whether an operation adds it (its element then joins the container's element).
struct ContainerInsertData {
    QString containerID;
    /// The pane (-1: the selected one).
    int index = -1;
    bool isOperation = false;
    /// The place among the pane's elements when the operation adds it (-1 appends).
    int position = -1;
};

/// The view of one screen: its `page` element shown as one control view per control element, stacked in element
/// order, over the screen's background.
///
/// The view keeps the live element and changes it together with the views: adding, deleting, layering and
/// taking in ungrouped children keep the display order of the control views equal to the order of their elements.
/// Elements of kinds that no view class serves stay in the document and get no view. Building is synchronous:
/// `createControl` returns the view, ready, and `pageChildrenCreated` announces it (or null) before it returns.
/// In preview a tapped control's action runs through the installed `PageHost`; editing inside a group lays a
/// white veil over the other controls and lifts the group above it.
class Page : public UIComponent, public ScreenView {
    Q_OBJECT
public:
    explicit Page(QGraphicsItem* parent = nullptr);
    ~Page() override;

    // The screen.
    XmlNode dataProvider() const override { return page; }
    /// Empties the view, then shows that screen: an id when it has none, the view named by it, every control.
    void setDataProvider(const XmlNode& page);
    XmlNode xmlControls() const { return controls; }
    UIComponent* uiControlsContainer() const { return holder; }
    bool isPopupPage() const { return boolPopupPage; }
    /// A copy shown by a dialog: no editing listeners on new views and no actions. Cleared by a change of mode.
    void setIsPopupPage(bool value) { boolPopupPage = value; }

    // Building.
    /// Builds the view of a top-level control (with `isAdd`, the element is first put into `controls` at the
    /// index), or, with a group id, hands the element to that group view. Null when no view could be made.
    UIComponent* createControl(const XmlNode& element, bool isAdd = false, int index = -1, const QString& groupID = {});
    /// Builds the view of a control that lives in a container and hands it to the container.
    UIComponent* createInnerControl(const XmlNode& element, const ContainerInsertData& insertData);
    /// Makes the element ready (id, master keys, a rebuilt instance, sizes, notes), then makes and binds its view
    /// with the editing listeners. Null, and the element untouched, for an unknown kind or a missing master.
    UIComponent* getControl(const XmlNode& element);
    /// Announces a built view (or null) to the operations that count them.
    void dispatchChildrenCreatedEvent(UIComponent* view);

    // Counts and lookups.
    int numTotalControls() const;
    int maxLayerIndex() const;
    /// For each id the first top-level view that is it or holds it; ids found nowhere are skipped.
    QList<UIComponent*> getChildrenByID(const QStringList& ids) const;
    UIComponent* getChildByID(const QString& id) const;
    QList<UIComponent*> getMasterChildrenByID(const QString& masterId) const;
    QList<UIComponent*> getAllObjects() const;
    QList<UIComponent*> getObjectsUnderRectangle(const QRectF& rect, const QGraphicsItem* space) const;
    UIComponent* getContainerAtPoint(
        const QPointF& point, const QList<UIComponent*>* views, const QString& groupID = {}) const;
    QRectF getContentRect() const override;

    // Edits.
    /// Removes the one element with that id (nested: at any depth); nothing when several carry it.
    void deleteControlXML(const QString& id, bool nested = false);
    /// Removes a control's element and view. A view's own element goes with it, also when its id is shared.
    void deleteControl(const QString& id, bool nested = false);
    void removeControlEvents(UIComponent* view);
    /// Moves a control to that place in the z-order of its parent (the screen, the open group, a container's
    /// pane), element and view together.
    void updateControlLayering(int index, UIComponent* view, const QString& groupID = {});
    /// Takes in a child released by an ungrouped group, at that index of `controls`.
    void addUnGroupedChildren(UIComponent* view, int index, int listIndex = -1);
    void updateMasterChildren(const QString& masterId);
    void deLinkMasterChildren(const QString& masterId);
    void setCommentsIcon(UIComponent* view, bool show = true);
    void resetStates();
    void clearDataProvider();
    void removeAllItems() override;
    void dispose() override;

    // Background and style.
    QString getWFStyle(const QString& name) const;
    void setWFStyle(const QString& name, const QString& value);
    void updateBG(const XmlNode& style);
    /// The canvas grid, which the canvas puts at display child 0 while it shows the screen in edit mode.
    void setGrid(UIComponent* grid);
    UIComponent* grid() const { return gridView; }
    bool hasGrid() const;
    /// Paints the background again (after a picture arrived in the store, say).
    void drawBackground();

    // Preview.
    QString mode() const { return strMode; }
    void setMode(const QString& mode);
    void showHideCommentsIcon(bool show = true);
    void showHideEventsIcon(bool show = true);
    void showHideTooltips(bool show);
    void showHideMarkupComponents(bool forced = false, bool value = false) override;
    /// Runs a preview action: go to a screen, show one as a popup, go back, show a message, open an address.
    void runAction(const ActionClickData& action);

    // Editing inside a group.
    WFGroupControl* uiGroupEditor() const;
    void editGroupControl(WFGroupControl* group);
    /// Lays the veil (true) or closes the scope (false); nothing when it is already so.
    void showModalBG(bool show);
    bool isModalBGShown() const { return overlay != nullptr; }

    void render(QPainter& painter) override;

Q_SIGNALS:
    /// One per element given to `createControl` (and per child an ungroup moves): the view, or null.
    void pageChildrenCreated(UIComponent* view);
    /// A control changed its own size and wrote it into its transform.
    void autoSizeUpdated(UIComponent* view);

protected:
    void updateDisplayList(double width, double height) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    friend class WFGroupControl;
    void ensureHolder();
    void repaintWhole();
    void wireEditEvents(UIComponent* view);
    void listenForInnerComponents(UIComponent* view);
    void placeView(UIComponent* view);
    void restack();
    void dropViews();
    void loadBackground(const QString& path);
    void backgroundLoaded(const QString& path);
    bool checkTarget(const QString& screenId, int& index) const;
    void onControlClick(UIEvent& event);
    XmlNode findContainerElement(const QString& id) const;
    void moveElement(const XmlNode& moving, const XmlNode& target);

    XmlNode page;
    XmlNode controls;
    QPointer<UIComponent> holder;
    QPointer<UIComponent> gridView;
    QPointer<ScopeEditContainer> overlay;
    QPointer<WFGroupControl> groupEditor;
    int groupEditorIndex = -1;
    QString strMode;
    bool boolPopupPage = false;
    /// While the screen's views are built one after the other: each settles only its own layout, and the
    /// controls layer lays out once, at the end, rather than once for every control added.
    bool buildingScreen = false;
    int clickListener = 0;
    int autoSizeListener = 0;
    QString waitingForPicture;
    QImage flattened;
    qint64 flattenedKey = 0;
};
