/*
 * Covers the stage with a modal veil while long work runs and starts that work only after the veil
 * has had time to appear. BusyOverlay holds at most one ProgressBarView, makes it on first need as
 * a popup of the stage's layer and drops it in hideProgressBar. A task waits in pendingTask for a
 * single-shot timer, which leaves the event loop free to paint before the work begins. The view
 * runs its own repeating timer, whose spinStep decides which spoke leads in the next paint.
 */
#include "components/BusyOverlay.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/AppSkinEffects.h"
#include "components/AppStage.h"
#include "components/OverlayLayer.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int kIndicatorUnits = 120;
constexpr int kSpokes = 12;
// Integer division gives 1000 / 12 = 83 ms a step, so a full turn takes 996 ms.
constexpr int kSpinIntervalMs = 1000 / kSpokes;
constexpr QRgb kIndicatorColor = 0x3374C8;
constexpr QRgb kMessageBackground = 0x71747B;

} // namespace

ProgressBarView::ProgressBarView(QWidget* parent)
    : QWidget(parent)
    , messageLine(new QLabel(this))
{
    setObjectName(QStringLiteral("progressBarView"));
    setFocusPolicy(Qt::StrongFocus);
    spinTimer.setInterval(kSpinIntervalMs);
    connect(&spinTimer, &QTimer::timeout, this, [this] {
        spinStep = (spinStep + 1) % kSpokes;
        // Only the indicator's square is repainted on each step. The aligned rectangle rounds
        // outwards, so fractional edges are covered too.
        update(indicatorRect().toAlignedRect());
    });

    messageLine->setObjectName(QStringLiteral("progressMessage"));
    messageLine->setTextFormat(Qt::PlainText);
    messageLine->setAlignment(Qt::AlignCenter);
    messageLine->setFont(AppSkin::textStyleFont(u"font20"));
    // A label does not fill its background by default; without this the Window colour set below
    // would not show.
    messageLine->setAutoFillBackground(true);
    QPalette palette = messageLine->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kMessageBackground));
    palette.setColor(QPalette::WindowText, Qt::white);
    messageLine->setPalette(palette);
    messageLine->hide();
}

void ProgressBarView::setIndicatorVisible(bool visible)
{
    // Starting a running timer restarts its interval, so a repeated call must leave it alone.
    if (indicatorVisible == visible)
        return;
    indicatorVisible = visible;
    if (visible)
        spinTimer.start();
    else
        spinTimer.stop();
    update();
}

QString ProgressBarView::message() const
{
    return messageLine->text();
}

bool ProgressBarView::isMessageVisible() const
{
    // Asks for the label's own hidden flag, so a message that was set counts as visible even while
    // the view itself is not on screen.
    return !messageLine->isHidden();
}

void ProgressBarView::setMessage(const QString& text)
{
    messageLine->setText(text);
    layoutParts();
    messageLine->show();
    update();
}

void ProgressBarView::hideMessage()
{
    messageLine->hide();
}

QRectF ProgressBarView::indicatorRect() const
{
    const qreal side = AppSkin::units(kIndicatorUnits);
    // Centred in the view: with a width of 800 and a side of 120, x is 340.
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

void ProgressBarView::layoutParts()
{
    const QRectF indicator = indicatorRect();
    // The line spans the full width and hangs below the indicator's square, whether or not the
    // indicator is showing.
    messageLine->setGeometry(
        0, int(indicator.bottom() + 2 * Constants::INT_PAD_10), width(), Constants::INT_PROP_BUTTON_SIZE);
}

void ProgressBarView::resizeEvent(QResizeEvent*)
{
    layoutParts();
}

void ProgressBarView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (indicatorVisible)
        painter.fillRect(rect(), QColor(255, 255, 255, 153));
    if (!messageLine->isHidden()) {
        // An offset of √2 on both axes puts the shadow 2 pixels away along the diagonal. The label
        // is a child and paints after this, so it covers the part beneath it.
        const AppSkin::Effects::Shadow shadow{QPointF(std::sqrt(2.0), std::sqrt(2.0)), QColor(0, 0, 0, 51), 2};
        AppSkin::Effects::paintShapeShadow(painter, messageLine->geometry(), 0, shadow);
    }
    if (!indicatorVisible)
        return;

    // Twelve spokes, the leading one opaque and the others fading behind it as it turns.
    const QRectF box = indicatorRect();
    const qreal radius = box.width() / 2;
    const qreal spokeLength = radius * 0.42;
    const qreal spokeWidth = radius * 0.16;
    painter.translate(box.center());
    QColor colour = QColor::fromRgb(kIndicatorColor);
    for (int i = 0; i < kSpokes; ++i) {
        // Adding kSpokes keeps the left side positive, since % of a negative number is negative in
        // C++. With spinStep 2, spoke 5 gets (2 - 5 + 12) % 12 = 9.
        const int age = (spinStep - i + kSpokes) % kSpokes;
        // Age 0 gives an alpha of 1.0 and the oldest spoke, age 11, gives 0.2.
        colour.setAlphaF(1.0 - 0.8 * age / (kSpokes - 1));
        // Saving and restoring makes each rotation start from the box's centre again instead of
        // adding to the last one.
        painter.save();
        painter.rotate(i * 360.0 / kSpokes);
        QPainterPath spoke;
        spoke.addRoundedRect(QRectF(-spokeWidth / 2, -radius, spokeWidth, spokeLength), spokeWidth / 2, spokeWidth / 2);
        painter.fillPath(spoke, colour);
        painter.restore();
    }
}

BusyOverlay::BusyOverlay()
{
    taskTimer.setSingleShot(true);
    taskTimer.setTimerType(Qt::PreciseTimer);
    taskTimer.setInterval(TASK_DELAY_MS);
    connect(&taskTimer, &QTimer::timeout, this, &BusyOverlay::runPendingTask);
}

ProgressBarView* BusyOverlay::createOverlay()
{
    OverlayLayer* layer = AppStage::instance().layer();
    if (!overlay && layer) {
        overlay = new ProgressBarView(layer);
        overlay->setGeometry(layer->rect());
        // The view is the connection's context, so the connection ends with it and the captured
        // pointer is not used afterwards.
        connect(layer, &OverlayLayer::layerResized, overlay,
            [view = overlay.data()](const QSize& size) { view->setGeometry(QRect(QPoint(), size)); });
        // Even before it shows anything, a new overlay lies above every popup on screen, dialogs included, and
        // blocks input until it is hidden.
        layer->addPopup(overlay, OverlayLayer::Modality::Modal);
        Q_EMIT shownChanged(true);
    }
    return overlay;
}

bool BusyOverlay::isShown() const
{
    OverlayLayer* layer = AppStage::instance().layer();
    return overlay && layer && layer->holds(overlay);
}

void BusyOverlay::showProgressBar(const QString& message, std::function<void()> task)
{
    // An earlier task is dropped even when this call brings none of its own.
    cancelPendingTask();
    if (ProgressBarView* view = createOverlay()) {
        view->setIndicatorVisible(true);
        if (!message.isEmpty())
            view->setMessage(message);
    }
    // The task is queued even if there was no layer to put an overlay on, so the work does not
    // depend on the veil.
    pendingTask = std::move(task);
    if (pendingTask)
        taskTimer.start();
}

void BusyOverlay::hideProgressBar()
{
    cancelPendingTask();
    if (!overlay)
        return;
    const bool wasShown = isShown();
    ProgressBarView* view = overlay;
    // Cleared before the signal goes out, so a slot that shows the overlay again gets a new view
    // and not the one being deleted.
    overlay = nullptr;
    view->setIndicatorVisible(false);
    view->hideMessage();
    if (OverlayLayer* layer = AppStage::instance().layer())
        layer->removePopup(view);
    view->deleteLater();
    if (wasShown)
        Q_EMIT shownChanged(false);
}

void BusyOverlay::resizeOverlay()
{
    if (overlay && overlay->parentWidget())
        overlay->setGeometry(overlay->parentWidget()->rect());
}

void BusyOverlay::cancelPendingTask()
{
    taskTimer.stop();
    pendingTask = nullptr;
}

void BusyOverlay::runPendingTask()
{
    // Moved to a local first: the task may call showProgressBar or hideProgressBar, which reset
    // pendingTask and would destroy the function while it runs.
    std::function<void()> task = std::move(pendingTask);
    // A moved-from std::function has an unspecified state; the reset makes hasPendingTask false
    // while the task runs.
    pendingTask = nullptr;
    if (task)
        task();
}
