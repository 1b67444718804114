/*
 * Tests helper functions for fitting pictures into a box, clearing widget trees, encoding images
 * and copying XML elements. The clearing test depends on its order: removed widgets leave the tree
 * at once but are destroyed only when their deferred delete events are delivered, so the counters
 * are read before that.
 */
#include "base/XmlIO.h"
#include "components/BWDisplayUtils.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct CleanedChild : QWidget, RemovableView {
    using QWidget::QWidget;
    int cleanups = 0;
    void removeAllItems() override
    {
        // Counts the call, then clears its own children through the same helper; this is how the
        // clean-up reaches deeper levels.
        ++cleanups;
        BWDisplayUtils::removeAllItems(this);
    }
};

} // namespace

TEST(DisplayUtils, FitsPicturesAsTheCropViewExpects)
{
    struct Case {
        QSizeF picture, box, fitted;
    };
    // Pictures are never enlarged, and their proportions are kept: 1000 by 600 in 400 by 300
    // shrinks by 0.4 to 400 by 240. The result need not touch the box: 300 by 250 in 400 by 200
    // gives 225 by 187.5, smaller than the 240 by 200 that would just fit, so a plain best-fit
    // formula does not pass.
    const Case cases[] = {
        {{100, 50}, {200, 200}, {100, 50}},
        {{200, 100}, {200, 200}, {200, 100}},
        {{800, 600}, {400, 300}, {400, 300}},
        {{1000, 600}, {400, 300}, {400, 240}},
        {{100, 500}, {200, 400}, {80, 400}},
        {{300, 250}, {400, 200}, {225, 187.5}},
        {{500, 500}, {400, 300}, {300, 300}},
    };
    for (const Case& c : cases) {
        const QSizeF fitted = BWDisplayUtils::calculateAspectRatio(
            c.picture.width(), c.picture.height(), c.box.width(), c.box.height());
        EXPECT_EQ(fitted, c.fitted) << c.picture.width() << "x" << c.picture.height();
    }
}

TEST(DisplayUtils, RemovesChildrenAndRunsTheirOwnCleanUp)
{
    QWidget view;
    auto* cleaned = new CleanedChild(&view);
    auto* grandchild = new CleanedChild(cleaned);
    auto* plain = new QWidget(&view);
    // Can clean up, but its parent cannot, so the walk stops at the parent and this one's counter
    // stays at 0.
    auto* plainsChild = new CleanedChild(plain);
    QPointer<QWidget> watchPlain = plain;

    BWDisplayUtils::removeAllItems(&view);

    EXPECT_TRUE(view.findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(cleaned->cleanups, 1);
    EXPECT_EQ(grandchild->cleanups, 1);
    EXPECT_EQ(plainsChild->cleanups, 0) << "a child without clean-up goes with its subtree unvisited";
    EXPECT_TRUE(watchPlain) << "removed children are deleted later, not at once";
    // From here on the plain pointers to the removed widgets dangle; only the QPointer may still
    // be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watchPlain);
    // A null view is accepted and does nothing.
    BWDisplayUtils::removeAllItems(nullptr);
}

TEST(DisplayUtils, EncodesDocumentPicturesAsJpeg)
{
    EXPECT_TRUE(BWDisplayUtils::encodeBitmap(QImage()).isEmpty());
    EXPECT_TRUE(BWDisplayUtils::encodePNGBitmap(QImage()).isEmpty());
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QByteArray bytes = BWDisplayUtils::encodePNGBitmap(picture);
    ASSERT_GT(bytes.size(), 3);
    // FF D8 FF is how a JPEG begins; despite its name, encodePNGBitmap() produces the same JPEG
    // bytes as encodeBitmap().
    EXPECT_TRUE(bytes.startsWith("\xFF\xD8\xFF"));
    EXPECT_EQ(bytes, BWDisplayUtils::encodeBitmap(picture));
}

TEST(DisplayUtils, ClonedElementsShareNothing)
{
    const XmlNode source = parseXml(QByteArray("<a x=\"1\"><b/></a>")).root;
    QList<XmlNode> copies = BWDisplayUtils::cloneArray({source});
    ASSERT_EQ(copies.size(), 1);
    // One edit changes an attribute and the other removes a child. If the copy shared its element
    // or its children with the source, one of them would show up there.
    copies[0].setAttribute(QStringLiteral("x"), QStringLiteral("2"));
    copies[0].firstElement(u"b").detach();
    EXPECT_EQ(source.attribute(u"x"), QStringLiteral("1"));
    EXPECT_FALSE(source.firstElement(u"b").isNull());
}
