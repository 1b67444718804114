#include "shell/RestProbe.h"

#include "components/BusyOverlay.h"
#include "shell/CreateLayout.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QNetworkReply>
#include <QWidget>

namespace {

bool anyRunning(const QObject* root)
{
    for (const QAbstractAnimation* animation : root->findChildren<QAbstractAnimation*>()) {
        if (animation->state() == QAbstractAnimation::Running)
            return true;
    }
    for (const QNetworkReply* reply : root->findChildren<QNetworkReply*>()) {
        if (reply->isRunning())
            return true;
    }
    return false;
}

} // namespace

bool RestProbe::isAtRest(const QWidget* window)
{
    CreateLayout& layout = CreateLayout::instance();
    if (!layout.hasStarted() || BusyOverlay::instance().isShown())
        return false;
    if (window && anyRunning(window))
        return false;
    return !anyRunning(QCoreApplication::instance());
}
