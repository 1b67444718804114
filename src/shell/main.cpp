#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plandra"));
    QLabel window(QStringLiteral("Plandra"));
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}
