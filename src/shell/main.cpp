#include "platform/Folders.h"
#include "platform/HugePages.h"
#include "platform/InstanceChannel.h"
#include "shell/PlandraAndroid.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    const HugePages::Gatherer hugePages;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plandra"));
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

    // One application per private storage folder, since they would share one work folder: a second start
    // hands its file to the first and ends.
    InstanceChannel channel;
    bool delivered = false;
    if (!channel.claim(Folders::privateStorage(), arguments, &delivered)) {
        if (delivered)
            return 0;
        std::fputs("Plandra is already running but did not answer.\n", stderr);
        return 1;
    }

    PlandraAndroid plandra(arguments);
    QObject::connect(&channel, &InstanceChannel::invoked, &plandra.window(), [&plandra](const QStringList& args) {
        Base& window = plandra.window();
        window.raise();
        window.activateWindow();
        // A start without a file only brings the window forward; it must not disturb the work under way.
        if (!args.isEmpty() && !args.first().isEmpty())
            window.airWebController()->invoke(args);
    });
    plandra.start();
    return QApplication::exec();
}
