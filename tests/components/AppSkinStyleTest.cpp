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

    QPushButton plain(QStringLiteral("Edit table data"));
    plain.setStyle(&style);
    plain.resize(160, 40);
    // The push button's default look: white at the top, grey below, framed.
    const QImage image = plain.grab().toImage();
    EXPECT_EQ(image.pixelColor(80, 36).rgb() & 0xFFFFFF, AppSkin::Colors::componentBg);
    EXPECT_EQ(image.pixelColor(0, 20).rgb() & 0xFFFFFF, AppSkin::Colors::componentBorder);
}
