#include "base/XmlIO.h"
#include "platform/Zip.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Runs the real application through the driver: a BMML file and its picture lie in the documents folder; the
// journey imports the file and saves it. The package then holds the converted controls and the picture.
TEST(ImportJourney, ImportsABmmlFileWithItsPictureAndSavesItAsADocument)
{
    const QString driver = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plandra-drive"));
    if (!QFileInfo(driver).isExecutable())
        GTEST_SKIP() << "plandra-drive is not built";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QDir documents(home.filePath(QStringLiteral("Documents/Plandra wireframes")));
    ASSERT_TRUE(documents.mkpath(QStringLiteral(".")));
    for (const char* name : {"Login.bmml", "logo.png", "Broken.bmml"})
        ASSERT_TRUE(QFile::copy(TestSupport::dataPath(QStringLiteral("bmml/login/") + QLatin1String(name)),
            documents.filePath(QLatin1String(name))));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(home.path());
    run.start(
        driver, {QDir(TestSupport::dataPath(QStringLiteral(".."))).filePath(QStringLiteral("journeys/import.script"))});
    ASSERT_TRUE(run.waitForFinished(120000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().toStdString()
                                 << run.readAllStandardError().toStdString();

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
    EXPECT_TRUE(QFileInfo::exists(documents.filePath(QStringLiteral("Login.bmml"))));
}
