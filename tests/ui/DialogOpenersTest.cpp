/*
 * Checks that the dialog openers put the right popup into the shell, replace one already open, and
 * open nothing when given nothing to work on.
 */
#include "base/Services.h"
#include "components/CustomDropDown.h"
#include "ui/dialogs/EditingDialogs.h"
#include "ui/dialogs/PopupIcons.h"
#include "ui/dialogs/PopupWikiTextFormatHelp.h"
#include "ui/ShellStandIn.h"

#include <gtest/gtest.h>

TEST(DialogOpeners, OpenNothingWithoutSomethingToWorkOn)
{
    Services services;
    ShellStandIn shell;
    EditingDialogs::showIconPopup(shell, nullptr);
    EditingDialogs::showRevisions(shell, {});
    EditingDialogs::menu_ImageCrop(shell);
    EXPECT_FALSE(shell.isPopupOpen());

    // The same shell does take a popup, so the check above does not pass merely because nothing
    // can open.
    EditingDialogs::showWikiTextHelp(shell);
    EXPECT_TRUE(dynamic_cast<PopupWikiTextFormatHelp*>(shell.popup.get()));
}

TEST(DialogOpeners, TheListRowsIconLibraryReplacesTheOpenDialogAndOffersNoSize)
{
    Services services;
    ShellStandIn shell;
    // Opened first so that the icon library has a dialog to replace.
    EditingDialogs::showWikiTextHelp(shell);
    QStringList chosen;
    EditingDialogs::showPrePostIconPopup(shell, [&chosen](const QString& id) { chosen.append(id); });
    auto* icons = dynamic_cast<PopupIcons*>(shell.popup.get());
    ASSERT_TRUE(icons);
    EXPECT_FALSE(icons->isSizeRequired());
    // Stands in for a pick by the user; the id has to reach the callback unchanged.
    Q_EMIT icons->iconChosen(QStringLiteral("HomeIcon"));
    EXPECT_EQ(chosen, QStringList{"HomeIcon"});
}
