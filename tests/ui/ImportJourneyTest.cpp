#include "DriveJourney.h"
#include "PictureDifference.h"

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

// An Image whose picture is missing comes in showing "Image not found"; a picture from the Pictures folder, put in
// through its properties panel, takes its place as it would in an Image made in the editor.
constexpr auto kMissingPictureScript = R"(tap "Import"
tap "Plandra wireframes"
tap "Gone.bmml"
expect "Image not found"
tap 220 220
tap #btnProperties
tap #path
expect "Search for photos"
tap "Camera Gallery"
expect "Pictures"
tap 322 403
tap "Insert selected image"
tap #btnFileMenu
tap "Save"
expect "File saved successfully"
)";

TEST_F(ImportJourney, AnImportedImageTakesAPictureFromThePictureDialog)
{
    ASSERT_TRUE(putPhoto());
    QFile bmml(home.filePath(QStringLiteral("Documents/Plandra wireframes/Gone.bmml")));
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents/Plandra wireframes")));
    ASSERT_TRUE(bmml.open(QIODevice::WriteOnly));
    bmml.write(R"(<mockup version="1.0" skin="sketch"><controls>
        <control controlID="1" controlTypeID="com.vezizuza.mockups::Image" x="100" y="100" w="240" h="160" zOrder="0">
        <controlProperties><src>./gone.png</src></controlProperties></control></controls></mockup>)");
    bmml.close();

    EXPECT_TRUE(DriveJourney::run(home, kMissingPictureScript));

    const QHash<QString, QByteArray> entries = DriveJourney::packageEntries(home, QStringLiteral("Gone"));
    const XmlNode content = parseXml(entries.value(QStringLiteral("content.xml"))).root;
    ASSERT_FALSE(content.isNull());
    const XmlNode image = DriveJourney::controlOfKind(
        content.firstElement(u"pages").firstElement(u"page").firstElement(u"controls"), u"Image");
    ASSERT_TRUE(image);
    // The control keeps the element name that import gave it.
    EXPECT_EQ(image.name(), "media");
    const QString path = image.firstElement(u"advancedproperties").attribute(u"path");
    EXPECT_TRUE(path.startsWith(u"Pictures/_TQBK_")) << qPrintable(path);
    EXPECT_EQ(entries.value(path), photo);
}

// A picture that is transparent where it hides a colour: the screen shows it over white, and the document saved
// and opened again must show it so too, though JPEG keeps no transparency.
constexpr auto kSeeThroughScript = R"(tap "Import"
tap "Plandra wireframes"
tap "SeeThrough.bmml"
expect "SeeThrough"
shot imported.png
tap #btnFileMenu
tap "Save"
expect "File saved successfully"
tap #btnFileMenu
tap "Close"
tap "SeeThrough.wfp"
tap "Open"
expect "SeeThrough"
shot reopened.png
)";

TEST_F(ImportJourney, ATransparentPictureLooksTheSameWhenTheDocumentIsOpenedAgain)
{
    const QDir documents(home.filePath(QStringLiteral("Documents/Plandra wireframes")));
    ASSERT_TRUE(documents.mkpath(QStringLiteral(".")));
    QImage hidden(120, 80, QImage::Format_ARGB32);
    hidden.fill(QColor(220, 30, 30, 0));
    QFile picture(documents.filePath(QStringLiteral("see-through.png")));
    const QByteArray png = TestSupport::encodedPicture(hidden, "PNG");
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly) && picture.write(png) == png.size());
    picture.close();
    QFile bmml(documents.filePath(QStringLiteral("SeeThrough.bmml")));
    ASSERT_TRUE(bmml.open(QIODevice::WriteOnly));
    bmml.write(R"(<mockup version="1.0" skin="sketch"><controls>
        <control controlID="1" controlTypeID="com.vezizuza.mockups::Image" x="100" y="100" w="240" h="160" zOrder="0">
        <controlProperties><src>./see-through.png</src></controlProperties></control></controls></mockup>)");
    bmml.close();

    EXPECT_TRUE(DriveJourney::run(home, kSeeThroughScript));

    // The canvas, between the bars and left of the library.
    const QRect canvas(0, 44, 1180, 712);
    const QImage imported = QImage(home.filePath(QStringLiteral("imported.png"))).copy(canvas);
    const QImage reopened = QImage(home.filePath(QStringLiteral("reopened.png"))).copy(canvas);
    ASSERT_FALSE(imported.isNull());
    const Difference difference = differenceOf(imported, reopened);
    EXPECT_EQ(difference.count, 0) << "around " << difference.around.x() << "," << difference.around.y() << " "
                                   << difference.around.width() << "x" << difference.around.height();
}

} // namespace
