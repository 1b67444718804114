/*
 * Checks the pictures that stand for controls in the library palette, by painting them into
 * off-screen images and by asking for a row's picture at a given size. `registerPalettePictures`
 * has to run before a palette name is looked up in the registry, and it leaves names that are
 * already there alone.
 */
#include "base/Services.h"
#include "model/WFModel.h"
#include "skinning/PictureRegistry.h"
#include "ui/workspace/LibraryPictures.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

/// Counts the pixels the picture paints into a band of the given size.
int paintedPixels(const QString& name, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image's pixels are read.
        QPainter painter(&image);
        // -1 marks a name that could not be painted, apart from 0 for a picture that left the band
        // empty.
        if (!PictureRegistry::instance().paint(name, painter, QRectF(image.rect())))
            return -1;
    }
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0;
    return painted;
}

class PalettePicturesTest : public ::testing::Test {
protected:
    Services services;
};

} // namespace

TEST_F(PalettePicturesTest, EveryPaletteNameIsRegisteredAndDrawsItsKind)
{
    LibraryPictures::registerPalettePictures();
    // Names that no defaults row gives: templates, stamps, devices in either orientation.
    QStringList names{QStringLiteral("wf_accordion"), QStringLiteral("wf_alertbox"), QStringLiteral("wf_aboutus"),
        QStringLiteral("wf_login"), QStringLiteral("wf_iphoneshare"), QStringLiteral("wf_stamp_approved"),
        QStringLiteral("wf_ipad_landscape"), QStringLiteral("wf_ipad_potrait"), QStringLiteral("wf_shopping_cart"),
        QStringLiteral("wf_ipadpopoveroptions"), QStringLiteral("wf_iphonesafarimulti")};
    // Adds the names the palette itself lists, so a new kind there is tested without a change
    // here.
    for (const auto& [name, kind] : LibraryPictures::paletteKinds())
        names << name;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(PictureRegistry::instance().contains(name));
        EXPECT_FALSE(PictureRegistry::instance().naturalSize(name).isEmpty());
        // More than 20 of the 2400 pixels must be touched, which rules out an empty picture but
        // says nothing about its look.
        EXPECT_GT(paintedPixels(name, QSize(60, 40)), 20);
    }
}

TEST_F(PalettePicturesTest, KeepsAPictureAlreadyRegistered)
{
    // The paint function shares ownership of the counter, so the count stays valid for as long as
    // the registry keeps the picture.
    const auto calls = std::make_shared<int>(0);
    PictureRegistry::instance().add(
        QStringLiteral("wf_button"), Picture{QSizeF(10, 10), [calls](QPainter&, const QRectF&) { ++*calls; }});
    LibraryPictures::registerPalettePictures();
    paintedPixels(QStringLiteral("wf_button"), QSize(10, 10));
    // Had registration replaced the picture, the count would be 0; had it painted while
    // registering, the count would be above 1.
    EXPECT_EQ(*calls, 1);
}

TEST_F(PalettePicturesTest, ARowPictureThatFitsItsBandShowsWhole)
{
    // Rows lie one level below the categories; a kind without a row gives a null node, which the
    // test asserts against.
    const auto rowOf = [](const QString& kind) {
        for (const XmlNode& category : WFModel::instance().xmlComponents.elements()) {
            for (const XmlNode& row : category.elements()) {
                if (row.attribute(u"name") == kind)
                    return row;
            }
        }
        return XmlNode();
    };
    // Both bands are 60 high, so width is the only thing that can change the result.
    const QSize band(85, 60);
    const QSize wide(2000, 60);
    // A check box is a short strip: the narrow band shows it as the wide one does.
    const XmlNode checkBox = rowOf(QStringLiteral("CheckBox"));
    ASSERT_FALSE(checkBox.isNull());
    const QImage whole = LibraryPictures::forRow(checkBox, wide);
    ASSERT_FALSE(whole.isNull());
    // The comparison means something only if the whole picture fits into 85; a wider one would
    // have to differ.
    ASSERT_LE(whole.width(), band.width());
    EXPECT_EQ(LibraryPictures::forRow(checkBox, band).size(), whole.size());
}
