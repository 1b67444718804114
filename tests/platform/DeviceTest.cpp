/*
 * Checks how the screen size is read from the environment or fitted to the desktop, how the scale
 * factor follows from it, and where the configuration file is looked for.
 */
#include "platform/DeviceScreen.h"
#include "platform/Folders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DeviceScreen, ReadsTheScreenSizeFromTheEnvironment)
{
    // Blanks and a capital X are accepted. A missing side, a zero, a negative or an oversized
    // number gives an invalid QSize, never a half-filled one.
    const std::pair<const char*, QSize> cases[] = {
        {"1536x2048", {1536, 2048}},
        {" 800 X 480 ", {800, 480}},
        {"1280", {}},
        {"0x800", {}},
        {"-5x5", {}},
        {"99999x2", {}},
        {"", {}},
    };
    for (const auto& [text, size] : cases)
        EXPECT_EQ(DeviceScreen::parse(QString::fromLatin1(text)), size) << text;

    qputenv("PLANDRA_SCREEN", "2560x1600");
    EXPECT_EQ(DeviceScreen::size(), QSize(2560, 1600));
    // A value that cannot be read counts the same as no value.
    qputenv("PLANDRA_SCREEN", "wide");
    EXPECT_EQ(DeviceScreen::size(), QSize(1280, 800));
    qunsetenv("PLANDRA_SCREEN");
    EXPECT_EQ(DeviceScreen::size(), QSize(1280, 800));
}

TEST(DeviceScreen, TheDefaultScreenFitsTheDesktop)
{
    // An upright desktop turns the default to 800x1280. A side that does not fit is cut to the
    // room on its own, as 740 is while 1280 stays; an unknown room leaves the default.
    const std::pair<QSize, QSize> cases[] = {
        {{1920, 1080}, {1280, 800}},
        {{800, 1280}, {800, 1280}},
        {{1080, 1920}, {800, 1280}},
        {{1366, 740}, {1280, 740}},
        {{1024, 600}, {1024, 600}},
        {{}, {1280, 800}},
    };
    for (const auto& [room, screen] : cases)
        EXPECT_EQ(DeviceScreen::fitted(room), screen) << room.width() << "x" << room.height();
}

TEST(DeviceScreen, ScaleFactorRoundsHalvesUpAndIsAtLeastOne)
{
    // The results fit the longer side divided by 1024: 1536 gives 1.5 and so 2, 1535 stays just
    // below and gives 1, 2560 gives 2.5 and so 3. For 480 the rounded value would be 0, so it is
    // raised to 1.
    const std::pair<QSize, int> cases[] = {
        {{1280, 800}, 1},
        {{800, 1535}, 1},
        {{1536, 1}, 2},
        {{2560, 1600}, 3},
        {{480, 320}, 1},
        {{100, 100}, 1},
    };
    for (const auto& [screen, scale] : cases)
        EXPECT_EQ(DeviceScreen::scaleFactor(screen), scale) << screen.width() << "x" << screen.height();
}

TEST(Folders, ConfigurationFileCanBeNamedInTheEnvironment)
{
    qputenv("PLANDRA_CONFIG", "/tmp/other/config.xml");
    EXPECT_EQ(Folders::configFile(), QStringLiteral("/tmp/other/config.xml"));
    // Must be cleared before the next part, where the path is expected to come from the home
    // folder.
    qunsetenv("PLANDRA_CONFIG");

    QTemporaryDir home;
    qputenv("PLANDRA_HOME", home.path().toUtf8());
    EXPECT_EQ(Folders::configFile(), home.filePath(QStringLiteral("config/config.xml")));
    qunsetenv("PLANDRA_HOME");
}
