// plandra-drive [FILE]: runs the real application offscreen and works it by a script read from FILE or
// standard input. After each command it waits until the application is at rest, then prints "ok MS" or
// "error: WHY"; it exits non-zero when any command failed.

#include "Driver.h"
#include "platform/DeviceScreen.h"
#include "shell/PlandraAndroid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

/// The platform that draws into memory, with one screen that the device's window lies on either way up. Its own
/// screen is 800 x 600: a larger window would stand partly on no screen, where Qt finds no window for a desktop
/// position, as it never happens on a device. `config` keeps the description until the application has read it.
QByteArray offscreenPlatform(QTemporaryFile& config)
{
    const QSize device = DeviceScreen::size();
    const int side = std::max(device.width(), device.height());
    const QJsonObject screen{{"name", "device"}, {"x", 0}, {"y", 0}, {"width", side}, {"height", side},
        {"logicalDpi", 96}, {"logicalBaseDpi", 96}, {"dpr", 1}};
    const QByteArray text = QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson();
    if (!config.open() || config.write(text) != text.size() || !config.flush())
        return "offscreen";
    return "offscreen:configfile=" + QFile::encodeName(config.fileName());
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryFile platformConfig;
    qputenv("QT_QPA_PLATFORM", offscreenPlatform(platformConfig));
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
