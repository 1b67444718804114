#include "base/Services.h"
#include "ui/workspace/DimensionsViewer.h"

#include <QImage>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

int brightness(const QColor& colour)
{
    return colour.red() + colour.green() + colour.blue();
}

} // namespace

TEST(DragReadout, IsATranslucentDarkBlueTabSquareAboveAndRoundedBelowWithAShadow)
{
    Services services;
    QWidget stage;
    stage.resize(300, 120);
    QPalette palette = stage.palette();
    const QColor grey(0x808080);
    palette.setColor(QPalette::Window, grey);
    stage.setPalette(palette);
    stage.setAutoFillBackground(true);
    auto* readout = new DimensionsViewer(&stage);
    readout->move(20, 20);
    readout->setTextDimensions(QStringLiteral("width: 1000    |    height: 1000"));
    readout->show();
    const QImage picture = stage.grab().toImage();
    const QRect box = readout->geometry();

    // The fill is the application's dark blue, and the grey shows through it.
    const QColor inside = picture.pixelColor(box.left() + 2, box.center().y());
    const QColor blue(0x184B8F);
    EXPECT_NEAR(inside.hslHue(), blue.hslHue(), 6) << qPrintable(inside.name());
    EXPECT_GT(brightness(inside), brightness(blue));
    EXPECT_LT(brightness(inside), brightness(grey));
    // A white line along the top, whose corners are square; the bottom corners are rounded.
    EXPECT_GT(brightness(picture.pixelColor(box.topLeft())), 650);
    EXPECT_GT(brightness(picture.pixelColor(box.topRight())), 650);
    EXPECT_LT(brightness(picture.pixelColor(box.bottomLeft())), 500);
    // The shadow falls down and to the right.
    EXPECT_LT(brightness(picture.pixelColor(box.bottomRight() + QPoint(3, 3))), brightness(grey) - 10);
    EXPECT_EQ(picture.pixelColor(box.topLeft() - QPoint(3, 3)), grey);
}
