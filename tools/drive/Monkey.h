#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QUrl>
#include <QWidget>

class Driver;

/// Takes the addresses the application would hand to the system browser or mail program, so that a random
/// run never leaves the application.
class AddressSink final : public QObject {
    Q_OBJECT

public:
    AddressSink();
    ~AddressSink() override;

    /// Called by name for every address handed to the system.
    Q_INVOKABLE void take(const QUrl& address);

    int taken = 0;
};

/// Random taps, drags, pans, pinches, typing and keys over the window, the same for the same seed. It keeps
/// away from what leaves the application or goes online: the exit button and the online switch.
class Monkey {
public:
    Monkey(Driver& driver, QWidget* window, quint32 seed);

    /// Runs that many steps, each until the application is at rest, and writes each step as a script line
    /// into `log` when given, so that a failing run can be replayed. Empty when every step worked.
    QString run(int steps, const QString& log = {});

    /// Closes what is left up (Escape, then the buttons that dismiss), saves the open document (a new one
    /// when none is open) as a package and opens that package again. Empty when nothing stays up and the
    /// document opened again is the one saved.
    static QString check(Driver& driver, QWidget* window);

private:
    QString step(QString* line);
    bool avoided(const QPoint& point) const;
    QPoint anyPoint();
    QString anyText();

    Driver& driver;
    QPointer<QWidget> window;
    QRandomGenerator random;
};
