#include "DriveJourney.h"

namespace {

using DocumentsJourney = DriveJourneyTest;

// Runs the real application through the driver: the documents folder holds two packages; the journey renames
// one, sorts by name and deletes the other.
TEST_F(DocumentsJourney, RenamesSortsAndDeletesDocumentsOfTheDevice)
{
    const QDir documents(home.filePath(QStringLiteral("Documents/Plandra wireframes")));
    ASSERT_TRUE(documents.mkpath(QStringLiteral(".")));
    const QString package = TestSupport::dataPath(QStringLiteral("packages/unknown.wfp"));
    ASSERT_TRUE(QFile::copy(package, documents.filePath(QStringLiteral("kiosk.wfp"))));
    ASSERT_TRUE(QFile::copy(package, documents.filePath(QStringLiteral("Shop.wfp"))));
    QFile older(documents.filePath(QStringLiteral("kiosk.wfp")));
    ASSERT_TRUE(older.open(QIODevice::ReadWrite));
    ASSERT_TRUE(older.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    older.close();

    QString output;
    EXPECT_TRUE(DriveJourney::runJourney(home, QStringLiteral("documents.script"), &output));

    // Newest first, "Zebra" led; by name, ignoring case, "kiosk" comes first.
    const qsizetype kiosk = output.indexOf(QStringLiteral("\"kiosk.wfp\""));
    const qsizetype renamed = output.indexOf(QStringLiteral("\"Zebra.wfp\""));
    EXPECT_TRUE(kiosk >= 0 && renamed > kiosk) << output.toStdString();
    EXPECT_EQ(documents.entryList(QDir::Files), QStringList{QStringLiteral("Zebra.wfp")});
    EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("documents-sorted.png"))));
}

} // namespace
