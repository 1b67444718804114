#include "ui/dialogs/DialogParts.h"

#include "components/AppSkin.h"
#include "components/BWDisplayUtils.h"
#include "components/CustomPanelButton.h"

namespace DialogParts {

int scaled(qreal units)
{
    return static_cast<int>(AppSkin::units(units));
}

CustomPanelButton* button(QWidget* dialog, const QString& label, const char* objectName, bool blue)
{
    CustomPanelButton* made = BWDisplayUtils::createCustomPanelButton(label, 0, 0, blue);
    made->setParent(dialog);
    made->setObjectName(QLatin1String(objectName));
    made->setAccessibleName(label);
    return made;
}

} // namespace DialogParts
