#pragma once

#include "base/XmlNode.h"
#include "platform/Zip.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// What the journey tests share: the drive tool beside the test, run on a script with a fresh home folder, a
/// picture in that folder, and the packages the run saved there.
namespace DriveJourney {

inline QString driver()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plandra-drive"));
}

/// Whether the drive tool was built; the journeys skip without it.
inline bool isBuilt()
{
    return QFileInfo(driver()).isExecutable();
}

/// Runs the drive tool with that home folder and those arguments, the input on its standard input. Success, or
/// the tool's output; what it printed goes to `output` when given.
inline ::testing::AssertionResult drive(const QTemporaryDir& home, const QStringList& arguments,
    const QByteArray& input, int timeoutMs, const QString& screen, QString* output = nullptr)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!screen.isEmpty())
        environment.insert(QStringLiteral("PLANDRA_SCREEN"), screen);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home.path());
    process.start(driver(), arguments);
    if (!process.waitForStarted())
        return ::testing::AssertionFailure() << "the drive tool did not start";
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs))
        return ::testing::AssertionFailure() << "the journey did not end";
    const QString printed = QString::fromUtf8(process.readAllStandardOutput());
    if (output)
        *output = printed;
    if (process.exitCode() != 0)
        return ::testing::AssertionFailure() << printed.toStdString() << process.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}

/// Runs the drive tool with that home folder on the script, given on standard input; with a screen ("800x1280")
/// the device screen has that size. Success, or the tool's output.
inline ::testing::AssertionResult run(
    const QTemporaryDir& home, const QByteArray& script, int timeoutMs = 120000, const QString& screen = {})
{
    return drive(home, {}, script, timeoutMs, screen);
}

/// Runs the drive tool with that home folder on the journey script of that file name beside the journey tests.
/// Success, or the tool's output; what it printed goes to `output` when given.
inline ::testing::AssertionResult runJourney(
    const QTemporaryDir& home, const QString& scriptName, QString* output = nullptr)
{
    const QString script
        = QDir(TestSupport::dataPath(QStringLiteral(".."))).filePath(QStringLiteral("journeys/") + scriptName);
    return drive(home, {script}, {}, 120000, {}, output);
}

/// A 120x80 picture in translucent blue, as PNG bytes.
inline QByteArray translucentPicture()
{
    QImage picture(120, 80, QImage::Format_ARGB32);
    picture.fill(QColor(0, 128, 255, 128));
    return TestSupport::encodedPicture(picture, "PNG");
}

/// Puts the bytes into the home folder's Pictures under that name.
inline ::testing::AssertionResult putPicture(const QTemporaryDir& home, const QString& name, const QByteArray& bytes)
{
    if (!QDir(home.path()).mkpath(QStringLiteral("Pictures")))
        return ::testing::AssertionFailure() << "no Pictures folder";
    QFile picture(home.filePath(QStringLiteral("Pictures/") + name));
    if (!picture.open(QIODevice::WriteOnly) || picture.write(bytes) != bytes.size())
        return ::testing::AssertionFailure() << "the picture was not written";
    return ::testing::AssertionSuccess();
}

/// The entries of the package that the run saved under that name; none when it cannot be read.
inline QHash<QString, QByteArray> packageEntries(const QTemporaryDir& home, const QString& name)
{
    const ZipReadResult zip
        = Zip::readFile(home.filePath(QStringLiteral("Documents/Plandra wireframes/%1.wfp").arg(name)));
    EXPECT_TRUE(zip.ok()) << qPrintable(name) << ": " << qPrintable(zip.error);
    QHash<QString, QByteArray> entries;
    for (const ZipEntry& entry : zip.entries)
        entries.insert(entry.name, entry.data);
    return entries;
}

/// The first of those controls whose kind (its "name") is that, or null.
inline XmlNode controlOfKind(const XmlNode& controls, QStringView kind)
{
    for (const XmlNode& control : controls.elements())
        if (control.attribute(u"name") == kind)
            return control;
    return {};
}

} // namespace DriveJourney

/// A journey: skipped without the drive tool, run with a fresh home folder.
class DriveJourneyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!DriveJourney::isBuilt())
            GTEST_SKIP() << "plandra-drive is not built";
        ASSERT_TRUE(home.isValid());
    }

    /// Puts the translucent picture into the home folder's Pictures as "photo.png"; `photo` holds its bytes.
    ::testing::AssertionResult putPhoto()
    {
        photo = DriveJourney::translucentPicture();
        return DriveJourney::putPicture(home, QStringLiteral("photo.png"), photo);
    }

    QTemporaryDir home;
    QByteArray photo;
};
