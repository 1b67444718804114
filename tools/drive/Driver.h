#pragma once

#include "ScriptLine.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QPointingDevice;

/// Works the application window as a user would: touches, keys and looks, one script line at a time.
/// Input goes to window positions through the window system, so what is hidden or covered is not reached.
class Driver {
public:
    explicit Driver(QWidget* window);

    /// Lets the application run until it is at rest; false (with the reason) after the time limit.
    bool waitForRest(QString* why);
    /// Runs one command and waits for rest; empty when it worked, else why it did not.
    QString run(const ScriptLine& line);

    /// The texts shown on screen: labels, buttons, fields and the text of scene items.
    QStringList shownTexts() const;
    /// One line per visible widget and scene item.
    QStringList tree() const;

private:
    struct Target {
        QPoint point;
        QString error;
    };

    Target resolve(const QStringList& words, const QList<bool>& quoted, int& at) const;
    QString tap(const QPoint& point, bool twice);
    QString drag(const QList<QPoint>& points);
    QString pan(const QPoint& centre, int dx, int dy);
    QString pinch(const QPoint& centre, double factor);
    QString typeText(const QString& text);
    QString key(const QString& name);
    QString shot(const QString& file);
    QString compareCovering(const QString& name, int least);

    QPointer<QWidget> window;
    QPointingDevice* touchScreen = nullptr;
};
