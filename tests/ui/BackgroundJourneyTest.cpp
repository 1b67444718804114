#include "DriveJourney.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// A new mockup's screen takes a picture of the Pictures folder as its background through the Background section.
// It is saved, closed and opened again from the list, looked at in the preview, and exported as a PDF and as
// pictures into the gallery.
constexpr auto kScript = R"(tap "Create new mockup"
expect "Untitled"
tap #btnProperties
tap #btnImageBG
tap "Camera Gallery"
tap 322 403
tap "Insert selected image"
shot chosen.png
tap #btnFileMenu
tap "Save"
type "Shop"
tap "Done"
expect "File saved successfully"
tap #btnFileMenu
tap "Close"
expect "My Mockups"
tap "Shop.wfp"
tap "Open"
expect "Shop"
shot reopened.png
tap #btnPreview
shot preview.png
tap #btnExitPreview
tap #btnFileMenu
tap "Export"
expect "Show Markup Elements"
tap #ddFormat
tap 630 480
tap #btnExport
expect "The file has been exported to your documents folder"
tap #btnFileMenu
tap 56 270
expect "Show Markup Elements"
tap #chkZip
tap #ddFormat
tap 630 522
tap #btnExport
expect "The images have been added to your photo gallery"
)";

const QColor kRed(220, 30, 30);

/// Whether the pixel is the picture's red, within what JPEG and smoothing do to it.
::testing::AssertionResult isRed(const QImage& image, QPoint at)
{
    if (image.isNull())
        return ::testing::AssertionFailure() << "no picture";
    const QColor seen = image.pixelColor(at);
    if (std::abs(seen.red() - kRed.red()) > 12 || std::abs(seen.green() - kRed.green()) > 12
        || std::abs(seen.blue() - kRed.blue()) > 12)
        return ::testing::AssertionFailure() << "at " << at.x() << "," << at.y() << ": " << qPrintable(seen.name());
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult isWhite(const QImage& image, QPoint at)
{
    if (image.isNull())
        return ::testing::AssertionFailure() << "no picture";
    const QColor seen = image.pixelColor(at);
    if (seen.lightness() < 250)
        return ::testing::AssertionFailure() << "at " << at.x() << "," << at.y() << ": " << qPrintable(seen.name());
    return ::testing::AssertionSuccess();
}

} // namespace

using BackgroundJourney = DriveJourneyTest;

TEST_F(BackgroundJourney, AScreensBackgroundPictureShowsAfterReopeningInTheEditorThePreviewAndTheExports)
{
    QImage red(300, 200, QImage::Format_RGB32);
    red.fill(kRed);
    ASSERT_TRUE(DriveJourney::putPicture(home, QStringLiteral("red.png"), TestSupport::encodedPicture(red, "PNG")));
    ASSERT_TRUE(DriveJourney::run(home, kScript));

    // The canvas and the preview both start at the window's left edge, 44 pixels below its top.
    struct Shot {
        const char* file;
        QPoint inside;
        QPoint outside;
    };
    const Shot shots[] = {
        {"chosen.png", {290, 230}, {320, 140}},
        {"reopened.png", {290, 230}, {320, 140}},
        {"preview.png", {290, 230}, {320, 140}},
    };
    for (const Shot& shot : shots) {
        const QImage image(home.filePath(QLatin1String(shot.file)));
        EXPECT_TRUE(isRed(image, {10, 50})) << shot.file;
        EXPECT_TRUE(isRed(image, shot.inside)) << shot.file;
        EXPECT_TRUE(isWhite(image, shot.outside)) << shot.file;
    }

    const QImage exported(home.filePath(QStringLiteral("Pictures/ShopMockup 1.png")));
    EXPECT_TRUE(isRed(exported, {1, 1}));
    EXPECT_TRUE(isRed(exported, {298, 198}));
    EXPECT_TRUE(isWhite(exported, {302, 100}));

    // The PDF page is drawn at 72 dots an inch, one dot to a unit: the screen's picture starts 10 units in and 40
    // down, below the screen's name.
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
            home.filePath(QStringLiteral("Documents/Plandra wireframes/Shop.pdf")),
            home.filePath(QStringLiteral("pdf"))});
    ASSERT_TRUE(render.waitForFinished(20000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    const QImage page(home.filePath(QStringLiteral("pdf.png")));
    EXPECT_TRUE(isRed(page, {15, 45}));
    EXPECT_TRUE(isRed(page, {305, 235}));
    EXPECT_TRUE(isWhite(page, {320, 100}));
}
