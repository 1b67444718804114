#pragma once

#include "operations/OperationCanvas.h"

/// An operation canvas that passes every call on to another one. A canvas that adds to a few of the calls
/// derives from it and overrides only those, so that none of the others is left out.
class ForwardingCanvas : public OperationCanvas {
public:
    explicit ForwardingCanvas(OperationCanvas& inner)
        : inner(inner)
    {
    }

    void showScreen(int index, bool force = false, bool fade = false) override { inner.showScreen(index, force, fade); }
    void select(const QStringList& ids) override { inner.select(ids); }
    void controlsChanged(int screenIndex, const ControlChanges& changes) override
    {
        inner.controlsChanged(screenIndex, changes);
    }
    void screenChanged(int screenIndex) override { inner.screenChanged(screenIndex); }
    ScreenViewPtr createScreenView(const XmlNode& page) override { return inner.createScreenView(page); }
    void releaseScreen(ScreenView* view) override { inner.releaseScreen(view); }
    void screensChanged() override { inner.screensChanged(); }
    void operationComplete(bool release = true) override { inner.operationComplete(release); }
    void notify(const QString& alertKey) override { inner.notify(alertKey); }
    void closeCommentsPanel() override { inner.closeCommentsPanel(); }
    void refreshLockStatus() override { inner.refreshLockStatus(); }
    void mastersChanged() override { inner.mastersChanged(); }
    void pushOpenScopes() override { inner.pushOpenScopes(); }
    void replayed() override { inner.replayed(); }

protected:
    OperationCanvas& inner;
};
