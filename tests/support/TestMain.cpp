/*
 * Runs the tests under a QApplication and turns Qt messages of warning level and above into test
 * failures, unless they match a pattern that the running test expects.
 */
#include "support/TestSupport.h"

#include <QApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

void failOnUnexpectedMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    for (const QString& pattern : TestSupport::expectedWarnings()) {
        if (message.contains(QRegularExpression(pattern)))
            return;
    }
    ADD_FAILURE() << "Unexpected Qt message: " << message.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    // QApplication picks its platform when it is constructed, so the default has to be set before.
    // A value from outside wins, for instance to watch the tests on a real screen.
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Installed after the application is built, so messages from its construction do not count.
    qInstallMessageHandler(failOnUnexpectedMessage);
    return RUN_ALL_TESTS();
}
