/*
 * Turns a table of standard keys into window shtortcuts on the workspace. installEditorKeys makes
 * one shortcut for each row, and at each key press the shortcut checks the guards and then runs
 * the row's function. All rows but one go through a button, so a button that is disabled or hidden
 * switches its key off too; select all calls the Editor itself.
 */
#include "shell/EditorKeys.h"

#include "components/AppSkinButton.h"
#include "editor/Editor.h"
#include "model/WFControlModel.h"
#include "shell/CreateLayout.h"
#include "ui/props/PropertiesToolBar.h"
#include "ui/workspace/MainMenu.h"
#include "ui/workspace/NormalView.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QTextEdit>

namespace {

/// Whether the keys belong to text being typed: a field of a panel or dialog, or a control's text on the canvas.
bool typingText()
{
    // Without a focused widget all the casts give null, and the canvas's own text editing decides.
    QWidget* focused = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused) || qobject_cast<QPlainTextEdit*>(focused)
        || qobject_cast<QAbstractSpinBox*>(focused))
        return true;
    if (const auto* box = qobject_cast<QComboBox*>(focused); box && box->isEditable())
        return true;
    return Editor::instance().isTextEditInProgress();
}

/// Taps the button, when a finger could.
void press(AppSkinButton* button)
{
    // Null is an expected value here: toolbarButton returns it while the toolbar is absent or
    // hidden.
    if (button && button->isEnabled() && button->isVisible())
        button->click();
}

/// The edit toolbar's button, while the workspace shows the toolbar.
AppSkinButton* toolbarButton(const NormalView& workspace, PropertiesToolBar::Button which)
{
    PropertiesToolBar* bar = PropertiesToolBar::instance();
    return bar && workspace.isPropToolbarVisible() ? bar->button(which) : nullptr;
}

struct EditorKey {
    QKeySequence::StandardKey key;
    // A plain function pointer accepts only lambdas without captures, so the workspace comes in as
    // an argument when the key is pressed.
    void (*run)(NormalView& workspace);
};

constexpr EditorKey kEditorKeys[] = {
    {.key = QKeySequence::Undo, .run = [](NormalView& workspace) { press(workspace.mainMenu()->btnUndo); }},
    {.key = QKeySequence::Redo, .run = [](NormalView& workspace) { press(workspace.mainMenu()->btnRedo); }},
    {.key = QKeySequence::Cut,
        .run = [](NormalView& workspace) { press(toolbarButton(workspace, PropertiesToolBar::Button::Cut)); }},
    {.key = QKeySequence::Copy,
        .run = [](NormalView& workspace) { press(toolbarButton(workspace, PropertiesToolBar::Button::Copy)); }},
    {.key = QKeySequence::Paste,
        .run = [](NormalView& workspace) { press(toolbarButton(workspace, PropertiesToolBar::Button::Paste)); }},
    {.key = QKeySequence::Delete,
        .run = [](NormalView& workspace) { press(toolbarButton(workspace, PropertiesToolBar::Button::Delete)); }},
    // The selection-mode menu's "Select all objects", which the toolbar opens.
    {.key = QKeySequence::SelectAll,
        .run =
            [](NormalView& workspace) {
                // No button is pressed here, so the toolbar's visibility has to be tested by hand.
                if (workspace.isPropToolbarVisible())
                    Editor::instance().selectAllControls();
            }},
};

} // namespace

void installEditorKeys(NormalView& workspace)
{
    // The shared object name marks a workspace that already has its keys. With two shortcuts for
    // the same key, Qt reports the press as ambiguous and does not emit activated.
    if (workspace.findChild<QShortcut*>(QStringLiteral("editorKeys"), Qt::FindDirectChildrenOnly))
        return;
    for (const EditorKey& each : kEditorKeys) {
        auto* shortcut = new QShortcut(each.key, &workspace);
        shortcut->setObjectName(QStringLiteral("editorKeys"));
        // The keys work wherever the focus is in the window, which is why the guards below are
        // needed.
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(
            shortcut, &QShortcut::activated, &workspace, [view = QPointer<NormalView>(&workspace), run = each.run] {
                // Tested at each press, since the front screen, the open document and the focus
                // change after installation. The null test must come first, as the view is used
                // after it.
                if (!view || CreateLayout::instance().screens().top() != view || !WFControlModel::instance().isDocOpen
                    || typingText())
                    return;
                run(*view);
            });
    }
}
