/*
 * Shows the start-up picture in its own window, where showOver starts a clock that finish reads to
 * decide between closing at once and closing later.
 */
#include "shell/SplashView.h"

#include "skinning/PictureRegistry.h"

#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

const QString kSplashPicture = QStringLiteral("wf_splash");

} // namespace

SplashView::SplashView()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("splash"));
    // Closing also deletes the window, so it must be created with new and not touched after
    // finish.
    setAttribute(Qt::WA_DeleteOnClose);
    const QSizeF natural = PictureRegistry::instance().naturalSize(kSplashPicture);
    resize(natural.isEmpty() ? QSize(640, 400) : natural.toSize());
}

void SplashView::showOver(const QWidget* over)
{
    const QScreen* screen = over && over->screen() ? over->screen() : nullptr;
    if (screen)
        move(screen->geometry().center() - rect().center());
    show();
    shown.start();
}

void SplashView::finish()
{
    // Closed 50 ms after showing, it stays another 150. If it was never shown, the rest is 0 and
    // it closes at once.
    const qint64 left = MIN_SHOW_MS - (shown.isValid() ? shown.elapsed() : MIN_SHOW_MS);
    if (left <= 0) {
        close();
        return;
    }
    QTimer::singleShot(static_cast<int>(left), this, &QWidget::close);
}

void SplashView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PictureRegistry::instance().paint(kSplashPicture, painter, rect());
}
