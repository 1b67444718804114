/*
 * Checks the alert box: which buttons it shows and where, how it grows with its message, and how
 * it answers. CustomAlert::show() puts a box on the layer and returns it; pressing a button takes
 * the box away first and then calls the callback with that button's flag. Boxes can be stacked,
 * and the one on top is answered first. StageFixture supplies the window, the layer and the button
 * below.
 */
#include "components/CustomAlert.h"

#include "components/CustomPanelButton.h"

#include "StageFixture.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

using CustomAlertTest = StageFixture;

// Both lists run in button order, so an index names the same button in each.
struct Row {
    QStringList labels;
    QList<int> xs;
};

Row rowOf(const CustomAlert* box)
{
    Row row;
    for (const CustomPanelButton* button : box->buttons()) {
        row.labels.append(button->label());
        row.xs.append(button->x());
    }
    return row;
}

// The order of the flags in the expression has no effect, since they are combined with a bitwise
// or. Neighbours start 75 apart, as in 37, 112 and 187. With 0 or 16 the box falls back to Ok, so
// it does not come up without a button.
TEST_F(CustomAlertTest, ShowsTheChosenButtonsInOrderWhereTheirNominalRowStarts)
{
    const struct {
        int flags;
        QStringList labels;
        QList<int> xs;
    } cases[] = {
        {CustomAlert::YES | CustomAlert::NO | CustomAlert::CANCEL, {"Yes", "No", "Cancel"}, {37, 112, 187}},
        {CustomAlert::OK, {"Ok"}, {122}},
        {CustomAlert::OK | CustomAlert::CANCEL, {"Ok", "Cancel"}, {75, 150}},
        {CustomAlert::CANCEL | CustomAlert::NO | CustomAlert::YES | CustomAlert::OK, {"Ok", "Yes", "No", "Cancel"},
            {10, 85, 160, 235}},
        {0, {"Ok"}, {122}},
        {16, {"Ok"}, {122}},
    };
    for (const auto& c : cases) {
        CustomAlert* box = CustomAlert::show(QStringLiteral("Save changes?"), QStringLiteral("Save"), c.flags);
        const Row row = rowOf(box);
        EXPECT_EQ(row.labels, c.labels) << c.flags;
        EXPECT_EQ(row.xs, c.xs) << c.flags;
        EXPECT_EQ(box->width(), 300);
        // Removes the box, so the next case does not stack on top of it.
        CustomAlert::removeAlert();
    }
}

TEST_F(CustomAlertTest, GrowsToHoldItsMessageAndStaysCentred)
{
    CustomAlert* box = CustomAlert::show(QStringLiteral("One line"), QStringLiteral("Title"));
    const int oneLine = box->height();
    EXPECT_GT(oneLine, 90);
    // QRect::bottom() is the last row inside, one less than top plus height, hence the + 1. The
    // other 12 are the margin under the buttons.
    EXPECT_EQ(box->buttons().first()->geometry().bottom() + 1 + 12, oneLine);
    EXPECT_EQ(box->geometry().center(), layer->rect().center());

    // Splitting on an empty separator isolates each letter, so the joined text has spaces at which
    // it can wrap.
    CustomAlert* tall = CustomAlert::show(QString(40, u'w').split(QString()).join(u' '), QStringLiteral("Title"));
    EXPECT_GT(tall->height(), oneLine);
    EXPECT_EQ(tall->width(), 300);
    // One unit of slack covers the rounding when box and layer differ in whether their height is
    // even.
    EXPECT_LE(std::abs(tall->geometry().center().y() - layer->rect().center().y()), 1);
}

TEST_F(CustomAlertTest, AnswersWithTheFlagAfterItIsGoneAndBlocksInputUntilThen)
{
    QSignalSpy belowClicks(below, &QPushButton::clicked);
    QList<int> answers;
    // Declared ahead of the call, because the callback reads it by reference.
    CustomAlert* older = nullptr;
    older = CustomAlert::show(QStringLiteral("First"), {}, CustomAlert::OK, nullptr, [&](int detail) {
        EXPECT_FALSE(layer->holds(older));
        answers.append(detail);
    });
    QPointer<CustomAlert> newer;
    bool newerGoneWhenAnswered = false;
    newer
        = CustomAlert::show(QStringLiteral("Second"), {}, CustomAlert::YES | CustomAlert::NO, nullptr, [&](int detail) {
              // The answer arrives when the box has left the layer and is hidden but not yet
              // deleted, so the pointer still works here.
              newerGoneWhenAnswered = !layer->holds(newer) && newer->isHidden();
              answers.append(detail);
          });
    EXPECT_EQ(layer->topModal(), newer);

    tapOn(below);
    EXPECT_EQ(belowClicks.count(), 0);

    tapOn(newer->buttons().at(1));
    EXPECT_EQ(answers, QList<int>{CustomAlert::NO});
    EXPECT_TRUE(newerGoneWhenAnswered);
    // Answering the newer box leaves the older one in place, and it keeps blocking input until it
    // is answered too.
    EXPECT_EQ(layer->topModal(), older);

    tapOn(older->buttons().at(0));
    EXPECT_EQ(answers, (QList<int>{CustomAlert::NO, CustomAlert::OK}));
    tapOn(below);
    EXPECT_EQ(belowClicks.count(), 1);
}

TEST_F(CustomAlertTest, RemovingTheBoxSendsNoAnswer)
{
    bool answered = false;
    CustomAlert::show(QStringLiteral("Gone"), {}, CustomAlert::OK, nullptr, [&](int) { answered = true; });
    CustomAlert::removeAlert();
    EXPECT_EQ(layer->topModal(), nullptr);
    EXPECT_FALSE(answered);
}

} // namespace

namespace {

TEST_F(CustomAlertTest, GivesTheKeyboardFocusBackWhenAnswered)
{
    window->activateWindow();
    // A widget has keyboard focus only in the active window, so the focus checks depend on this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* field = new QLineEdit(window.get());
    field->setGeometry(200, 10, 100, 25);
    field->show();
    field->setFocus();

    CustomAlert* box = CustomAlert::show(QStringLiteral("Delete the screen?"), {}, CustomAlert::YES | CustomAlert::NO);
    EXPECT_FALSE(field->hasFocus());
    // The keys are sent straight to the field, so losing the focus would not stop them; the open
    // box has to.
    QTest::keyClicks(field, QStringLiteral("typed below"));
    EXPECT_EQ(field->text(), QString());

    tapOn(box->buttons().first());
    EXPECT_TRUE(field->hasFocus());
}

} // namespace
