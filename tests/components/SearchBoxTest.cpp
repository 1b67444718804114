/*
 * Checks how SearchBox swaps its default text in and out and when it emits searchContacts, using
 * focus changes, keystrokes and a tap on its icon. A second line edit on StageFixture's window
 * gives the focus somewhere to go.
 */
#include "components/SearchBox.h"

#include "components/PropertyIcon.h"

#include "StageFixture.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

struct SearchBoxTest : StageFixture {
    void SetUp() override
    {
        // Must come first, as it creates the window that both fields are placed in.
        StageFixture::SetUp();
        box = new SearchBox(window.get());
        box->setGeometry(200, 10, 200, 25);
        box->setDefaultText(QStringLiteral("Search Contacts"));
        elsewhere = new QLineEdit(window.get());
        elsewhere->setGeometry(200, 100, 100, 25);
        box->show();
        elsewhere->show();
        window->activateWindow();
        // Keyboard focus takes effect only in an active window, and all the enter and leave steps
        // rely on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void enterField() { box->field()->setFocus(); }
    void leaveField() { elsewhere->setFocus(); }

    SearchBox* box = nullptr;
    QLineEdit* elsewhere = nullptr;
};

TEST_F(SearchBoxTest, DefaultTextComesAndGoesWithTheFocusWithoutSearching)
{
    QSignalSpy searches(box, &SearchBox::searchContacts);
    // The default text is the field's real text, not a QLineEdit placeholder, so putting it in or
    // taking it out must not pass for an edit.
    EXPECT_EQ(box->field()->text(), QStringLiteral("Search Contacts"));
    enterField();
    EXPECT_EQ(box->field()->text(), QString());
    leaveField();
    EXPECT_EQ(box->field()->text(), QStringLiteral("Search Contacts"));
    EXPECT_EQ(searches.count(), 0);
}

TEST_F(SearchBoxTest, SearchesOnEnterOnceAndAgainWhenTheTextIsErased)
{
    QSignalSpy searches(box, &SearchBox::searchContacts);
    enterField();
    QTest::keyClicks(box->field(), QStringLiteral("bob"));
    QTest::keyClick(box->field(), Qt::Key_Return);
    // Leaving after Return must not search for the same text again.
    leaveField();
    ASSERT_EQ(searches.count(), 1);
    EXPECT_EQ(box->searchText(), QStringLiteral("bob"));

    enterField();
    box->field()->selectAll();
    QTest::keyClick(box->field(), Qt::Key_Backspace);
    // No Return this time: leaving with the text erased is what searches. The field shows the
    // default text again while searchText() stays empty.
    leaveField();
    EXPECT_EQ(searches.count(), 2);
    EXPECT_EQ(box->searchText(), QString());
    EXPECT_EQ(box->field()->text(), QStringLiteral("Search Contacts"));
}

TEST_F(SearchBoxTest, TappingTheIconSearchesEvenForTheDefaultText)
{
    QSignalSpy searches(box, &SearchBox::searchContacts);
    auto* icon = box->findChild<CustomIcon*>();
    ASSERT_NE(icon, nullptr);
    // tapOn() presses the centre, so an icon without width could not be hit.
    EXPECT_GT(icon->width(), 0);
    tapOn(icon);
    ASSERT_EQ(searches.count(), 1);
    EXPECT_EQ(box->searchText(), QStringLiteral("Search Contacts"));
}

} // namespace
