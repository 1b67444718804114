/*
 * Runs one notification at a time in the bottom right corner of the overlay layer. `addNewTip`
 * drops the current one, creates a hidden successor and queues its content; `initShowAlert` fills
 * it in, and `comeUp` lays it out a turn later and slides it up. The timer or a pressed option
 * leads through `initShowAlert` again, which slides the notification out when nothing is queued.
 * `isShowComplete` lets the next entry be taken, and `isHideStarted` marks a slide out under way.
 */
#include "components/UserAlertsController.h"

#include "base/Constants.h"
#include "components/AppStage.h"
#include "components/BusyOverlay.h"
#include "components/OverlayLayer.h"
#include "model/WFModel.h"

UserAlertsController::UserAlertsController()
{
    autoClose.setSingleShot(true);
    autoClose.setTimerType(Qt::PreciseTimer);
    autoClose.setInterval(AUTO_CLOSE_MS);
    connect(&autoClose, &QTimer::timeout, this, [this] {
        isShowComplete = true;
        initShowAlert();
    });
}

QString UserAlertsController::getAlertTitle(const QString& key) const
{
    return WFModel::instance().alertTitle(key);
}

QString UserAlertsController::getAlertMessage(const QString& key) const
{
    return WFModel::instance().alertMessage(key);
}

void UserAlertsController::addNewTip(const QString& key, const QString& message, const QList<AlertOption>& options)
{
    // The old notification goes at once, without a slide, even when the checks below then show
    // nothing new. This also sets `isShowComplete`, without which `initShowAlert` would leave the
    // new entry queued.
    forceClose();
    BusyOverlay::instance().hideProgressBar();
    OverlayLayer* layer = AppStage::instance().layer();
    if (WFModel::instance().xmlUserAlerts.isNull() || !layer)
        return;
    const QString title = getAlertTitle(key);
    const QString text = message.isEmpty() ? getAlertMessage(key) : message;

    auto* toast = new UserAlerts(layer);
    toast->hide();
    toast->move(layer->width() - (toast->width() + Constants::INT_APP_PADDING), layer->height());
    connect(toast, &UserAlerts::optionPressed, this, &UserAlertsController::pressOption);
    connect(layer, &OverlayLayer::layerResized, toast, [this] { resize(); });
    current = toast;
    pending.append({title, text, options});
    initShowAlert();
}

void UserAlertsController::initShowAlert()
{
    if (isShowComplete && !pending.isEmpty()) {
        isShowComplete = false;
        const Entry entry = pending.takeFirst();
        if (!current)
            return;
        current->setTitle(entry.title);
        current->setMessage(entry.message);
        current->setOptions(entry.options);
        // The notification comes up once its layout has settled, in the next turn of the event loop, so
        // that a release in the same turn as the request leaves it alone.
        QTimer::singleShot(0, this, [this, toast = current] {
            if (toast)
                comeUp(toast);
        });
    } else if (pending.isEmpty()) {
        applyMoveDown();
    }
}

void UserAlertsController::comeUp(UserAlerts* toast)
{
    OverlayLayer* layer = AppStage::instance().layer();
    // A newer notification may have replaced this one since the turn in which it was scheduled.
    if (toast != current || !layer)
        return;
    // The height must be settled before `applyMoveUp` works out the resting place: in a layer 600
    // high, a notification of 140 rests at y 460.
    toast->layoutToast();
    toast->move(layer->width() - toast->width(), layer->height());
    // A notice that asks nothing never stands in the way: presses on it reach what lies under it.
    layer->addPopup(
        toast, toast->options().isEmpty() ? OverlayLayer::Modality::PassThrough : OverlayLayer::Modality::NonModal);
    applyMoveUp();
}

void UserAlertsController::applyMoveUp()
{
    autoClose.stop();
    stopSlide();
    isHideStarted = false;
    OverlayLayer* layer = AppStage::instance().layer();
    if (!current || !layer)
        return;
    // The timer starts only once the slide has ended, and not at all for a notification with
    // options, which waits for a press.
    slide(layer->height() - current->height(), [this] {
        if (current && current->options().isEmpty())
            autoClose.start();
    });
}

void UserAlertsController::applyMoveDown()
{
    if (!current || !current->isVisible()) {
        isShowComplete = true;
        isHideStarted = false;
        return;
    }
    // A second request during the slide out must not restart it.
    if (isHideStarted) {
        isShowComplete = true;
        return;
    }
    isHideStarted = true;
    autoClose.stop();
    stopSlide();
    OverlayLayer* layer = AppStage::instance().layer();
    if (!layer)
        return;
    slide(layer->height(), [this] {
        removeToast();
        isShowComplete = true;
        isHideStarted = false;
    });
}

void UserAlertsController::slide(int toY, std::function<void()> done)
{
    auto* animation = new QPropertyAnimation(current, "pos", current);
    animation->setDuration(SLIDE_MS);
    animation->setStartValue(current->pos());
    animation->setEndValue(QPoint(current->x(), toY));
    // Y grows downwards, so a larger target means the way out, which speeds up; the way in slows
    // down.
    animation->setEasingCurve(toY > current->y() ? QEasingCurve::InCubic : QEasingCurve::OutCubic);
    connect(animation, &QPropertyAnimation::finished, this, std::move(done));
    slider = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void UserAlertsController::stopSlide()
{
    if (slider) {
        // An animation stopped before its end does not emit `finished`, so its callback does not
        // run and the caller must set the flags itself.
        slider->stop();
        slider->deleteLater();
    }
    slider = nullptr;
}

void UserAlertsController::releaseShow()
{
    isShowComplete = true;
    initShowAlert();
}

void UserAlertsController::forceClose()
{
    isShowComplete = true;
    isHideStarted = false;
    stopSlide();
    autoClose.stop();
    removeToast();
}

void UserAlertsController::resize()
{
    OverlayLayer* layer = AppStage::instance().layer();
    if (!current || !layer)
        return;
    const int y = current->isVisible() ? layer->height() - current->height() : layer->height();
    current->move(layer->width() - current->width(), y);
}

void UserAlertsController::pressOption(const QString& label)
{
    if (!current)
        return;
    // A copy, since `func` may call `addNewTip` and replace the notification whose options are
    // being walked.
    const QList<AlertOption> options = current->options();
    for (const AlertOption& option : options) {
        if (option.label != label)
            continue;
        if (option.func)
            option.func();
        break;
    }
    // If `func` raised a new notification, that one is still hidden at this point, and
    // `applyMoveDown` leaves a hidden one in place.
    releaseShow();
}

void UserAlertsController::removeToast()
{
    if (!current)
        return;
    UserAlerts* toast = current;
    // Cleared first, so that a call reaching back here finds nothing to remove twice.
    current = nullptr;
    disconnect(toast, nullptr, this, nullptr);
    if (OverlayLayer* layer = AppStage::instance().layer())
        layer->removePopup(toast);
    toast->hide();
    // Deferred, because this can run inside the click of one of the notification's buttons or the
    // `finished` signal of its animation.
    toast->deleteLater();
}
