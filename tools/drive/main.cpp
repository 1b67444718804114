// plandra-drive [FILE]: runs the real application offscreen and works it by a script read from FILE or
// standard input. After each command it waits until the application is at rest, then prints "ok MS" or
// "error: WHY"; it exits non-zero when any command failed.

#include "Driver.h"
#include "shell/PlandraAndroid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plandra"));

    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() > 1 || arguments.value(0).startsWith(QLatin1Char('-'))) {
        std::fputs("usage: plandra-drive [FILE]\n", stderr);
        return 2;
    }
    QFile script;
    if (arguments.isEmpty()) {
        script.open(stdin, QIODevice::ReadOnly | QIODevice::Text);
    } else {
        script.setFileName(arguments[0]);
        if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "error: %s cannot be read\n", qPrintable(arguments[0]));
            return 2;
        }
    }

    PlandraAndroid plandra;
    plandra.start();
    Driver driver(&plandra.window());
    QString why;
    if (!driver.waitForRest(&why)) {
        std::printf("error: %s\n", qPrintable(why));
        return 1;
    }

    bool failed = false;
    QTextStream in(&script);
    QString line;
    while (in.readLineInto(&line)) {
        const ScriptLine command = splitScriptLine(line);
        if (command.isEmpty())
            continue;
        QElapsedTimer clock;
        clock.start();
        const QString error = driver.run(command);
        if (error.isEmpty()) {
            std::printf("ok %lld\n", static_cast<long long>(clock.elapsed()));
        } else {
            std::printf("error: %s\n", qPrintable(error));
            failed = true;
        }
        std::fflush(stdout);
    }
    return failed ? 1 : 0;
}
