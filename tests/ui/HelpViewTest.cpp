/*
 * Runs the help slideshow over three screens of which only the first has a readable picture. The
 * fixture writes the files, parses the table of screens and starts the view; the test then steps
 * through with the real button and reads counter and pictures. Loading and sliding take time, so
 * each check waits until the view is at rest.
 */
#include "ui/popups/HelpView.h"
#include "base/ManageModel.h"
#include "base/Services.h"
#include "base/XmlIO.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

/// Three help screens whose second picture is missing and whose third is not a picture at all.
struct HelpSlideshow : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // screen2.jpg is deliberately never written, and screen3.jpg gets plain text, which covers
        // both ways a picture can fail: no file, and a file that cannot be decoded.
        QDir pictures(folder.path());
        ASSERT_TRUE(pictures.mkpath(QStringLiteral("assets/helpImages")));
        QImage red(8, 6, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(pictures.filePath(QStringLiteral("assets/helpImages/screen1.jpg")), "JPEG"));
        QFile broken(pictures.filePath(QStringLiteral("assets/helpImages/screen3.jpg")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        const XmlParseResult table
            = parseXml(QByteArrayLiteral("<help><screen path=\"assets/helpImages/screen1.jpg\"/>"
                                         "<screen path=\"assets/helpImages/screen2.jpg\"/>"
                                         "<screen path=\"assets/helpImages/screen3.jpg\"/></help>"));
        ASSERT_TRUE(table.ok());
        // The paths in the table are relative, so the folder they start from is set before
        // showHelp() begins to load.
        view.setPictureFolder(folder.path());
        view.resize(800, 600);
        view.showHelp(table.root);
    }

    // Waits on both sides of the click: before it so that no earlier slide is still running, after
    // it so that the caller reads the counter of the screen arrived at.
    void next()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !view.isSliding(); }));
        view.findChild<QAbstractButton*>(QStringLiteral("btnNext"))->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !view.isSliding(); }));
    }

    Services services;
    QTemporaryDir folder;
    HelpView view;
};

TEST_F(HelpSlideshow, StartsAndShowsPicturesThatFailToLoadBlank)
{
    // Read directly after the start, before any event is processed, the counter has no numbers
    // yet.
    EXPECT_EQ(view.counterText(), QStringLiteral("Screen"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !view.isLoading() && !view.isSliding(); }));
    EXPECT_EQ(view.counterText(), QStringLiteral("Screen 1 of 3"));
    EXPECT_FALSE(view.picture(0).isNull());
    next();
    EXPECT_EQ(view.counterText(), QStringLiteral("Screen 2 of 3"));
    EXPECT_TRUE(view.picture(1).isNull());
    next();
    EXPECT_EQ(view.counterText(), QStringLiteral("Screen 3 of 3"));
    EXPECT_TRUE(view.picture(2).isNull());
    // The third screen is the last, so there is nothing left to step to.
    EXPECT_FALSE(view.findChild<QAbstractButton*>(QStringLiteral("btnNext"))->isEnabled());
}
