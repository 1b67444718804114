#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class OverlayBlocker;
class OverlayPassThrough;
class OverlayUncover;

/// The one layer over the whole window that holds dialogs, message boxes, drop-down lists, bubbles and
/// notifications, stacked in the order they were added (the last on top).
///
/// A modal popup blocks pointer, wheel, touch and key input to everything below it, other popups included;
/// the layer can paint a veil under it. A non-modal popup lets input through around it, and the layer
/// emits `pressOutside` for it when a press lands anywhere in the window outside it. A pass-through popup
/// (a notice without buttons) takes no input at all: presses on it reach what lies under it. Pass-through
/// popups stand above all others. With no popup the layer is hidden, and it never takes input outside its
/// popups unless a modal one is shown.
///
/// A modal popup takes the keyboard focus, and gives it back to where it was when it is removed.
///
/// Popups become children of the layer. `removePopup` hides one and forgets it; it stays a child (and is
/// deleted with the window) unless its owner deletes it, which the layer also notices.
class OverlayLayer : public QWidget {
    Q_OBJECT

public:
    enum class Modality { NonModal, Modal, PassThrough };

    /// Covers `window` and follows its size.
    explicit OverlayLayer(QWidget* window);
    ~OverlayLayer() override;

    /// The layer of the window that `widget` is in, or null.
    static OverlayLayer* of(const QWidget* widget);

    /// Shows `popup` on top of every other popup. `veil` is painted over the window below a modal popup
    /// while it is the topmost modal one; a transparent veil paints nothing. Adding a shown popup again
    /// raises it and takes the new modality.
    void addPopup(QWidget* popup, Modality modality = Modality::Modal, QColor veil = Qt::transparent);
    /// Hides `popup` and stops managing it; nothing happens for a popup that the layer does not hold.
    void removePopup(QWidget* popup);

    bool holds(const QWidget* popup) const;
    bool isModal(const QWidget* popup) const;
    /// The topmost modal popup, or null.
    QWidget* topModal() const;
    /// The popups from bottom to top.
    QList<QWidget*> popups() const;

    /// Centres `popup` in the layer without changing its size.
    void centre(QWidget* popup) const;

    /// Calls `close` after a press outside the non-modal `popup`, unless `claimed` answers that the press went to a
    /// widget that deals with the popup itself, such as its own toggle, whose tap then closes it once. `claimed` is
    /// asked as the press lands, so that it can forget earlier presses, and again once the press has reached the
    /// widget under the finger. The rule holds until the connection is broken or `context` is gone.
    QMetaObject::Connection closeOnPressOutside(
        QWidget* popup, QObject* context, std::function<bool()> claimed, std::function<void()> close);

Q_SIGNALS:
    /// A press landed in the window outside the non-modal `popup` (and was not blocked by a modal above it).
    void pressOutside(QWidget* popup);
    /// The window, and so the layer, changed size.
    void layerResized(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class OverlayBlocker;
    friend class OverlayPassThrough;

    struct Entry {
        QPointer<QWidget> popup;
        Modality modality = Modality::NonModal;
        QColor veil;
        /// Where the keyboard focus was before a modal popup took it; it goes back there.
        QPointer<QWidget> previousFocus;
    };

    const Entry* find(const QWidget* popup) const;
    void prune();
    /// The widget that a popup of that modality is a child of.
    QWidget* holderFor(Modality modality) const;
    bool isHolder(const QObject* object) const;
    /// Raises the layer, and the holder of pass-through popups over it, to the top of the window.
    void raiseOverWindow();
    void giveFocusBack(const Entry& removed);
    void restack();
    /// Shapes the layer to its popups and their shadows, and repaints what it no longer covers.
    void updateMask();
    void updateShape();
    /// The window's region that the layer takes input in and paints over.
    QRegion covered() const;
    void followWindow();
    bool blocksInput(QObject* receiver) const;
    void reportPressOutside(QObject* receiver);
    /// Paints the shadows of the popups below the topmost modal one, or of it and those above it.
    void paintShadows(QPainter& painter, bool fromTopModal) const;
    void paintPassThroughShadows(QPainter& painter) const;

    QPointer<QWidget> window;
    OverlayBlocker* blocker = nullptr;
    QPointer<OverlayPassThrough> passThrough;
    QList<Entry> entries;
    QPointer<QWidget> lastPressReceiver;
    quint64 lastPressTime = 0;
    QPointer<OverlayUncover> uncover;
};
