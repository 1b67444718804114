#include "base/Services.h"
#include "ui/dialogs/PopupWikiTextFormatHelp.h"

#include <QAbstractButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(TextMarkupHelp, ShowsEachMarkupBesideItsResultAndOnlyDoneLeaves)
{
    Services services;
    PopupWikiTextFormatHelp dialog;
    const QStringList shown = {"link", "bold", "disabled", "underline", "color", "size"};
    ASSERT_EQ(dialog.markupRows().size(), shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(dialog.markupRows().at(i)->label(), PopupWikiTextFormatHelp::kMarkups.at(i));
        EXPECT_EQ(dialog.resultRows().at(i)->shownText(), shown.at(i));
    }
    // The markup can be selected and copied, not changed.
    QLineEdit* markup = dialog.markupRows().at(4)->textInput();
    EXPECT_TRUE(markup->isReadOnly());
    markup->setSelection(1, 5);
    EXPECT_EQ(markup->selectedText(), "color");

    const QList<QAbstractButton*> buttons = dialog.findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 1);
    QSignalSpy closed(&dialog, &PopupDialog::closed);
    buttons.first()->click();
    EXPECT_EQ(closed.size(), 1);
}
