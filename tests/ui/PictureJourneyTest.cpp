#include "DriveJourney.h"

#include "base/XmlIO.h"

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
tap #path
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

/// Runs the script with that home folder and answers the entries of the package "Shop" that it saved.
QHash<QString, QByteArray> runAndReadShop(const QTemporaryDir& home, const char* text)
{
    EXPECT_TRUE(DriveJourney::run(home, text));
    return DriveJourney::packageEntries(home, QStringLiteral("Shop"));
}

/// The first control of that kind on the first screen of the package, or null.
XmlNode firstControl(const QHash<QString, QByteArray>& entries, QStringView kind)
{
    const XmlParseResult content = parseXml(entries.value(QStringLiteral("content.xml")));
    if (!content.ok())
        return {};
    return DriveJourney::controlOfKind(
        content.root.firstElement(u"pages").firstElement().firstElement(u"controls"), kind);
}

} // namespace

using PictureJourney = DriveJourneyTest;

TEST_F(PictureJourney, APictureFromThePicturesFolderIsCroppedAndSavedWithItsOwnBytes)
{
    ASSERT_TRUE(putPhoto());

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

TEST_F(PictureJourney, AnIconOfTheLibraryIsChosenForAnIconControlAndListedInTheManifest)
{
    const QHash<QString, QByteArray> entries = runAndReadShop(home, kIconScript);
    const XmlNode icon = firstControl(entries, u"Icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon.firstElement(u"advancedproperties").attribute(u"icon"), "HomeIcon");
    EXPECT_EQ(icon.firstElement(u"advancedproperties").attribute(u"iconSize"), "medium");
    EXPECT_TRUE(entries.value(QStringLiteral("META-INF/manifest.xml")).contains(R"(path="HomeIcon_sketchtheme")"));
}
