#pragma once

#include "components/BWDisplayUtils.h"

/// What the screen controller asks of a full screen (document list, account screens, share screen, help,
/// folder browser, preview, the editor screen) besides its clean-up. Each call has an empty default.
class FullScreenView : public RemovableView {
public:
    /// The network or the online switch changed.
    virtual void updateOnlineStatus() { }
    /// The edit and share rights may have changed.
    virtual void enforcePermissions() { }
    /// The stage changed size: close drop-downs and panes that would hang in the wrong place.
    virtual void stageResized() { }
    /// The screen came on top.
    virtual void screenShown() { }

    void removeAllItems() override { }
};
