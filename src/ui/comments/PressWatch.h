#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

/// Remembers that one of its widgets took a press. A pop-up that closes on a press outside asks it before
/// closing: a press on the pop-up's own toggle (or on the bar that drives it) is left to that widget's tap,
/// even when the release arrives before the pop-up looks.
class PressWatch final : public QObject {
public:
    explicit PressWatch(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    void watch(QWidget* widget)
    {
        widget->installEventFilter(this);
        widgets.append(widget);
    }

    /// Whether a watched widget was pressed since the last call.
    bool take()
    {
        const bool was = pressed;
        pressed = false;
        return was;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
            pressed = true;
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QPointer<QWidget>> widgets;
    bool pressed = false;
};
