#include "shell/PlandraAndroid.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plandra"));
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    PlandraAndroid plandra(arguments);
    plandra.start();
    return QApplication::exec();
}
