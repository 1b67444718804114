#include "DriveJourney.h"

#include "base/XmlIO.h"

namespace {

using ImportJourney = DriveJourneyTest;

// Runs the real application through the driver: a BMML file and its picture lie in a folder of the user's
// Documents beside the application's own; the journey imports the file and saves it. The package in the
// application's documents folder then holds the converted controls and the picture.
TEST_F(ImportJourney, ImportsABmmlFileWithItsPictureAndSavesItAsADocument)
{
    const QDir documents(home.filePath(QStringLiteral("Documents/Plandra wireframes")));
    const QDir mockups(home.filePath(QStringLiteral("Documents/Mockups")));
    ASSERT_TRUE(mockups.mkpath(QStringLiteral(".")));
    for (const char* name : {"Login.bmml", "logo.png", "Broken.bmml"})
        ASSERT_TRUE(QFile::copy(TestSupport::dataPath(QStringLiteral("bmml/login/") + QLatin1String(name)),
            mockups.filePath(QLatin1String(name))));

    EXPECT_TRUE(DriveJourney::runJourney(home, QStringLiteral("import.script")));

    const ZipReadResult package = Zip::readFile(documents.filePath(QStringLiteral("Login.wfp")));
    ASSERT_TRUE(package.ok());
    const XmlNode content = parseXml(package.data(QStringLiteral("content.xml"))).root;
    ASSERT_FALSE(content.isNull());
    const XmlNode page = content.firstElement(u"pages").firstElement(u"page");
    QStringList kinds;
    QString picture;
    for (const XmlNode& control : page.firstElement(u"controls").elements()) {
        kinds.append(control.attribute(u"name"));
        if (control.attribute(u"name") == u"Image")
            picture = control.firstElement(u"advancedproperties").attribute(u"path");
    }
    EXPECT_EQ(kinds, (QStringList{QStringLiteral("Label"), QStringLiteral("Button"), QStringLiteral("Image")}));
    EXPECT_TRUE(picture.startsWith(u"Pictures/")) << picture.toStdString();
    EXPECT_TRUE(package.contains(picture)) << picture.toStdString();
    // The file the import read stays where it was.
    EXPECT_TRUE(QFileInfo::exists(mockups.filePath(QStringLiteral("Login.bmml"))));
}

} // namespace
