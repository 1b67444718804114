#include "components/OverlayLayer.h"

#include "components/PopupEffect.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

/// Lies under the topmost modal popup, covers the layer, paints its veil and swallows what lands on it.
class OverlayBlocker final : public QWidget {
public:
    explicit OverlayBlocker(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("overlayBlocker"));
        setAttribute(Qt::WA_AcceptTouchEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    QColor veil;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (veil.alpha() > 0)
            painter.fillRect(rect(), veil);
        static_cast<OverlayLayer*>(parentWidget())->paintShadows(painter, true);
    }

    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            event->accept();
            return true;
        default:
            return QWidget::event(event);
        }
    }
};

/// Repaints, once, a stretch of the window that the layer stopped covering. The window repainting itself
/// would leave its opaque children (the scroll areas' viewports) as they were, with a popup's shadow still on
/// them; a widget that is not opaque takes what lies under it along. It paints nothing, takes no input, and
/// hides once painted, so that it never slows the scrolling below it.
class OverlayUncover final : public QWidget {
public:
    explicit OverlayUncover(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("overlayUncover"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    /// `region` in the coordinates of the window.
    void repaintUnder(const QRegion& region, QWidget* above)
    {
        const QRect bounds = region.boundingRect().intersected(parentWidget()->rect());
        if (bounds.isEmpty())
            return;
        if (isVisible())
            setGeometry(geometry().united(bounds));
        else
            setGeometry(bounds);
        stackUnder(above);
        show();
        update(region.translated(-pos()));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QTimer::singleShot(0, this, [this] { hide(); });
    }
};

/// Holds the pass-through popups, over the layer. Transparent to the pointer, it lets every press on them through
/// to what lies below; like the layer it is shaped to its popups and hidden without them, so that it never slows
/// the scrolling below. It paints their shadows under them.
class OverlayPassThrough final : public QWidget {
public:
    OverlayPassThrough(QWidget* window, OverlayLayer* owner)
        : QWidget(window)
        , layer(owner)
    {
        setObjectName(QStringLiteral("overlayPassThrough"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    // The layer lets go first: while QWidget's destructor sends its last events this is no longer an
    // OverlayPassThrough, and the layer's pointer to it must not be read as one.
    ~OverlayPassThrough() override { layer->passThrough = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        layer->paintPassThroughShadows(painter);
    }

private:
    OverlayLayer* layer;
};

namespace {

bool isPress(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::TouchBegin;
}

bool isBlockable(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
        return true;
    default:
        return false;
    }
}

/// The widget an event to `receiver` acts in: the widget itself, a shortcut's parent, an action's first widget.
QWidget* actingWidget(QObject* receiver)
{
    if (auto* widget = qobject_cast<QWidget*>(receiver))
        return widget;
    if (auto* shortcut = qobject_cast<QShortcut*>(receiver))
        return qobject_cast<QWidget*>(shortcut->parent());
    if (auto* action = qobject_cast<QAction*>(receiver)) {
        for (QObject* object : action->associatedObjects()) {
            if (auto* widget = qobject_cast<QWidget*>(object))
                return widget;
        }
    }
    return nullptr;
}

bool inside(const QWidget* popup, const QWidget* widget)
{
    return popup == widget || popup->isAncestorOf(widget);
}

} // namespace

OverlayLayer::OverlayLayer(QWidget* window)
    : QWidget(window)
    , window(window)
    , blocker(new OverlayBlocker(this))
{
    setObjectName(QStringLiteral("overlayLayer"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Every event passes the application's filters: the window's, the popups' and all input.
    qApp->installEventFilter(this);
    if (window) {
        uncover = new OverlayUncover(window);
        passThrough = new OverlayPassThrough(window, this);
    }
    followWindow();
    hide();
}

OverlayLayer::~OverlayLayer()
{
    qApp->removeEventFilter(this);
    delete uncover;
    delete passThrough;
}

OverlayLayer* OverlayLayer::of(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (auto* layer = qobject_cast<OverlayLayer*>(const_cast<QWidget*>(widget)))
        return layer;
    return widget->window()->findChild<OverlayLayer*>(QString(), Qt::FindDirectChildrenOnly);
}

void OverlayLayer::addPopup(QWidget* popup, Modality modality, QColor veil)
{
    if (!popup || popup == blocker)
        return;
    prune();
    QPointer<QWidget> previousFocus = QApplication::focusWidget();
    if (const Entry* shown = find(popup))
        previousFocus = shown->previousFocus;
    entries.removeIf([popup](const Entry& entry) { return entry.popup == popup; });
    // Taken from its old parent first: that parent's removal of the child prunes what no longer lies in it.
    if (QWidget* holder = holderFor(modality); popup->parentWidget() != holder)
        popup->setParent(holder);
    entries.append({popup, modality, veil, previousFocus});
    popup->show();
    restack();
    if (modality == Modality::Modal) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !inside(popup, focus))
            popup->setFocus(Qt::PopupFocusReason);
    }
}

void OverlayLayer::removePopup(QWidget* popup)
{
    const Entry* found = find(popup);
    if (!found)
        return;
    const Entry removed = *found;
    // Below the topmost modal popup nobody could take the focus, so wherever it went meanwhile (a popup
    // that hides itself passes it on), it goes back.
    bool wasTopModal = removed.modality == Modality::Modal;
    for (qsizetype i = found - entries.constData() + 1; wasTopModal && i < entries.size(); ++i)
        wasTopModal = !(entries[i].popup && entries[i].modality == Modality::Modal && !entries[i].popup->isHidden());
    entries.removeIf([popup](const Entry& entry) { return entry.popup == popup; });
    popup->hide();
    prune();
    restack();
    if (wasTopModal || !QApplication::focusWidget())
        giveFocusBack(removed);
}

void OverlayLayer::giveFocusBack(const Entry& removed)
{
    if (removed.modality != Modality::Modal)
        return;
    QWidget* target = removed.previousFocus;
    // A popup that is gone or hidden by now cannot hold the focus; the topmost modal one takes it instead.
    if (!target || !target->isVisible() || blocksInput(target))
        target = topModal();
    if (target)
        target->setFocus(Qt::PopupFocusReason);
}

bool OverlayLayer::holds(const QWidget* popup) const
{
    return find(popup) != nullptr;
}

bool OverlayLayer::isModal(const QWidget* popup) const
{
    const Entry* entry = find(popup);
    return entry && entry->modality == Modality::Modal;
}

QWidget* OverlayLayer::topModal() const
{
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        // A popup hidden by its owner blocks nothing.
        if (it->popup && it->modality == Modality::Modal && !it->popup->isHidden())
            return it->popup;
    }
    return nullptr;
}

QList<QWidget*> OverlayLayer::popups() const
{
    QList<QWidget*> shown;
    for (const Entry& entry : entries) {
        if (entry.popup)
            shown.append(entry.popup);
    }
    return shown;
}

void OverlayLayer::centre(QWidget* popup) const
{
    popup->move((width() - popup->width()) / 2, (height() - popup->height()) / 2);
}

QMetaObject::Connection OverlayLayer::closeOnPressOutside(
    QWidget* popup, QObject* context, std::function<bool()> claimed, std::function<void()> close)
{
    // The layer reports a press before the widget under the finger sees it, so whose press it was is known
    // only once the press has been delivered.
    return connect(this, &OverlayLayer::pressOutside, context,
        [popup = QPointer<QWidget>(popup), context, claimed = std::move(claimed), close = std::move(close)](
            QWidget* pressed) {
            if (!popup || pressed != popup)
                return;
            claimed();
            QTimer::singleShot(0, context, [claimed, close] {
                if (!claimed())
                    close();
            });
        });
}

const OverlayLayer::Entry* OverlayLayer::find(const QWidget* popup) const
{
    if (!popup)
        return nullptr;
    for (const Entry& entry : entries) {
        if (entry.popup == popup)
            return &entry;
    }
    return nullptr;
}

void OverlayLayer::prune()
{
    entries.removeIf([this](const Entry& entry) {
        return !entry.popup || entry.popup->parentWidget() != holderFor(entry.modality);
    });
}

QWidget* OverlayLayer::holderFor(Modality modality) const
{
    if (modality == Modality::PassThrough && passThrough)
        return passThrough;
    return const_cast<OverlayLayer*>(this);
}

bool OverlayLayer::isHolder(const QObject* object) const
{
    return object && (object == this || object == passThrough.data());
}

void OverlayLayer::raiseOverWindow()
{
    if (!isHidden())
        raise();
    if (passThrough && !passThrough->isHidden())
        passThrough->raise();
}

void OverlayLayer::restack()
{
    for (const Entry& entry : entries) {
        if (entry.popup)
            entry.popup->raise();
    }
    QWidget* top = topModal();
    if (top) {
        blocker->veil = find(top)->veil;
        blocker->setGeometry(rect());
        blocker->show();
        blocker->stackUnder(top);
        blocker->update();
    } else {
        blocker->hide();
    }
    updateMask();
}

QRegion OverlayLayer::covered() const
{
    QRegion region;
    if (!isHidden())
        region = mask().isEmpty() ? QRegion(geometry()) : mask().translated(pos());
    if (passThrough && !passThrough->isHidden())
        region += passThrough->mask().translated(passThrough->pos());
    return region;
}

void OverlayLayer::updateMask()
{
    const QRegion before = covered();
    updateShape();
    if (uncover)
        uncover->repaintUnder(before - covered(), this);
}

void OverlayLayer::updateShape()
{
    QRegion shown;
    QRegion passing;
    bool modal = false;
    for (const Entry& entry : entries) {
        if (!entry.popup || entry.popup->isHidden())
            continue;
        // A popup's shadow lies outside its rectangle.
        QRect area = entry.popup->geometry();
        if (auto* shadowed = dynamic_cast<const ShadowedPopup*>(entry.popup.data()))
            area = shadowed->popupShadow().area(area);
        (entry.modality == Modality::PassThrough ? passing : shown) += area;
        modal = modal || entry.modality == Modality::Modal;
    }
    if (passThrough) {
        if (passing.isEmpty()) {
            passThrough->hide();
        } else {
            passThrough->setMask(passing);
            passThrough->show();
            passThrough->update();
        }
    }
    if (shown.isEmpty() && !modal) {
        hide();
        raiseOverWindow();
        return;
    }
    if (modal)
        clearMask();
    else
        setMask(shown);
    if (isHidden())
        show();
    raiseOverWindow();
}

void OverlayLayer::followWindow()
{
    if (!window)
        return;
    const QSize size = window->size();
    if (geometry() == QRect(QPoint(), size))
        return;
    setGeometry(QRect(QPoint(), size));
    blocker->setGeometry(rect());
    if (passThrough)
        passThrough->setGeometry(rect());
    Q_EMIT layerResized(size);
}

bool OverlayLayer::blocksInput(QObject* receiver) const
{
    QWidget* top = topModal();
    if (!top)
        return false;
    QWidget* widget = actingWidget(receiver);
    if (!widget || widget->window() != window || widget == blocker)
        return false;
    bool above = false;
    for (const Entry& entry : entries) {
        above = above || entry.popup == top;
        if (above && entry.popup && inside(entry.popup, widget))
            return false;
    }
    return true;
}

void OverlayLayer::reportPressOutside(QObject* receiver)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != window)
        return;
    // Entries below the topmost modal popup cannot be reached by this press.
    QList<QPointer<QWidget>> outside;
    QWidget* top = topModal();
    bool reachable = top == nullptr;
    for (const Entry& entry : entries) {
        reachable = reachable || entry.popup == top;
        if (reachable && entry.popup && entry.modality == Modality::NonModal && entry.popup->isVisible()
            && !inside(entry.popup, widget))
            outside.append(entry.popup);
    }
    for (const QPointer<QWidget>& popup : outside) {
        if (popup && holds(popup))
            Q_EMIT pressOutside(popup);
    }
}

bool OverlayLayer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == passThrough && type == QEvent::ChildRemoved) {
        prune();
        restack();
    } else if (watched == window) {
        if (type == QEvent::Resize)
            followWindow();
        else if (type == QEvent::ChildAdded && (isVisible() || (passThrough && passThrough->isVisible())))
            QTimer::singleShot(0, this, [this] { raiseOverWindow(); });
    } else if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize)
        && watched->isWidgetType() && isHolder(static_cast<QWidget*>(watched)->parentWidget()) && watched != blocker) {
        if (type == QEvent::Show || type == QEvent::Hide)
            restack();
        else
            updateMask();
        update();
    }
    if (!isBlockable(type) || entries.isEmpty())
        return false;
    if (isPress(type) && watched->isWidgetType()) {
        // A press that nobody accepts travels up to the parents as a copy; report it once.
        auto* widget = static_cast<QWidget*>(watched);
        const quint64 time = static_cast<QInputEvent*>(event)->timestamp();
        const bool travelling = time == lastPressTime && lastPressReceiver && widget->isAncestorOf(lastPressReceiver);
        if (!travelling) {
            lastPressReceiver = widget;
            lastPressTime = time;
            reportPressOutside(blocksInput(watched) ? blocker : watched);
        }
    }
    if (blocksInput(watched)) {
        event->accept();
        return true;
    }
    return false;
}

void OverlayLayer::paintShadows(QPainter& painter, bool fromTopModal) const
{
    // The layer paints the shadows below the topmost modal popup; its blocker, over the veil, the rest.
    const QWidget* top = topModal();
    bool above = false;
    for (const Entry& entry : entries) {
        above = above || (top && entry.popup == top);
        if (above != fromTopModal || !entry.popup || !entry.popup->isVisible()
            || entry.modality == Modality::PassThrough)
            continue;
        if (auto* shadowed = dynamic_cast<const ShadowedPopup*>(entry.popup.data()))
            shadowed->popupShadow().paint(painter, entry.popup->geometry(), PopupEffect::opacityOf(entry.popup));
    }
}

void OverlayLayer::paintPassThroughShadows(QPainter& painter) const
{
    for (const Entry& entry : entries) {
        if (!entry.popup || !entry.popup->isVisible() || entry.modality != Modality::PassThrough)
            continue;
        if (auto* shadowed = dynamic_cast<const ShadowedPopup*>(entry.popup.data()))
            shadowed->popupShadow().paint(painter, entry.popup->geometry(), PopupEffect::opacityOf(entry.popup));
    }
}

void OverlayLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintShadows(painter, false);
}

bool OverlayLayer::event(QEvent* event)
{
    if (event->type() == QEvent::ChildRemoved) {
        const qsizetype before = entries.size();
        prune();
        if (entries.size() != before)
            restack();
    }
    return QWidget::event(event);
}
