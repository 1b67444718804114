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

} // namespace

TEST(PictureJourney, APictureFromThePicturesFolderIsCroppedAndSavedWithItsOwnBytes)
{
    const QString driver = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plandra-drive"));
    if (!QFileInfo(driver).isExecutable())
        GTEST_SKIP() << "plandra-drive is not built";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Pictures")));
    const QByteArray photo = translucentPicture();
    QFile picture(home.filePath(QStringLiteral("Pictures/photo.png")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(photo);
    picture.close();
    QFile script(home.filePath(QStringLiteral("picture.drive")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(kScript);
    script.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(home.path());
    run.start(driver, {script.fileName()});
    ASSERT_TRUE(run.waitForFinished(120000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().toStdString();

    const ZipReadResult package = Zip::readFile(home.filePath(QStringLiteral("Documents/Plandra wireframes/Shop.wfp")));
    ASSERT_TRUE(package.ok()) << qPrintable(package.error);
    QHash<QString, QByteArray> entries;
    for (const ZipEntry& entry : package.entries)
        entries.insert(entry.name, entry.data);
    const XmlParseResult content = parseXml(entries.value(QStringLiteral("content.xml")));
    ASSERT_TRUE(content.ok());
    XmlNode image;
    for (const XmlNode& control :
        content.root.firstElement(u"pages").firstElement().firstElement(u"controls").elements())
        if (control.attribute(u"name") == u"Image")
            image = control;
    ASSERT_TRUE(image);
    const XmlNode advanced = image.firstElement(u"advancedproperties");
    EXPECT_EQ(advanced.attribute(u"clip"), "30,0,90,80");
    const QString path = advanced.attribute(u"path");
    EXPECT_TRUE(path.startsWith(QStringLiteral("Pictures/_TQBK_"))) << qPrintable(path);
    // The file's own bytes are kept, and with them its transparency.
    EXPECT_EQ(entries.value(path), photo);
}
