/*
 * Paints its own background and border, lays out its children and turns drags that start on them
 * into scrolling. An event filter on the viewport and the widgets below it sees presses, moves and
 * releases before a child does, and KineticScroll decides there whether a touch is a drag. Once it
 * is, cancelPress takes the press back from the child. pressTarget, swallowing and cancelling
 * carry the state of a touch between these steps.
 */
#include "components/AppSkinContainer.h"

#include "components/AppSkin.h"
#include "components/KineticScroll.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

bool isVertical(const QString& styleName)
{
    return styleName == u"VContainer" || styleName == u"VContainerWoBG";
}

constexpr QRgb kBorder = 0xC8C8C8;
constexpr qreal kRestingBorderAlpha = 0.35;

} // namespace

AppSkinContainer::AppSkinContainer(const QString& styleName, QWidget* parent)
    : QScrollArea(parent)
    , strStyleName(styleName)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
    auto* holder = new QWidget;
    if (isVertical(styleName)) {
        vLayout = new QVBoxLayout(holder);
        vLayout->setContentsMargins(0, 0, 0, 0);
        // The stretch stays the last item and keeps the children at the top; addChild inserts in
        // front of it.
        vLayout->addStretch(1);
    }
    setWidget(holder);
    // The scroll area makes its content paint a background, which would hide the container's own.
    holder->setAutoFillBackground(false);
    kinetic = new KineticScroll(this);
    watch(viewport());
    if (styleName == u"VContainer")
        styles = {.backgroundColor = QColor(Qt::white), .showBorder = true};
    applyStyles();
}

void AppSkinContainer::setContainerStyles(const Styles& containerStyles)
{
    // The styles are replaced as a whole, so a "VContainer" keeps its white background and full
    // border only if the new styles ask for them again.
    styles = containerStyles;
    // "VContainerWoBG" is the vertical container without a background, whatever is asked.
    if (strStyleName == u"VContainerWoBG")
        styles.backgroundColor.reset();
    applyStyles();
}

bool AppSkinContainer::isScrolling() const
{
    return kinetic->isDragging() || kinetic->isGliding();
}

void AppSkinContainer::addChild(QWidget* child)
{
    if (!vLayout) {
        // Changing the parent hides a widget, hence the show() after it.
        child->setParent(widget());
        child->show();
        return;
    }
    // With two children the layout counts three items, so the new child goes in at index 2, before
    // the stretch.
    vLayout->insertWidget(vLayout->count() - 1, child, 0, styles.horizontalAlign);
}

void AppSkinContainer::applyStyles()
{
    setHorizontalScrollBarPolicy(styles.horizontalScrollPolicy);
    setVerticalScrollBarPolicy(styles.verticalScrollPolicy);
    if (vLayout) {
        vLayout->setSpacing(styles.gap);
        vLayout->setContentsMargins(0, styles.paddingTop, 0, styles.paddingBottom);
        for (int i = 0; i < vLayout->count(); ++i) {
            if (QWidget* child = vLayout->itemAt(i)->widget())
                vLayout->setAlignment(child, styles.horizontalAlign);
        }
    }
    update();
}

bool AppSkinContainer::event(QEvent* event)
{
    // The background lies under the viewport and the border over everything, where the frame would be.
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        AppSkin::paintContainer(painter, rect(), styles.backgroundColor, styles.backgroundAlpha, styles.cornerRadius);
        if (isVertical(strStyleName)) {
            QColor border = QColor::fromRgb(kBorder);
            border.setAlphaF(styles.showBorder ? 1.0f : float(kRestingBorderAlpha));
            painter.setPen(QPen(border, 1));
            // The half pixel puts the one pixel wide pen on pixel centres: a width of 100 is drawn
            // from 0.5 to 99.5 and stays sharp and inside the widget.
            painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        // Ends the paint event here, so the base class draws no frame over this.
        return true;
    }
    return QScrollArea::event(event);
}

void AppSkinContainer::watch(QObject* object)
{
    // Installing the same filter again does not double it, so a widget may be watched twice.
    object->installEventFilter(this);
    for (QObject* child : object->children()) {
        if (child->isWidgetType())
            watch(child);
    }
}

bool AppSkinContainer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // The child may still be in its constructor at this point, so only its widget flag is
        // asked. Children it gets later are reported by its own ChildAdded, as it is watched from
        // now on.
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
            watch(child);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (cancelling || mouse->button() != Qt::LeftButton)
            break;
        // A press that a child ignores travels up to its parent, which passes through here too, so
        // the pointer ends on the last widget that was offered the press.
        pressTarget = qobject_cast<QWidget*>(watched);
        // A touch that stops a gliding content is no tap.
        swallowing = !kinetic->press(mouse->globalPosition());
        return swallowing;
    }
    case QEvent::MouseMove: {
        if (cancelling || !kinetic->isTracking())
            break;
        const bool wasDragging = kinetic->isDragging();
        if (!kinetic->move(static_cast<QMouseEvent*>(event)->globalPosition()))
            return swallowing;
        // Only the step from touch to drag cancels the press. A swallowed press never reached the
        // child, so there is nothing to take back.
        if (!wasDragging && !swallowing)
            cancelPress();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (cancelling)
            break;
        const bool drag = kinetic->release();
        // The child must not see the end of a drag, whose press it has already let go, nor the
        // release of a press that was kept from it.
        const bool swallow = drag || swallowing;
        swallowing = false;
        return swallow;
    }
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

namespace {

// Where the release lands that lets a child's press go: far outside every widget.
const QPointF kCancelPos(-1e6, -1e6);

} // namespace

bool AppSkinContainer::isCancelledPress(const QMouseEvent& release)
{
    return release.type() == QEvent::MouseButtonRelease && release.position() == kCancelPos;
}

void AppSkinContainer::cancelPress()
{
    // The child took the press; a release far outside it lets it go without a tap.
    if (!pressTarget)
        return;
    const QPointF away = kCancelPos;
    QMouseEvent release(QEvent::MouseButtonRelease, away, away, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The release below runs through eventFilter as well, because its target is watched. The flag
    // lets it pass to the child without ending the drag in KineticScroll.
    cancelling = true;
    QCoreApplication::sendEvent(pressTarget, &release);
    cancelling = false;
    pressTarget = nullptr;
}
