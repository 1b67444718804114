#pragma once

#include <QString>
#include <QtGlobal>

class CustomPanelButton;
class QLabel;
class QWidget;

/// What the editing dialogs build alike.
namespace DialogParts {

/// A length in units, in whole pixels.
int scaled(qreal units);
/// A panel button in the dialog, named for scripts and screen readers; blue for the dialog's main action.
CustomPanelButton* button(QWidget* dialog, const QString& label, const char* objectName, bool blue = false);
/// Gives a one-line label the largest pixel size up to `pixelSize` at which its text fits its rectangle.
void fitText(QLabel* label, int pixelSize);

} // namespace DialogParts
