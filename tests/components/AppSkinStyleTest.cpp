#include "components/AppSkinStyle.h"
#include "base/Services.h"
#include "components/AppSkin.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(AppSkinStyle, PlainWidgetsDrawWithTheApplicationsLooks)
{
    Services services;
    AppSkinStyle style;
    QPushButton toggle(QStringLiteral("Lock"));
    toggle.setStyle(&style);
    toggle.setProperty("styleName", QStringLiteral("PropEditToggleButton"));
    toggle.setCheckable(true);
    toggle.setChecked(true);
    toggle.resize(60, 40);
    const QImage selected = toggle.grab().toImage();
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
    EXPECT_EQ(image.pixelColor(0, 20).rgb() & 0xFFFFFF, AppSkin::Colors::componentBorder);
}
