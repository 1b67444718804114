#include "support/TestSupport.h"

#include "base/Services.h"
#include "controls/core/ControlFactory.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "skinning/Fonts.h"
#include "skinning/IconLibraryPictures.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"
#include "ui/workspace/LibraryPictures.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

/// Counts the pixels that the picture paints at its natural size, kept between 8 and 160 pixels a side.
int paintedPixels(const QString& name)
{
    QSizeF size = PictureRegistry::instance().naturalSize(name);
    if (size.width() > 160 || size.height() > 160)
        size.scale(160, 160, Qt::KeepAspectRatio);
    QImage image(size.toSize().expandedTo(QSize(8, 8)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        PictureRegistry::instance().paint(name, painter, QRectF(image.rect()));
    }
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0;
    return painted;
}

/// The application's pictures as the running application has them: the kinds' own, the icon library's and
/// the component library's.
class BuiltInPictures : public ::testing::Test {
protected:
    BuiltInPictures()
    {
        Fonts::registerApplicationFonts();
        WFControlModel& model = WFControlModel::instance();
        model.xmlThemes = WFModel::getXML(WFModel::tableData(u"themes.xml"_qs));
        ControlCatalogue::install();
        IconLibraryPictures::registerAll(PictureRegistry::instance());
        LibraryPictures::registerPalettePictures();
    }

    Services services;
};

} // namespace

TEST_F(BuiltInPictures, EveryNamedPictureResolvesAndDrawsSomething)
{
    QFile list(TestSupport::dataPath(u"built-in-pictures.txt"_qs));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList names = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(names.size(), 468);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // The placement that skins use must find the picture itself, never the see-through placeholder.
        const std::unique_ptr<ThemePiece> piece(SkinUtil::getSkinDefinitionClass(name));
        ASSERT_TRUE(piece && piece->isResolved());
        EXPECT_FALSE(PictureRegistry::instance().naturalSize(name).isEmpty());
        EXPECT_GE(paintedPixels(name), 6);
    }
}
