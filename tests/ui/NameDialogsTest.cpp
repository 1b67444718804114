/*
 * Types into the two name dialogs, presses their buttons and checks what they report. The name
 * editor answers through a callback, while the master dialog emits signals and looks up existing
 * ids in the control model. `Services` is created before any dialog in each test and so outlives
 * it.
 */
#include "base/Services.h"
#include "base/XmlIO.h"
#include "model/WFControlModel.h"
#include "ui/popups/NameField.h"
#include "ui/popups/PopupCreateMaster.h"
#include "ui/popups/PopupNameEditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Gives null when no button has that object name; the callers use the result unchecked.
QAbstractButton* button(QWidget& dialog, const char* name)
{
    return dialog.findChild<QAbstractButton*>(QLatin1String(name));
}

} // namespace

TEST(NameEditor, AnswersOnceWithTheTextUntrimmedOrNoneForCancel)
{
    Services services;
    const struct {
        const char* press;
        // Two spaces are a valid answer and must arrive as typed, while `nullopt` stands for
        // cancelling, so the two stay distinct.
        std::optional<QString> answer;
    } cases[] = {{"btnDone", QStringLiteral("  ")}, {"btnCancel", std::nullopt}};
    for (const auto& [press, answer] : cases) {
        PopupNameEditor editor;
        QList<std::optional<QString>> answers;
        editor.setData(QStringLiteral("Rename"), {}, {}, true,
            [&answers](const std::optional<QString>& text) { answers.append(text); });
        QSignalSpy closed(&editor, &PopupDialog::closed);
        QTest::keyClicks(editor.field(), QStringLiteral("  "));
        button(editor, press)->click();
        // The second click reaches a dialog that has already answered; it must neither call back
        // nor close again.
        button(editor, press)->click();
        ASSERT_EQ(answers.size(), 1) << press;
        EXPECT_EQ(answers.first(), answer) << press;
        EXPECT_EQ(closed.size(), 1) << press;
    }
}

TEST(NameEditor, TypedCharactersOutsideTheNameSetAreRefused)
{
    Services services;
    PopupNameEditor editor;
    QTest::keyClicks(editor.field(), QStringLiteral("Shop-front"));
    // The accented letter is sent as a key event that carries its own text, since `keyClicks` is
    // meant for plain ASCII characters.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("é"));
    QApplication::sendEvent(editor.field(), &accented);
    QTest::keyClicks(editor.field(), QStringLiteral(" _1.") + QString(60, 'x'));
    // "Shop-front" loses its hyphen and leaves 9 characters, and " _1." loses its dot and adds 3.
    // Of the 60 x's only 38 then fit, which makes 50 in all.
    EXPECT_EQ(editor.field()->text(), QStringLiteral("Shopfront _1") + QString(38, 'x'));
}

TEST(CreateMaster, RefusesAnEmptyNameAndAnExistingMasterIdButNotItsDisplayName)
{
    Services services;
    // Id and display name differ here, so typing "Header" meets the id and is refused, while
    // "Footer" meets only the display name and passes.
    WFControlModel::instance().xmlMasterComponents
        = parseXml(QByteArrayLiteral("<masterComponents><control id=\"Header\"><notes name=\"Footer\"/></control>"
                                     "</masterComponents>"))
              .root;
    const struct {
        QString typed;
        QString alert;
        bool created;
    } cases[] = {
        {QString(), QStringLiteral("emptymastername"), false},
        {QStringLiteral("Header"), QStringLiteral("duplicatmastername"), false},
        {QStringLiteral("Footer"), QString(), true},
    };
    for (const auto& [typed, alert, created] : cases) {
        PopupCreateMaster dialog;
        QSignalSpy alerts(&dialog, &PopupDialog::userAlert);
        QSignalSpy creates(&dialog, &PopupCreateMaster::createMaster);
        QSignalSpy closed(&dialog, &PopupDialog::closed);
        QTest::keyClicks(dialog.field(), typed);
        button(dialog, "btnCreate")->click();
        EXPECT_EQ(creates.size(), created ? 1 : 0) << typed.toStdString();
        // A refusal leaves the dialog open, so the user can correct the name.
        EXPECT_EQ(closed.size(), created ? 1 : 0) << typed.toStdString();
        if (created) {
            EXPECT_EQ(creates.at(0).at(0).toString(), typed);
        } else {
            // Stops here if no alert came, because the next line reads the first one.
            ASSERT_EQ(alerts.size(), 1) << typed.toStdString();
            EXPECT_EQ(alerts.at(0).at(0).toString(), alert);
        }
    }
}
