/*
 * Helpers for building dialogs: unit lengths turned into pixels, named buttons, and a search for
 * the font size that fits a label.
 */
#include "ui/dialogs/DialogParts.h"

#include "components/AppSkin.h"
#include "components/BWDisplayUtils.h"
#include "components/CustomPanelButton.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>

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

void fitText(QLabel* label, int pixelSize)
{
    const QRect room = label->contentsRect();
    QFont font = label->font();
    // Searching downwards makes the first size that fits the largest one; size 1 is taken even if
    // the text is still too big. The label needs its final geometry before this call.
    for (int size = std::max(1, pixelSize); size >= 1; --size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        if (size == 1
            || (metrics.horizontalAdvance(label->text()) <= room.width() && metrics.height() <= room.height()))
            break;
    }
    label->setFont(font);
}

} // namespace DialogParts
