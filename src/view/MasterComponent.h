#pragma once

#include "view/WFGroupControl.h"

/// The view of a master-component instance: a group whose children stand in `masterControls` and follow the
/// master source. A rebuild takes everything from the source but the instance's own id, position, lock, `data`
/// (its label and action) and the ids of the members that match the source's by `masterchildid`.
class MasterComponent : public WFGroupControl {
    Q_OBJECT
public:
    explicit MasterComponent(QGraphicsItem* parent = nullptr);

    /// Rebuilds the instance from its source; nothing when the source is missing.
    void updateMasterReference();
    /// Cuts the instance loose: its children become plain controls in its parent and it goes.
    void removeMasterReference() { unGroup(); }
};
