#include "StorageFixture.h"

#include "model/WFControlModel.h"
#include "storage/SlideAssetsLoader.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using PicturesTest = StorageFixture;

TEST_F(PicturesTest, LoadsWorkFolderPicturesByContentAndFailsTheRest)
{
    ASSERT_TRUE(open().ok());
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    ASSERT_TRUE(
        AIRWebUtils::writeFileToDisk(controller->temporaryFolder(), QStringLiteral("Pictures/a.png"), jpeg).ok());
    AIRWebUtils::writeFileToDisk(path(QStringLiteral("private")), QStringLiteral("secret.png"), jpeg);

    const std::pair<const char*, const char*> cases[] = {
        {"Pictures/a.png", "Success"},
        {"Pictures/missing.png", "Fault"},
        {"../secret.png", "Fault"},
        {"content.xml", "Fault"},
    };
    for (const auto& [picture, status] : cases) {
        auto state = std::make_shared<AssetLoadState>();
        SlideAssetsLoader loader(state);
        QSignalSpy loaded(&loader, &SlideAssetsLoader::assetLoadComplete);
        loader.loadAsset(QLatin1String(picture), {}, QStringLiteral("image"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !loader.assetLoadStatus.isEmpty(); }, 5000)) << picture;
        EXPECT_EQ(loader.assetLoadStatus, QLatin1String(status)) << picture;
        EXPECT_TRUE(state->ended) << picture;
        const bool success = QLatin1String(status) == u"Success";
        ASSERT_EQ(loaded.size(), success ? 1 : 0) << picture;
        if (success) {
            const AssetLoadResult result = loaded.first().first().value<AssetLoadResult>();
            EXPECT_EQ(result.path, QLatin1String(picture));
            EXPECT_EQ(result.bitmap.size(), QSize(3, 2));
        }
    }
    EXPECT_FALSE(
        QFileInfo::exists(QDir(controller->temporaryFolder()).filePath(QStringLiteral("Pictures/missing.png"))));
}
