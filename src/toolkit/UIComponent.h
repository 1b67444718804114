#pragma once

#include "base/UIEvent.h"
#include "toolkit/HeldChildren.h"
#include "toolkit/LayoutItem.h"

#include <QGraphicsObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class StackLog;

/// One component of the scene: a control view, a skin, or a part that takes touches or styles.
///
/// Views build and lay out synchronously. A change only invalidates (properties, size or display list);
/// `validateNow()` runs the passes in order (`commitProperties` from the top, `measure` from the bottom,
/// `updateDisplayList` from the top) until nothing is left, whether or not the scene is shown. Left alone, the
/// passes also run once control returns to the event loop. Layout never runs in `paint()`.
///
/// Styles are looked up on the component, then in its style name's declaration, then (for inheriting styles) on
/// its parents, then in the declarations of its class chain (`StyleManager`). Touches follow two flags:
/// `mouseEnabled` (the component itself may be the target) and `mouseChildren` (its children may be).
/// Events are `UIEvent`s that go to the target's listeners and, when they bubble, to each parent's in turn.
class UIComponent : public QGraphicsObject, public LayoutItem {
    Q_OBJECT
public:
    explicit UIComponent(QGraphicsItem* parent = nullptr);
    ~UIComponent() override;

    // Identity. The id is the object name; a `UIScene` indexes components by it.
    QString id() const { return objectName(); }
    void setId(const QString& id);
    QString styleName() const { return strStyleName; }
    void setStyleName(const QString& name);

    // Tree. Children stack in the order of their index; 0 is the bottom.
    UIComponent* parentComponent() const;
    int numChildren() const;
    QGraphicsItem* childAt(int index) const;
    int childIndex(const QGraphicsItem* child) const;
    void addChild(QGraphicsItem* child);
    /// Adds or moves a child to that index among its siblings; an index outside the range appends.
    void addChildAt(QGraphicsItem* child, int index);
    /// Takes the child out of this component and the scene; the caller owns it afterwards.
    void removeChild(QGraphicsItem* child);
    /// The first component with that id at any depth below this one, in stacking order.
    UIComponent* findById(const QString& id) const;

    // Size. Setting a width or height makes it explicit and applies it at once; a parent's layout can still
    // change the size through the constraints.
    double width() const { return actualW; }
    double height() const { return actualH; }
    void setWidth(double value);
    void setHeight(double value);
    void setSize(double width, double height);
    /// Drops the explicit size, so that the measured size applies again.
    void clearExplicitSize();
    /// The size of the component now, without making it explicit.
    void setActualSize(double width, double height);
    double measuredWidth() const override { return measuredW; }
    double measuredHeight() const override { return measuredH; }
    double layoutWidth() const override { return actualW; }
    double layoutHeight() const override { return actualH; }
    void setLayoutSize(double width, double height) override { setActualSize(width, height); }
    QGraphicsItem* graphicsItem() override { return this; }

    // Touches.
    bool mouseEnabled() const { return boolMouseEnabled; }
    void setMouseEnabled(bool value) { boolMouseEnabled = value; }
    bool mouseChildren() const { return boolMouseChildren; }
    void setMouseChildren(bool value) { boolMouseChildren = value; }
    /// Sets both flags, as parts that ignore touches need.
    void setTouchable(bool value);
    /// With the fill on, the whole rectangle takes touches even where nothing is drawn.
    bool touchFill() const { return boolTouchFill; }
    void setTouchFill(bool value) { boolTouchFill = value; }

    /// Draws from a picture of itself, made in device pixels, until it changes or the zoom does; for components
    /// whose drawing costs more than copying it (sketched outlines). Children keep their own.
    void setCacheAsBitmap(bool value) { setCacheMode(value ? DeviceCoordinateCache : NoCache); }
    /// Lets a paint that misses the component skip it and everything below it without visiting them. The bounds
    /// then take in all that the children draw (a child that clips its own children counts with its bounds), are
    /// worked out again once the passes have settled after anything below changed, and are announced to the
    /// scene before they change. For a component whose children all belong to it, such as a control view.
    void setBoundsHoldChildren(bool value);
    bool boundsHoldChildren() const { return held && held->boundsHoldChildren(); }
    /// Whether something below moved or changed size since the bounds were last worked out.
    bool heldBoundsPending() const { return held && held->boundsPending(); }
    /// For a component whose bounds hold its children: each child that has children of its own is drawn with them
    /// from one picture in device pixels, made again when anything in it changes or the zoom does, so that a move
    /// or a scroll only places the picture elsewhere, also where the canvas's edge cut through it when it was made.
    /// What a picture takes in keeps no picture of its own.
    void setChildrenFromPictures(bool value);
    /// For a component that holds many control views stacked over one another, such as a screen's controls: a
    /// large paint passes over the views that the opaque pictures of later ones cover whole (`CoveredViews`).
    void setChildrenCoverEachOther(bool value);
    bool childrenCoverEachOther() const { return held && held->childrenCoverEachOther(); }
    /// For such a component, what changed among its children since; null for any other.
    const StackLog* stackLog() const { return held ? held->stackLog() : nullptr; }
    /// Something below `item` (or `item` itself) moved or changed size: the nearest component above it whose
    /// bounds hold its children works them out again after the passes.
    static void childGeometryChanged(const QGraphicsItem* item) { HeldChildren::childGeometryChanged(item); }
    /// Whether a touch at this local point lands on the component itself (children aside).
    virtual bool hitsAt(const QPointF& local) const;

    // Styles. An invalid value clears the component's own style.
    QVariant getStyle(const QString& name) const;
    void setStyle(const QString& name, const QVariant& value);
    void clearStyle(const QString& name) { setStyle(name, QVariant()); }
    bool hasOwnStyle(const QString& name) const { return ownStyle(name) != nullptr; }
    QString styleText(const QString& name) const { return getStyle(name).toString(); }
    /// The style as a number: numbers, numeric texts and "0x" texts; the fallback for anything else.
    double styleNumber(const QString& name, double fallback = qQNaN()) const;
    /// A skin answers every style with its host's after its own.
    UIComponent* styleHost() const { return styleProxy; }

    // Invalidation and validation.
    void invalidateProperties();
    void invalidateSize();
    void invalidateDisplayList();
    /// Settles every pending change of every component, on or off the display. Called from inside a pass (a
    /// layout that needs a child's measure at once), it settles this component and its children only.
    void validateNow();
    bool isInvalid() const { return invalidProperties || invalidSize || invalidDisplayList; }

    // Events.
    using Listener = std::function<void(UIEvent&)>;
    /// Returns a handle for `removeEventListener`. With a context, the listener is dropped with that object.
    int addEventListener(const QString& type, Listener listener);
    int addEventListener(const QString& type, QObject* context, Listener listener);
    void removeEventListener(int handle);
    void removeEventListeners(const QString& type);
    bool hasEventListener(const QString& type) const;
    /// Delivers the event to this component and, when it bubbles, to each parent until it is stopped.
    /// Returns false when a listener prevented its default.
    bool dispatchEvent(UIEvent& event);
    bool dispatchEvent(UIEvent&& event) { return dispatchEvent(event); }

    /// The text this component shows, for scripts that look for text on screen; empty for most.
    virtual QString shownText() const { return {}; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// The box of the component that holds this one, in this one's coordinates; null without such a holder.
    QRectF holderBox() const;

protected:
    virtual void commitProperties() { }
    /// Sets the measured size; the base measures the children by their constraints.
    virtual void measure();
    /// Sizes and places the children; the base arranges them by their constraints.
    virtual void updateDisplayList(double width, double height);
    /// A style of this component changed, here or on a parent it inherits from.
    virtual void styleChanged(const QString& name);
    void setMeasuredSize(double width, double height);
    /// Room for this many styles of its own, for a component that takes many as it is built.
    void reserveStyles(size_t count) { ownStyles.reserve(count); }
    /// Components that draw clear this; the others are skipped when the scene is painted.
    void setHasContents(bool value);
    /// How far drawing may reach outside the rectangle (strokes, wobble).
    void setPaintMargin(double margin);
    void invalidateParentSizeAndDisplayList();
    void setStyleHost(UIComponent* host);

    void layoutRulesChanged() override { invalidateParentSizeAndDisplayList(); }
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    friend class LayoutManager;
    friend class HeldChildren;
    void validateProperties();
    void validateSize();
    void validateDisplayList();
    void refreshHeldBounds();
    void updateDrawnBounds();
    HeldChildren& heldChildren();
    void notifyStyleChanged(const QString& name, bool inheritingOnly);
    QVariant declaredStyle(const QString& name) const;
    const QVariant* ownStyle(QStringView name) const;
    void deliver(UIEvent& event);

    struct ListenerEntry {
        int handle;
        QString type;
        bool hasContext;
        QPointer<QObject> context;
        Listener call;
    };

    QString strStyleName;
    QString strStyleSelector;
    // A component holds a few styles of its own: a list costs a fraction of a hash's memory and is as quick.
    std::vector<std::pair<QString, QVariant>> ownStyles;
    QPointer<UIComponent> styleProxy;
    std::vector<ListenerEntry> listeners;
    int nextHandle = 1;
    double actualW = 0;
    double actualH = 0;
    double measuredW = 0;
    double measuredH = 0;
    double paintMargin = 0;
    /// The bounds, worked out when the size, the margin or the children's bounds change: the scene asks for
    /// them of every control that a paint passes, many times over.
    QRectF drawnBounds;
    /// Made the first time a flag for holding children is set.
    std::unique_ptr<HeldChildren> held;
    bool boolMouseEnabled = true;
    bool boolMouseChildren = true;
    bool boolTouchFill = false;
    bool invalidProperties = false;
    bool invalidSize = false;
    bool invalidDisplayList = false;
    bool boolForgotten = false;
};
