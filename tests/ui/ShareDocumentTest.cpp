/*
 * Puts the share panel in a real window and checks how it takes input: a touch drag over the
 * contact tiles must scroll them without selecting any, and repeated clicks on the add button must
 * leave a single add-contacts panel below it. Contacts and scale factor go into the shared model
 * before the panel is made.
 */
#include "ui/share/ShareDocument.h"
#include "base/ManageModel.h"
#include "base/Services.h"
#include "base/XmlIO.h"
#include "ui/share/ShareContacts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QPointingDevice>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

QAbstractScrollArea* areaHolding(ShareDocument& panel, const QString& contentName)
{
    for (auto* area : panel.findChildren<QAbstractScrollArea*>()) {
        if (area->findChild<QWidget*>(contentName))
            return area;
    }
    return nullptr;
}

} // namespace

TEST(ShareDocument, AFingerDraggedAcrossTheContactTilesScrollsThemAndPicksNone)
{
    Services services;
    ManageModel& model = ManageModel::instance();
    model.appScaleFactor = 1;
    QString contacts = QStringLiteral("<contacts>");
    // Enough contacts to make the row far wider than the window: the drag covers 200 pixels, and a
    // shorter scroll range would cut it off. The 122 tiles are these 120 and two pseudo-users.
    for (int i = 0; i < 120; ++i)
        contacts += QStringLiteral("<contact>person%1@example.org</contact>").arg(i);
    model.xmlContacts = QList<XmlNode>{parseXml(contacts + QStringLiteral("</contacts>")).root};

    QWidget window;
    window.resize(1000, 700);
    auto* panel = new ShareDocument(&window);
    panel->setGeometry(window.rect());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    panel->updateContacts();
    ASSERT_EQ(panel->tiles().size(), 122);
    QAbstractScrollArea* tiles = areaHolding(*panel, QStringLiteral("contactTiles"));
    ASSERT_NE(tiles, nullptr);
    ASSERT_GT(tiles->horizontalScrollBar()->maximum(), 200);

    static QPointingDevice* screen = QTest::createTouchDevice();
    QWindow* handle = window.windowHandle();
    const QPoint start = tiles->mapTo(&window, tiles->rect().center());
    // Each touchEvent statement sends its event when the temporary sequence is destroyed, so
    // press, moves and release arrive one by one.
    QTest::touchEvent(handle, screen).press(0, start, handle);
    for (int x = 10; x <= 200; x += 10)
        QTest::touchEvent(handle, screen).move(0, start - QPoint(x, 0), handle);
    // Read before the release, so movement after the finger lifts cannot count. The bound of 180
    // allows 20 pixels before scrolling sets in.
    const int scrolled = tiles->horizontalScrollBar()->value();
    QTest::touchEvent(handle, screen).release(0, start - QPoint(200, 0), handle);

    EXPECT_GE(scrolled, 180);
    for (ShareContactItem* tile : panel->tiles())
        EXPECT_FALSE(tile->selected()) << tile->contactMailID().toStdString();
}

TEST(ShareDocument, AddOpensOneAddContactsPanelOfItsOwnWidthUnderTheButton)
{
    Services services;
    ManageModel::instance().xmlContacts = QList<XmlNode>{parseXml(QStringLiteral("<contacts/>")).root};
    for (int scale : {1, 2}) {
        ManageModel::instance().appScaleFactor = scale;
        QWidget window;
        window.resize(1000 * scale, 700 * scale);
        auto* panel = new ShareDocument(&window);
        panel->setGeometry(window.rect());
        window.show();
        auto* add = panel->findChild<QAbstractButton*>(QStringLiteral("btnAddContact"));
        ASSERT_NE(add, nullptr);
        add->click();
        add->click();
        const QList<AddContacts*> opened = panel->findChildren<AddContacts*>();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.first()->width(), 200 * scale);
        EXPECT_EQ(opened.first()->x(), add->x());
        // bottom() is the last row inside the button, hence the 1. With a bottom of 39 at scale 2,
        // the panel starts at 39 + 1 + 10 = 50.
        EXPECT_EQ(opened.first()->y(), add->geometry().bottom() + 1 + 5 * scale);
    }
}
