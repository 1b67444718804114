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

// A package whose screen holds a hundred thousand attributes, tapped in the list and opened: the notice that says
// why comes up at once, and the list stays.
TEST_F(DocumentsJourney, APackageOfAHundredThousandAttributesIsRefusedWithANoticeAtOnce)
{
    const QDir documents(home.filePath(QStringLiteral("Documents/Plandra wireframes")));
    ASSERT_TRUE(documents.mkpath(QStringLiteral(".")));
    QByteArray attributes;
    for (int i = 0; i < 100000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    const ZipWriteResult package = Zip::write({{QStringLiteral("content.xml"),
        "<wfcontent><pages><page id=\"p1\" name=\"Mockup 1\"" + attributes
            + "><controls/></page></pages><masterComponents/></wfcontent>"}});
    ASSERT_TRUE(package.ok());
    QFile file(documents.filePath(QStringLiteral("Attributes.wfp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(package.bytes) == package.bytes.size());
    file.close();

    QString output;
    ASSERT_TRUE(DriveJourney::drive(home, {},
        "tap \"Attributes.wfp\"\ntap \"Open\"\nexpect \"An element has more than 8192 attributes\"\n"
        "tap \"Ok\"\nexpect \"Total Docs:  1\"\n",
        60000, {}, &output))
        << output.toStdString();
    // The second line answers the tap on "Open": "ok MILLISECONDS", the time until the application was at rest.
    const QStringList answers = output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(answers.size(), 2) << output.toStdString();
    EXPECT_TRUE(answers[1].startsWith(u"ok ")) << output.toStdString();
    EXPECT_LT(answers[1].mid(3).toInt(), 2000 * TestSupport::kSlowBuildFactor) << output.toStdString();
}

} // namespace
