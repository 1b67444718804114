#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// The documents journey script beside the other journeys.
QString journeyScript()
{
    return QDir(TestSupport::dataPath(QStringLiteral(".."))).filePath(QStringLiteral("journeys/documents.script"));
}

} // namespace

// Runs the real application through the driver: the documents folder holds two packages; the journey renames
// one, sorts by name and deletes the other.
TEST(DocumentsJourney, RenamesSortsAndDeletesDocumentsOfTheDevice)
{
    const QString driver = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plandra-drive"));
    if (!QFileInfo(driver).isExecutable())
        GTEST_SKIP() << "plandra-drive is not built";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QDir documents(home.filePath(QStringLiteral("Documents/Plandra wireframes")));
    ASSERT_TRUE(documents.mkpath(QStringLiteral(".")));
    const QString package = TestSupport::dataPath(QStringLiteral("packages/unknown.wfp"));
    ASSERT_TRUE(QFile::copy(package, documents.filePath(QStringLiteral("kiosk.wfp"))));
    ASSERT_TRUE(QFile::copy(package, documents.filePath(QStringLiteral("Shop.wfp"))));
    QFile older(documents.filePath(QStringLiteral("kiosk.wfp")));
    ASSERT_TRUE(older.open(QIODevice::ReadWrite));
    ASSERT_TRUE(older.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    older.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(home.path());
    run.start(driver, {journeyScript()});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QString output = QString::fromUtf8(run.readAllStandardOutput());
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString() << run.readAllStandardError().toStdString();

    // Newest first, "Zebra" led; by name, ignoring case, "kiosk" comes first.
    const qsizetype kiosk = output.indexOf(QStringLiteral("\"kiosk.wfp\""));
    const qsizetype renamed = output.indexOf(QStringLiteral("\"Zebra.wfp\""));
    EXPECT_TRUE(kiosk >= 0 && renamed > kiosk) << output.toStdString();
    EXPECT_EQ(documents.entryList(QDir::Files), QStringList{QStringLiteral("Zebra.wfp")});
    EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("documents-sorted.png"))));
}
