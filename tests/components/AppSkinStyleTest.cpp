/*
 * Sets AppSkinStyle on real Qt widgets, grabs them as images and compares single pixels with the
 * expected colours. Widgets name their look and its overrides through dynamic properties, so no
 * special widget class is needed. Masking with 0xFFFFFF drops the alpha byte that rgb() includes.
 */
#include "components/AppSkinStyle.h"
#include "base/Services.h"
#include "components/AppSkin.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(AppSkinStyle, PlainWidgetsDrawWithTheApplicationsLooks)
{
    Services services;
    // setStyle() takes no ownership, so the style is declared before the widgets and outlives
    // them.
    AppSkinStyle style;
    QPushButton toggle(QStringLiteral("Lock"));
    toggle.setStyle(&style);
    toggle.setProperty("styleName", QStringLiteral("PropEditToggleButton"));
    toggle.setCheckable(true);
    toggle.setChecked(true);
    toggle.resize(60, 40);
    const QImage selected = toggle.grab().toImage();
    // A pixel near the corner stays clear of the centred label.
    EXPECT_EQ(selected.pixelColor(3, 3).rgb() & 0xFFFFFF, AppSkin::Colors::appDarkBlue);

    // Styles come as properties of their names.
    QPushButton row(QStringLiteral("Open"));
    row.setStyle(&style);
    row.setProperty("styleName", QStringLiteral("IconLabelButton"));
    row.setProperty("backgroundColor", 0x5A94DF);
    row.setProperty("backgroundAlpha", 1.0);
    row.resize(60, 40);
    EXPECT_EQ(row.grab().toImage().pixelColor(3, 3).rgb() & 0xFFFFFF, 0x5A94DFu);

    QPushButton plain(QStringLiteral("Edit table data"));
    plain.setStyle(&style);
    plain.resize(160, 40);
    // The push button's default look: white at the top, grey below, framed.
    const QImage image = plain.grab().toImage();
    EXPECT_EQ(image.pixelColor(80, 36).rgb() & 0xFFFFFF, AppSkin::Colors::componentBg);
    // Column 0 at half height is the frame itself.
    EXPECT_EQ(image.pixelColor(0, 20).rgb() & 0xFFFFFF, AppSkin::Colors::componentBorder);
}

TEST(AppSkinStyle, AFieldWithASeeThroughBaseKeepsTheFieldsOwnFace)
{
    Services services;
    AppSkinStyle style;
    QWidget parent;
    QPalette green = parent.palette();
    // Green would show wherever the field let its parent through.
    green.setColor(QPalette::Window, Qt::green);
    parent.setPalette(green);
    parent.setAutoFillBackground(true);
    parent.resize(200, 60);
    auto* field = new QLineEdit(&parent);
    field->setStyle(&style);
    QPalette clear = field->palette();
    // Qt::transparent is black with alpha 0, so ignoring the alpha would paint black.
    clear.setColor(QPalette::Base, Qt::transparent);
    field->setPalette(clear);
    field->setGeometry(10, 10, 180, 40);
    // The see-through base adds nothing over the field's border picture; it never turns opaque black.
    const QImage image = parent.grab().toImage();
    EXPECT_EQ(image.pixelColor(100, 30).rgb() & 0xFFFFFF, 0xFFFFFFu);
}
