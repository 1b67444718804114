#pragma once

#include "controls/core/ControlAbilities.h"
#include "controls/core/IWFControl.h"
#include "toolkit/UIComponent.h"
#include "view/IWFControlHost.h"
#include "view/ScopeEditContainer.h"

#include <QPointer>

class Page;
class WFCommentIndicator;

/// The view of a group: one control made of the child controls in its `groupcontrols` element.
///
/// Towards the canvas and the operations it is one control (`IWFControl`): selected, moved, resized by
/// percentage, locked, commented and given an action as a whole. Towards lookups it is a host of its children
/// (`IWFControlHost`), which keep their own elements, ids and views and are built by the screen view. The child
/// views stand at their offsets (`xgroup`, `ygroup`) in element order; every fit keeps child `x` = group `x` +
/// `xgroup` and makes the group's rectangle the bounding box of its children. A double tap opens the group for
/// editing inside it, under a white veil; `unGroup` dissolves it into its parent.
class WFGroupControl : public UIComponent, public IWFControl, public IGroupHost, public IWFControlHost {
    Q_OBJECT
public:
    explicit WFGroupControl(QGraphicsItem* parent = nullptr);
    ~WFGroupControl() override;

    /// The screen view that owns the group; set before binding.
    Page* uiPage() const;
    void setUiPage(Page* value);

    // Binding.
    UIComponent* hostView() override { return this; }
    XmlNode xmlData() const override { return element; }
    /// Binds the element and builds the child views, unless its `createchildren` is "false"; the attribute goes.
    void setXmlData(const XmlNode& element) override;
    /// Binds the element without touching the child views.
    void updateSourceData(const XmlNode& element);
    QList<XmlNode> data() const override;
    void setData(const QList<XmlNode>& data) override;
    XmlNode xmlTransform() const { return childOf(u"transform"); }
    XmlNode xmlControls() const { return element ? element.firstElement(childrenNode) : XmlNode(); }

    // The control protocol for the group as a whole.
    bool isEditable() const override { return boolEditable; }
    /// Stored only while the document may be edited; false closes a scope open inside and lets the group take
    /// touches as one control. Passed on to every child.
    void setIsEditable(bool value) override;
    bool isTransformSelected() const override { return boolTransformSelected; }
    void setIsTransformSelected(bool value) override;
    bool isTextEdit() const override { return boolTextEdit; }
    XmlNode xmlComment() const override { return commentThread; }
    void setXmlComment(const XmlNode& thread) override;
    bool isEventIconVisible() const override { return boolEventIconVisible; }
    void setIsEventIconVisible(bool value) override;
    QString mode() const override { return strMode; }
    void setMode(const QString& mode) override;
    /// Transform attributes; `width` and `height` resize the children by whole percents, `x` and `y` shift
    /// `actualX` and `actualY` (the children's elements follow through `updateGroupChildrenPosition`).
    void setWFProperty(const QString& name, const QVariant& value) override;
    QString getWFProperty(const QString& name) const override;
    void setWFStyle(const QString& name, const QVariant& value) override;
    QString getWFStyle(const QString& name) const override;
    /// Passes the value (the i-th of a list to the i-th child) to every child and keeps the last one.
    void setWFTextStyle(const QString& name, const QVariant& value) override;
    /// The children's values joined with "," in child order.
    QString getWFTextStyle(const QString& name) const override;
    void setWFNote(const QString& name, const QVariant& value) override;
    QString getWFNote(const QString& name) const override;
    void removeAllItems() override { removeAllItems(true); }
    void removeAllItems(bool removeChildren);

    // The host protocol.
    UIComponent* getChildByID(const QString& id) const override;
    QList<UIComponent*> getMasterChildrenByID(const QString& masterId) const override;
    void updateMasterChildren(const QString& masterId) override;
    bool deleteControl(const QString& id) override;
    /// Removes the direct child element with that id (none when several carry it).
    void deleteControlXML(const QString& id);
    void showHideMarkupComponents(bool visible) override;
    void showHideCommentsIcon(bool show) override;
    int numTotalControls() const override { return int(getGroupChildren().size()); }
    /// The child views in display order.
    QList<UIComponent*> getGroupChildren() const;
    /// The child being edited answers while its scope is open.
    QList<UIComponent*> getAllObjects() const;
    QList<UIComponent*> getObjectsUnderRectangle(const QRectF& rect, const QGraphicsItem* space) const;
    /// The last child container, not the dragged view, whose screen rectangle holds the point.
    UIComponent* getContainerAtPoint(const QPointF& point, const QList<UIComponent*>& views) const;
    /// Moves a child to that place among its siblings (its element moving with it), or a control nested in a
    /// container among the children within its own pane.
    void updateControlLayering(int index, UIComponent* view);

    // Building and fitting.
    /// Builds one child; with `add` the element is first put into the children element at the index. With
    /// `announce` the screen view announces the built view (or null).
    UIComponent* createControl(const XmlNode& element, bool announce, bool add = false, int index = -1);
    /// Moves an existing view of the screen into the group; its element is already among the children.
    void createPageControl(UIComponent* view);
    /// Fits the group to the bounding box of its children and places them at their offsets.
    void resetDimensions() override { resetDimensions(true); }
    void resetDimensions(bool updateParent);
    void updateGroupChildrenPosition(
        double refX, double refY, bool updateGroupCoords = false, bool updateParent = true);
    /// Whether the element stands directly in a group's or master's children element.
    bool isNestedGroup() const;
    WFGroupControl* uiParentGroup() const;

    // Ungrouping and scopes.
    /// Dissolves the group into its parent; `controlUngrouped` follows once every child is in place, then the
    /// group's element and view are deleted.
    void unGroup();
    /// Takes a child released by a group nested in this one, at that index.
    void addUnGroupedChildren(UIComponent* view, int index, int listIndex = -1);
    void editGroupControl(WFGroupControl* child);
    void showModalBG(bool show);
    bool isModalBGShown() const { return overlay != nullptr; }
    WFGroupControl* childBeingEdited() const { return editedChild.data(); }
    void addDoubleClickEvent();
    void removeDoubleClickEvent();

Q_SIGNALS:
    /// Every child of an ungroup is in its new parent.
    void controlUngrouped(WFGroupControl* group);

protected:
    void updateDisplayList(double width, double height) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    /// Master instances refuse master instances among their children.
    bool refusesChild(const XmlNode& childElement) const;
    /// Whether the view's element carries the attribute "true".
    bool flag(QStringView attribute) const;

    XmlNode element;
    QString childrenNode;

private:
    XmlNode childOf(QStringView name) const;
    void buildChildren();
    void placeChild(UIComponent* view, const XmlNode& childElement);
    void resizeChildren(const QString& side, double value);
    void takeTouchesAsOne(bool asOne);
    void onDoubleTap();
    void clearChildren();

    QPointer<Page> page;
    QPointer<ScopeEditContainer> overlay;
    QPointer<WFGroupControl> editedChild;
    int editedChildIndex = -1;
    int movedIn = 0;
    QPointer<WFCommentIndicator> commentMarker;
    QPointer<UIComponent> selectionTint;
    XmlNode commentThread;
    QString strMode;
    int doubleTapListener = 0;
    int textEditListener = 0;
    bool boolEditable = false;
    bool boolTransformSelected = false;
    bool boolTextEdit = false;
    bool boolEventIconVisible = false;
};
