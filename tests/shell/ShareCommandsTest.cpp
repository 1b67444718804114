/*
 * Checks how sharing is wired into the started application. Signals from ValidateLogin have to
 * clear the contact list kept in ManageModel, and the share command of the document list has to
 * choose between the share screen and the share options dialog. The signals are emitted and the
 * command is called directly, so no server takes part.
 */
#include "base/ManageModel.h"
#include "base/XmlIO.h"
#include "IsolatedHome.h"
#include "model/WFControlModel.h"
#include "shell/CreateLayout.h"
#include "shell/PlandraAndroid.h"
#include "storage/DocPermissionEnforcer.h"
#include "storage/ValidateLogin.h"
#include "ui/browser/DocListCommands.h"
#include "ui/share/DocShareView.h"
#include "ui/share/ShareOptions.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class ShareCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.start();
        ASSERT_TRUE(QTest::qWaitFor([] { return CreateLayout::instance().hasStarted(); }));
    }

    static CreateLayout& layout() { return CreateLayout::instance(); }

    IsolatedHome home;
    PlandraAndroid app;
};

} // namespace

TEST_F(ShareCommands, ForgetsTheContactListWhenTheAccountSignsOutOrAnotherSignsIn)
{
    ManageModel& model = ManageModel::instance();
    const XmlNode contacts = parseXml(QStringLiteral("<contact-list><contact>a@x.org</contact></contact-list>")).root;
    // The contacts are optional, and an absent value differs from an empty list. Setting them
    // before each signal ensures that the signal is what removes them.
    model.xmlContacts = QList<XmlNode>{contacts};
    Q_EMIT ValidateLogin::instance().logoutSuccess();
    EXPECT_FALSE(model.xmlContacts.has_value());

    model.xmlContacts = QList<XmlNode>{contacts};
    Q_EMIT ValidateLogin::instance().loginSuccess(QStringLiteral("b@x.org"), QStringLiteral("7"));
    EXPECT_FALSE(model.xmlContacts.has_value());
}

TEST_F(ShareCommands, TheListSharesOwnDocumentsOnTheShareScreenAndOthersThroughTheShareOptions)
{
    DocListCommands& commands = DocListCommands::instance();
    // The command is a callable that start-up has to fill in, so it is checked before it is
    // called.
    ASSERT_TRUE(commands.share);
    // The last argument tells whether the document is the user's own. With false, the options
    // dialog opens and no share screen is made.
    commands.share(QStringLiteral("D1"), QStringLiteral("Shop"), false);
    EXPECT_NE(qobject_cast<PopupShareOptions*>(layout().dialogs().popup()), nullptr);
    EXPECT_EQ(layout().screens().screen(ScreenKind::Share), nullptr);

    // The dialog is closed first, so that the second call starts without a popup.
    layout().closePopup();
    commands.share(QStringLiteral("D1"), QStringLiteral("Shop"), true);
    auto* view = qobject_cast<DocShareView*>(layout().screens().screen(ScreenKind::Share));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->docId(), u"D1");
    EXPECT_EQ(view->docName(), u"Shop");
    EXPECT_EQ(layout().screens().top(), view);
}
