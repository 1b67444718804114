/*
 * Checks how AppPictureSource answers requests for pictures. Pictures in files arrive through a
 * callback that is tied to a context object and runs later from the event loop, so the tests have
 * to pump events before they look at the result. Built-in pictures are looked up by name and come
 * back at once as a reference.
 */
#include "base/Services.h"
#include "shell/AppPictureSource.h"
#include "skinning/PictureRegistry.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

TEST(AppPictureSource, DecodesDocumentPicturesByContentNotByName)
{
    Services services;
    AppPictureSource source;
    QTemporaryDir folder;
    // Packages call every picture ".png"; this one holds JPEG.
    const QString path = folder.filePath(QStringLiteral("photo.png"));
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path, "JPEG"));

    QObject context;
    QImage loaded;
    bool called = false;
    source.fetchPicture(path, &context, [&](const QImage& image) {
        called = true;
        loaded = image;
    });
    EXPECT_FALSE(called) << "a load answers later, never inside the call";
    ASSERT_TRUE(QTest::qWaitFor([&] { return called; }));
    EXPECT_EQ(loaded.size(), QSize(6, 4));

    // Without this reset the wait below would end at once on the first answer. The 6 by 4 image
    // left in loaded makes the null check meaningful, since the callback has to overwrite it.
    called = false;
    source.fetchPicture(folder.filePath(QStringLiteral("missing.png")), &context, [&](const QImage& image) {
        called = true;
        loaded = image;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return called; }));
    EXPECT_TRUE(loaded.isNull());
}

TEST(AppPictureSource, NeverAnswersAGoneRequester)
{
    Services services;
    AppPictureSource source;
    bool called = false;
    {
        QObject context;
        source.fetchPicture(QStringLiteral("/nonexistent.png"), &context, [&](const QImage&) { called = true; });
    }
    // The context is already destroyed here, so an answer still queued for it would run now and
    // set the flag.
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

TEST(AppPictureSource, ServesTheBuiltInPicturesOfTheRegistry)
{
    Services services;
    AppPictureSource source;
    const QStringList names = PictureRegistry::instance().names();
    ASSERT_FALSE(names.isEmpty());
    const EmbeddedPictureRef picture = source.findEmbeddedPicture(names.first());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->naturalSize, PictureRegistry::instance().naturalSize(names.first()));
    EXPECT_EQ(source.findEmbeddedPicture(QStringLiteral("no such picture")), nullptr);
}
