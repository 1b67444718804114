/*
 * Checks where the comments panel is placed and how its identity form and new-thread form accept
 * or refuse input. The placement test calls a static function with plain numbers; the others fill
 * the fields and call submit, then look at signals, labels and stored data. An accepted identity
 * ends up in the shared CommentsToolBar instance, which is also where the thread test sets the
 * address that its stored message must carry.
 */
#include "ui/PreviewFixture.h"

#include "ui/comments/CommentForms.h"
#include "ui/comments/CommentsPanel.h"

#include "base/Constants.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

using CommentForms = PreviewFixture;

TEST(CommentsPanelPlace, PushesThePanelInsideThePreviewArea)
{
    const QRect area(0, 42, 1000, 600); // bottom edge 641
    const QSize size(300, 300);
    // With a margin of 5, the largest x is 0 + 1000 - 300 - 5 = 695 and the largest y is 42 + 600
    // - 300 - 5 = 337. The smallest are 0 + 5 = 5 and 42 + 5 = 47. A point within these limits
    // stays as it is.
    const std::pair<QPoint, QPoint> cases[] = {
        {{100, 100}, {100, 100}},
        {{900, 500}, {695, 337}}, // near the right and bottom edges: 5 inside them
        {{100, 10}, {100, 47}}, // above the top bar: just below it
        {{-20, 100}, {5, 100}},
    };
    for (const auto& [wanted, placed] : cases)
        EXPECT_EQ(CommentsPanel::placeInside(wanted, size, area, 5), placed);
    // The area is narrower than the panel: the left limit would give 5, the right one 200 - 300 -
    // 5 = -105. The right limit must be applied last for this result.
    EXPECT_EQ(CommentsPanel::placeInside({-20, 100}, size, QRect(0, 42, 200, 600), 5).x(), -105)
        << "outside on both sides, the right edge wins";
}

TEST_F(CommentForms, IdentityFormNamesWhatIsMissingAndTakesAValidIdentity)
{
    CommentsLogin form;
    QSignalSpy updated(&form, &CommentsLogin::commentsUserNameUpdated);
    // The checks run in order, name, address, then the address's form, and the first failure
    // decides the message. Only the start of the text is compared, so more may follow the line
    // break.
    const struct {
        const char16_t* name;
        const char16_t* mail;
        const char16_t* error;
    } cases[] = {
        {u"", u"", u"Please enter a user name"},
        {u"Ada", u"", u"Please enter an E-mail ID"},
        {u"Ada", u"not an address", u"Invalid E-Mail ID\n"},
    };
    for (const auto& c : cases) {
        form.userNameField()->setPlainText(QString::fromUtf16(c.name));
        form.emailField()->setPlainText(QString::fromUtf16(c.mail));
        form.submit();
        EXPECT_TRUE(form.errorLabel()->text().startsWith(QString::fromUtf16(c.error)));
        EXPECT_EQ(form.emailField()->toPlainText(), QString::fromUtf16(c.mail)) << "the typed texts stay";
    }
    EXPECT_EQ(updated.count(), 0);
    // The name is still "Ada" from the last refused case, so correcting the address is enough.
    form.emailField()->setPlainText(u"ada@example.com"_qs);
    form.submit();
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(CommentsToolBar::instance().userMailID(), u"ada@example.com");
    EXPECT_EQ(CommentsToolBar::instance().userName(), u"Ada");
    EXPECT_TRUE(form.userNameField()->toPlainText().isEmpty());
}

TEST_F(CommentForms, IdentityFormFillsTheSquarePanelWithItsButtonsAtTheFoot)
{
    // At scale 2 the form's own buttons keep their plain widths while everything else doubles.
    ManageModel::instance().appScaleFactor = 2;
    CommentsPanel panel;
    panel.setType(u"new"_qs);
    panel.resize(600, 600);
    panel.show();
    CommentsLogin* form = panel.loginForm();
    ASSERT_TRUE(form);
    const auto* submit = form->findChild<QPushButton*>(u"btnLoginSubmit"_qs);
    const auto* cancel = form->findChild<QPushButton*>(u"btnLoginCancel"_qs);
    ASSERT_TRUE(submit && cancel);
    EXPECT_EQ(submit->width(), 65);
    EXPECT_EQ(cancel->width(), 50);
    // QRect::bottom() is y + height - 1, so one is added to get the edge: a widget at y 10 with
    // height 20 gives 29 + 1 = 30.
    const auto below = [](const QWidget* widget) { return widget->geometry().bottom() + 1; };
    EXPECT_EQ(below(form), panel.height());
    EXPECT_EQ(below(submit), form->height() - Constants::INT_PAD_5);
    EXPECT_EQ(cancel->geometry().right(), form->emailField()->geometry().right());

    form->userNameField()->setPlainText(u"Ada"_qs);
    form->emailField()->setPlainText(u"not an address"_qs);
    form->submit();
    const QLabel* error = form->errorLabel();
    // The error label fills the space between the address field and the buttons, with a gap of
    // INT_PAD_10 at both ends.
    EXPECT_EQ(error->y(), below(form->emailField()) + Constants::INT_PAD_10);
    EXPECT_EQ(below(error), submit->y() - Constants::INT_PAD_10);
    EXPECT_EQ(panel.size(), QSize(600, 600)) << "the panel keeps its size whatever the form shows";

    form->emailField()->setPlainText(u"ada@example.com"_qs);
    form->submit();
    // An accepted identity makes the panel give up the form, so the pointers to it and its
    // children are not used from here on.
    EXPECT_FALSE(panel.loginForm());
    EXPECT_EQ(panel.size(), QSize(600, 600));
}

TEST_F(CommentForms, NewThreadFormStoresAFilledThreadAndClosesOnAnEmptyOne)
{
    CommentsToolBar::instance().setUserMailID(u"ada@example.com"_qs);
    NewComment form;
    // Index 1 is the screen whose threads are read back under "details".
    form.setScreenIndex(1);
    QSignalSpy closed(&form, &NewComment::close);
    XmlNode fresh = WFControlModel::makeFromTemplate(WFControlModel::strDefaultComment);
    form.setDataProvider(fresh);
    form.titleField()->setPlainText(u"Title only"_qs);
    // A title without a message counts as empty: the form asks to be closed and stores no thread.
    form.submit();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(screenThreads(u"details"_qs)) << "nothing is stored";

    // Only a truly empty message is refused; blanks are kept untrimmed. The same form object is
    // used again after its close signal.
    form.titleField()->setPlainText(u"  "_qs);
    form.messageField()->setPlainText(u"Blanks are text"_qs);
    form.submit();
    const XmlNode stored = screenThreads(u"details"_qs).firstElement();
    // The stored thread equals the node given to setDataProvider, which by now also carries the
    // title and message.
    ASSERT_EQ(stored, fresh);
    EXPECT_EQ(stored.attribute(u"title"), u"  ");
    const XmlNode first = stored.firstElement();
    EXPECT_EQ(first.attribute(u"text"), u"Blanks are text");
    // The thread and its first message share one time value.
    EXPECT_EQ(first.attribute(u"time"), stored.attribute(u"time"));
    EXPECT_EQ(first.attribute(u"userName"), u"ada@example.com");
    EXPECT_EQ(comments.shownMode, u"normal") << "the stored thread opens again";
    // Just the successful submit is recorded; the one that closed the form added nothing.
    EXPECT_EQ(recorded(), 1u);
}

} // namespace
