#include "shell/RestProbe.h"

#include "base/Services.h"
#include "components/AppSkinContainer.h"
#include "components/AppSkinList.h"
#include "components/BusyOverlay.h"
#include "editor/Editor.h"
#include "shell/CreateLayout.h"
#include "skinning/wiki/LabelEditor.h"
#include "toolkit/SceneHost.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QNetworkReply>
#include <QWidget>

namespace {

// Lists and containers glide after a fling and scenes wait for the fingers of a pinch, both without an animation
// object.
bool anyMoving(const QObject* root)
{
    for (const AppSkinList* list : root->findChildren<AppSkinList*>()) {
        if (list->isScrolling())
            return true;
    }
    for (const AppSkinContainer* container : root->findChildren<AppSkinContainer*>()) {
        if (container->isScrolling())
            return true;
    }
    for (const SceneHost* host : root->findChildren<SceneHost*>()) {
        if (host->isPinching())
            return true;
    }
    return false;
}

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
    if (window && (anyRunning(window) || anyMoving(window)))
        return false;
    // The editor's screen fades belong to no widget: a switch from the screens list ends when they do.
    if (const Editor* editor = Services::current().find<Editor>(); editor && editor->isSwitchingPage())
        return false;
    // An in-place text editor takes the focus a moment after the double tap that opens it.
    if (LabelEditor::anyWaiting())
        return false;
    return !anyRunning(QCoreApplication::instance());
}
