/*
 * Tests a picture loader without a network by replacing the shared fetch function with one that
 * stores each address and its callback. A test then answers by hand, in whatever order and with
 * whatever bytes it likes, and looks at the bitmap or icon that results. Further tests check how
 * an icon widget takes its size and where the loader's shadow falls.
 */
#include "components/CustomImageLoader.h"

#include "components/PropertyIcon.h"

#include "StageFixture.h"
#include "support/TestSupport.h"

namespace {

struct CustomImageLoaderTest : StageFixture {
    void SetUp() override
    {
        StageFixture::SetUp();
        // Nothing is answered here, so a request stays pending until the test calls its callback.
        // Addresses and callbacks are appended together, so they share an index until a test takes
        // one out.
        AvatarFetch::instance().fetch = [this](const QString& url, auto done) {
            requests.append(url);
            answers.append(done);
        };
        avatar = new CustomImageLoader(window.get());
        avatar->resize(50, 50);
    }

    static QByteArray pngBytes(QColor colour)
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(colour);
        return TestSupport::encodedPicture(image, "PNG");
    }

    QStringList requests;
    QList<std::function<void(const QByteArray&, bool)>> answers;
    CustomImageLoader* avatar = nullptr;
};

TEST_F(CustomImageLoaderTest, LoadsEachAddressOnceAndDecodesByContent)
{
    avatar->setUrl(QStringLiteral("https://example.test/getProfileImage.do?email=a.jpg"));
    // The repeat comes while the first request is still pending, and it must not start a second
    // one.
    avatar->setUrl(QStringLiteral("https://example.test/getProfileImage.do?email=a.jpg"));
    ASSERT_EQ(requests.size(), 1);
    // The address ends in .jpg but the bytes are PNG, so the decoder has to go by the content. PNG
    // is lossless, which allows the exact colour check.
    answers.first()(pngBytes(Qt::red), true);
    ASSERT_FALSE(avatar->bitmap().isNull());
    EXPECT_EQ(avatar->bitmap().pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(CustomImageLoaderTest, AFailedLoadKeepsThePictureOrFallsBackToTheDefaultUser)
{
    avatar->setUrl(QStringLiteral("a"));
    answers.takeFirst()(pngBytes(Qt::red), true);
    avatar->setUrl(QStringLiteral("b"));
    // The fetch reports success, yet the bytes cannot be decoded; that counts as a failed load and
    // the red picture stays.
    answers.takeFirst()("not a picture", true);
    EXPECT_EQ(avatar->bitmap().pixelColor(0, 0), QColor(Qt::red));

    // Turning the default on drops the loaded picture at once, before another load has begun.
    avatar->setUseDefaultUserIcon(true);
    EXPECT_TRUE(avatar->bitmap().isNull());
    EXPECT_TRUE(bool(avatar->icon()));
    avatar->setUrl(QStringLiteral("c"));
    answers.takeFirst()({}, false);
    EXPECT_TRUE(bool(avatar->icon()));
    EXPECT_TRUE(avatar->bitmap().isNull());
}

TEST_F(CustomImageLoaderTest, IgnoresTheAnswerForAnAddressItNoLongerShows)
{
    avatar->setUrl(QStringLiteral("first"));
    avatar->setUrl(QStringLiteral("second"));
    // The answers arrive in reverse order, so the late red one belongs to an address already
    // replaced.
    answers[1](pngBytes(Qt::blue), true);
    answers[0](pngBytes(Qt::red), true);
    EXPECT_EQ(avatar->bitmap().pixelColor(0, 0), QColor(Qt::blue));

    avatar->setUrl(QStringLiteral("third"));
    // Clearing also abandons the pending request; otherwise its answer would bring a green picture
    // back.
    avatar->removeAllItems();
    answers[2](pngBytes(Qt::green), true);
    EXPECT_TRUE(avatar->bitmap().isNull());
}

} // namespace

namespace {

using CustomIconTest = StageFixture;

TEST_F(CustomIconTest, TakesThePicturesScaledSize)
{
    makeStage(2);
    CustomIcon icon(window.get());
    // The draw function paints nothing, so the widget's size can only come from the stated size
    // times the stage factor: 16 by 12 at 2 gives 32 by 24.
    icon.setIcon({.size = QSizeF(16, 12), .draw = [](QPainter&, const QRectF&) {}});
    EXPECT_EQ(icon.size(), QSize(32, 24));
    icon.setIcon(CustomIcon::fromRegistry(QStringLiteral("contacts_user_default")));
    EXPECT_EQ(icon.size(), QSize(100, 100));
}

} // namespace

namespace {

TEST_F(CustomImageLoaderTest, CastsItsShadowOutsideItselfTowardsTheLowerRight)
{
    window->setStyleSheet(QStringLiteral("background: white"));
    avatar->move(100, 100);
    avatar->show();
    // The loader covers pixels 100 to 149 both ways, so (150, 150) is the first pixel outside its
    // corner.
    const QImage shot = window->grab().toImage();
    // Just past the lower right corner the shadow darkens the white parent; past the upper left it does not.
    EXPECT_LT(qGray(shot.pixel(150, 150)), 240);
    EXPECT_GT(qGray(shot.pixel(97, 97)), 250);
}

} // namespace
