/*
 * Checks how the title drop-down opens, closes and reports a choice, using real taps on a stage.
 * Every tap is followed by a run of the event loop, because closing is posted and isOpen() would
 * otherwise still give the old state.
 */
#include "ui/browser/DoclistDropDown.h"
#include "components/StageFixture.h"

#include <QAbstractButton>
#include <QSignalSpy>

struct TitleDropDown : StageFixture {
    void SetUp() override
    {
        // The base fixture goes first: it provides the window the drop-down is built on.
        StageFixture::SetUp();
        dropDown = new DoclistDropDown(window.get());
        dropDown->setTitle(QStringLiteral("Sort"));
        dropDown->setDataProvider({{.name = QStringLiteral("By name")}, {.name = QStringLiteral("By date")}});
        dropDown->setGeometry(300, 10, 90, 60);
        dropDown->show();
    }

    /// Taps, then lets the posted close run.
    void tap(QWidget* widget)
    {
        tapOn(widget);
        QCoreApplication::processEvents();
    }

    DoclistDropDown* dropDown = nullptr;
};

TEST_F(TitleDropDown, TheTitleTogglesTheListAndAPressElsewhereClosesIt)
{
    QSignalSpy chosen(dropDown, &DoclistDropDown::selectionChange);
    tap(dropDown);
    ASSERT_TRUE(dropDown->isOpen());
    // If this press counted both as one outside the list and as a toggle, the list would close and
    // open again.
    tap(dropDown);
    EXPECT_FALSE(dropDown->isOpen()) << "the second tap on the title closes the list";
    tap(dropDown);
    tap(below);
    EXPECT_FALSE(dropDown->isOpen());
    EXPECT_EQ(chosen.size(), 0);
}

TEST_F(TitleDropDown, ChoosingARowClosesTheListAndNamesTheRow)
{
    QSignalSpy chosen(dropDown, &DoclistDropDown::selectionChange);
    tap(dropDown);
    QAbstractButton* byDate = nullptr;
    // The open rows live in the stage's layer, not under the drop-down, so they are searched for
    // there.
    for (auto* row : layer->findChildren<QAbstractButton*>(QStringLiteral("dropDownRow"))) {
        if (row->text() == QLatin1String("By date"))
            byDate = row;
    }
    ASSERT_TRUE(byDate);
    tap(byDate);
    EXPECT_FALSE(dropDown->isOpen());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), QStringLiteral("By date"));
}
