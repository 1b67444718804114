#pragma once

#include "base/Services.h"

#include <QPointer>

class OverlayLayer;

/// Where the application shows its dialogs, message boxes, notifications and the busy overlay: the overlay
/// layer of its one window. The screen controller sets it when it builds the window.
class AppStage {
public:
    static AppStage& instance() { return Services::current().get<AppStage>(); }

    /// The layer, or null before the window exists and after it is gone.
    OverlayLayer* layer() const { return stageLayer; }
    void setLayer(OverlayLayer* layer) { stageLayer = layer; }

private:
    friend class ::Services;
    AppStage() = default;

    QPointer<OverlayLayer> stageLayer;
};
