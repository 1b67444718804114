#include "toolkit/PaintBands.h"

#include <gtest/gtest.h>

namespace {

// Every row of what is painted falls in exactly one band, none taller than asked: a row in two bands would blend a
// translucent pixel twice, one in none would stay unpainted.
TEST(PaintBands, CoverEveryRowOnceInBandsNoTallerThanAsked)
{
    const QRegion region = QRegion(10, 5, 30, 200) + QRegion(60, 300, 8, 64) + QRegion(0, 400, 800, 1);
    for (const int rows : {1, 51, 64, 65, 1000}) {
        QRegion covered;
        int painted = 0;
        PaintBands::each(region, rows, [&](const QRect& band) {
            EXPECT_LE(band.height(), rows);
            EXPECT_TRUE((covered & band).isEmpty()) << "rows " << rows << ": a band overlaps another";
            covered += band;
            painted += band.width() * band.height();
        });
        EXPECT_EQ(covered, region) << "rows " << rows;
        EXPECT_EQ(painted, 30 * 200 + 8 * 64 + 800) << "rows " << rows;
    }
    EXPECT_EQ(PaintBands::widgetRows(1.25) * 1.25, 63.75);
    EXPECT_LE(PaintBands::widgetRows(1.5) * 1.5, PaintBands::kRows);
}

} // namespace
