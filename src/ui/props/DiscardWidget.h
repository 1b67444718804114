#pragma once

#include <QWidget>

/// Hides a widget of a property row and deletes it later, since rows drop widgets from inside their handlers.
inline void discardWidget(QWidget* widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->deleteLater();
}
