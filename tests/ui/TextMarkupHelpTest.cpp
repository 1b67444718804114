#include "base/Services.h"
#include "ui/dialogs/EditingDialogs.h"
#include "ui/dialogs/PopupWikiTextFormatHelp.h"
#include "ui/ShellStandIn.h"

#include <QLabel>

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

TEST(TextMarkupHelp, OpensAtItsSizeWithEveryRowAndBothNotesInside)
{
    Services services;
    ShellStandIn shell;
    EditingDialogs::showWikiTextHelp(shell);
    auto* dialog = dynamic_cast<PopupWikiTextFormatHelp*>(shell.popup.get());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(shell.popupSize, QSizeF(460, 316));
    dialog->resize(shell.popupSize.toSize());
    dialog->show();
    QList<const QWidget*> rows;
    for (const QWidget* row : dialog->markupRows())
        rows.append(row);
    for (const QWidget* row : dialog->resultRows())
        rows.append(row);
    for (const QWidget* row : rows) {
        const QWidget* list = row->parentWidget();
        EXPECT_LE(row->geometry().bottom(), list->height() - 1) << "every row shows without scrolling";
        EXPECT_LE(list->geometry().bottom(), dialog->height() - 1);
    }
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        EXPECT_LE(needed, label->height()) << label->text().toStdString();
        EXPECT_LE(label->geometry().bottom(), dialog->height() - 1) << label->text().toStdString();
    }
}
