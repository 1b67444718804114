#pragma once

#include <QString>

class QLabel;
class QWidget;

/// A label of a full screen's title bar: white text in the look of the style, with a soft shadow that keeps it
/// readable on the bar's gradient.
QLabel* createBarLabel(const QString& styleName, QWidget* parent);
