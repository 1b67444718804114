#include "base/XmlIO.h"
#include "platform/Zip.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A new mockup gets an Image from the library's search; its picture comes from the Pictures folder through the
// properties panel, is cropped by 30 pixels on the left with the crop's stepper, and the mockup is saved.
constexpr auto kScript = R"(tap "Create new mockup"
expect "Untitled"
tap 1152 21
type "Image"
tap 1025 122
tap 300 300
tap #btnProperties
tap 1012 675
expect "Search for photos"
tap "Camera Gallery"
expect "Pictures"
tap 322 403
tap "Insert selected image"
tap #clip
expect "Crop Image"
tap #stpLeft
key Ctrl+A
type "30"
key Return
tap "Crop"
tap #btnFileMenu
tap "Save"
type "Shop"
tap "Done"
expect "File saved successfully"
)";

// An Icon from the library's search takes the Home icon of the "Browser" category through the properties panel.
constexpr auto kIconScript = R"(tap "Create new mockup"
expect "Untitled"
tap 1152 21
type "Icon"
tap 1025 122
tap 300 300
tap #btnProperties
tap 1000 507
expect "Icon Library"
tap 346 392
tap #HomeIcon_sketchtheme
tap "Select icon"
tap #btnFileMenu
tap "Save"
type "Shop"
tap "Done"
expect "File saved successfully"
)";

QByteArray translucentPicture()
{
    QImage picture(120, 80, QImage::Format_ARGB32);
    picture.fill(QColor(0, 128, 255, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QString driver()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plandra-drive"));
}

/// Runs the script with that home folder and answers the entries of the package "Shop" that it saved.
QHash<QString, QByteArray> runAndReadShop(const QTemporaryDir& home, const char* text)
{
    QFile script(home.filePath(QStringLiteral("journey.drive")));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(text);
    script.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(home.path());
    run.start(driver(), {script.fileName()});
    EXPECT_TRUE(run.waitForFinished(120000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().toStdString();
    const ZipReadResult package = Zip::readFile(home.filePath(QStringLiteral("Documents/Plandra wireframes/Shop.wfp")));
    EXPECT_TRUE(package.ok()) << qPrintable(package.error);
    QHash<QString, QByteArray> entries;
    for (const ZipEntry& entry : package.entries)
        entries.insert(entry.name, entry.data);
    return entries;
}

/// The first control of that kind on the first screen of the package, or null.
XmlNode firstControl(const QHash<QString, QByteArray>& entries, QStringView kind)
{
    const XmlParseResult content = parseXml(entries.value(QStringLiteral("content.xml")));
    if (!content.ok())
        return {};
    const XmlNode controls = content.root.firstElement(u"pages").firstElement().firstElement(u"controls");
    for (const XmlNode& control : controls.elements())
        if (control.attribute(u"name") == kind)
            return control;
    return {};
}

} // namespace

TEST(PictureJourney, APictureFromThePicturesFolderIsCroppedAndSavedWithItsOwnBytes)
{
    if (!QFileInfo(driver()).isExecutable())
        GTEST_SKIP() << "plandra-drive is not built";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Pictures")));
    const QByteArray photo = translucentPicture();
    QFile picture(home.filePath(QStringLiteral("Pictures/photo.png")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(photo);
    picture.close();

    const QHash<QString, QByteArray> entries = runAndReadShop(home, kScript);
    const XmlNode image = firstControl(entries, u"Image");
    ASSERT_TRUE(image);
    const XmlNode advanced = image.firstElement(u"advancedproperties");
    EXPECT_EQ(advanced.attribute(u"clip"), "30,0,90,80");
    const QString path = advanced.attribute(u"path");
    EXPECT_TRUE(path.startsWith(QStringLiteral("Pictures/_TQBK_"))) << qPrintable(path);
    // The file's own bytes are kept, and with them its transparency.
    EXPECT_EQ(entries.value(path), photo);
}

TEST(PictureJourney, AnIconOfTheLibraryIsChosenForAnIconControlAndListedInTheManifest)
{
    if (!QFileInfo(driver()).isExecutable())
        GTEST_SKIP() << "plandra-drive is not built";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QHash<QString, QByteArray> entries = runAndReadShop(home, kIconScript);
    const XmlNode icon = firstControl(entries, u"Icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon.firstElement(u"advancedproperties").attribute(u"icon"), "HomeIcon");
    EXPECT_EQ(icon.firstElement(u"advancedproperties").attribute(u"iconSize"), "medium");
    EXPECT_TRUE(entries.value(QStringLiteral("META-INF/manifest.xml")).contains(R"(path="HomeIcon_sketchtheme")"));
}
