/*
 * Extends the group view into a master instance, and on request replaces its element with one
 * rebuilt from the master source.
 */
#include "view/MasterComponent.h"

#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "view/MasterLinks.h"

MasterComponent::MasterComponent(QGraphicsItem* parent)
    : WFGroupControl(parent)
{
    childrenNode = WFControlModel::strMasterControlsNode;
}

void MasterComponent::updateMasterReference()
{
    if (!element || !WFControlModel::instance().xmlMasterComponents)
        return;
    const XmlNode instance = element;
    const XmlNode rebuilt = DataHelper::instance().rebuildMasterInstance(instance);
    if (!rebuilt)
        return;
    // Ids go over before the rebuilt element is bound, so the view is never bound to members whose
    // matched ids are still missing.
    MasterLinks::matchMemberIds(rebuilt, instance);
    // The rebuilt element stands where the instance stood; the lock stays the instance's.
    setXmlData(rebuilt);
    if (WFGroupControl* parentGroup = uiParentGroup())
        parentGroup->resetDimensions();
}
