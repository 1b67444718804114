#include "base/Services.h"
#include "ui/dialogs/ImageAssetThumbnailHolder.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

struct Grid {
    explicit Grid(int cells)
    {
        grid.resize(400, 300);
        grid.setThumbSize(100, 100);
        for (int i = 0; i < cells; ++i)
            grid.addThumbnail(picture(10, 10), QStringLiteral("k%1").arg(i), QStringLiteral("k0"));
        grid.show();
    }
    WFPropertyIcon* cell(int i) const { return grid.cells().at(i); }
    QList<bool> highlighted() const
    {
        QList<bool> shown;
        for (const WFPropertyIcon* item : grid.cells())
            shown.append(item->isSelected());
        return shown;
    }

    Services services;
    ImageAssetThumbnailHolder grid;
};

} // namespace

TEST(ThumbnailGrid, SpreadsTheSpareWidthOverTheGapsAndKeepsOneColumnWhenNarrow)
{
    EXPECT_EQ(ImageAssetThumbnailHolder::columns(400, 100), std::make_pair(23.75, 3));
    const std::pair<int, QPoint> cases[] = {{0, {23, 5}}, {2, {271, 5}}, {3, {23, 110}}, {6, {23, 215}}};
    for (const auto& [index, at] : cases)
        EXPECT_EQ(ImageAssetThumbnailHolder::cellPosition(index, 400, 100, 100), at) << index;
    // Narrower than one cell: still one column, and every row below the last.
    EXPECT_EQ(ImageAssetThumbnailHolder::columns(50, 100).second, 1);
    EXPECT_EQ(ImageAssetThumbnailHolder::cellPosition(2, 50, 100, 100), QPoint(0, 215));
}

TEST(ThumbnailGrid, FitsPixelsIntoTheCellWithoutEnlargingThem)
{
    Services services;
    const std::pair<QSize, QRectF> cases[]
        = {{{200, 100}, {0, 25, 100, 50}}, {{100, 400}, {37.5, 0, 25, 100}}, {{40, 20}, {30, 40, 40, 20}}};
    for (const auto& [size, shown] : cases) {
        WFPropertyIcon cell;
        cell.resize(100, 100);
        cell.setBmpd(picture(size.width(), size.height()));
        EXPECT_EQ(cell.bitmapRect(), shown) << size.width() << "x" << size.height();
    }
}

TEST(ThumbnailGrid, HighlightsOnlyTheChosenCellAndAnnouncesTaps)
{
    Grid t(3);
    QSignalSpy toggled(&t.grid, &ImageAssetThumbnailHolder::listItemToggled);
    QSignalSpy applied(&t.grid, &ImageAssetThumbnailHolder::listItemClick);
    EXPECT_EQ(t.grid.uiPropertyIcon(), t.cell(0));
    QTest::mouseClick(t.cell(1), Qt::LeftButton);
    EXPECT_EQ(t.grid.uiPropertyIcon(), t.cell(1));
    EXPECT_EQ(t.highlighted(), QList<bool>({false, true, false}));
    EXPECT_EQ(toggled.size(), 1);

    QTest::mouseDClick(t.cell(2), Qt::LeftButton);
    EXPECT_EQ(t.grid.uiPropertyIcon(), t.cell(2));
    EXPECT_EQ(applied.size(), 1);
    EXPECT_EQ(t.highlighted(), QList<bool>({false, false, true}));

    const qsizetype before = toggled.size();
    t.grid.toggleThumbnail(QStringLiteral("nobody"));
    EXPECT_EQ(t.grid.uiPropertyIcon(), t.cell(2));
    EXPECT_EQ(toggled.size(), before);
    t.grid.toggleThumbnail(QString());
    EXPECT_EQ(t.grid.uiPropertyIcon(), nullptr);
    EXPECT_EQ(toggled.size(), before + 1);
}

TEST(ThumbnailGrid, TapBesideTheCellsLeavesNothingChosen)
{
    Grid t(1);
    QSignalSpy toggled(&t.grid, &ImageAssetThumbnailHolder::listItemToggled);
    QTest::mouseClick(t.grid.content(), Qt::LeftButton, {}, QPoint(300, 250));
    EXPECT_EQ(t.grid.uiPropertyIcon(), nullptr);
    EXPECT_FALSE(t.cell(0)->isSelected());
    EXPECT_EQ(toggled.size(), 1);
}

TEST(ThumbnailGrid, ClearingStopsTapsUntilTheHostListensAgainAndLeavesSharedPixelsIntact)
{
    Grid t(2);
    const QImage stored = t.cell(0)->bmpd();
    t.grid.removeAllItems();
    EXPECT_TRUE(t.grid.cells().isEmpty());
    EXPECT_EQ(t.grid.uiPropertyIcon(), nullptr);
    EXPECT_EQ(stored.pixel(0, 0), QColor(Qt::red).rgb());

    WFPropertyIcon* cell = t.grid.addThumbnail(picture(5, 5), QStringLiteral("a"));
    QSignalSpy toggled(&t.grid, &ImageAssetThumbnailHolder::listItemToggled);
    QTest::mouseClick(cell, Qt::LeftButton);
    EXPECT_EQ(toggled.size(), 0);
    EXPECT_EQ(t.grid.uiPropertyIcon(), nullptr);
    t.grid.addEvents();
    QTest::mouseClick(cell, Qt::LeftButton);
    EXPECT_EQ(toggled.size(), 1);
    EXPECT_EQ(t.grid.uiPropertyIcon(), cell);
}
