/*
 * Runs an in-place edit of a label from opening to commit. Opening places a hidden input over the
 * label and starts a timer; the timer swaps the input for the label, and closing swaps them back
 * and reports a changed text as an event. An opened editor stays a child of its control and serves
 * later edits, while the text input is made anew after each close. A shared count tells how many
 * editors are between opening and showing.
 */
#include "skinning/wiki/LabelEditor.h"

#include "base/Numbers.h"
#include "base/Services.h"
#include "base/UIEvent.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/CustomLabel.h"
#include "toolkit/UITextInput.h"

#include <algorithm>

namespace {

const QString kEditorStyleName = QStringLiteral("componentEditor");

/// How many editors have opened and wait to show.
struct WaitingEditors {
    int count = 0;
};

// Null when no services exist, so callers must check before they touch the count.
WaitingEditors* waitingEditors()
{
    return Services::exists() ? &Services::current().get<WaitingEditors>() : nullptr;
}

void sayTextEdit(UIComponent* control, bool editing)
{
    if (control)
        control->dispatchEvent(UIEvent(WFControlEventConstants::EVENT_TEXT_EDIT, true, false, editing));
}

// A colour that parses as negative becomes black, and bits above the lower 24 are dropped. The
// digits are not padded: 0x0000FF gives "0xff".
QString colorText(const CustomLabel* label)
{
    const qint64 rgb = Numbers::parseColor(label->styleText(u"color"_qs));
    return u"0x"_qs + QString::number(rgb < 0 ? 0 : rgb & 0xFFFFFF, 16);
}

} // namespace

QVariantMap LabelUpdate::toData() const
{
    return {
        {u"property"_qs, property},
        {u"text"_qs, text},
        {u"numRowIndex"_qs, numRowIndex},
        {u"numColumnIndex"_qs, numColumnIndex},
        {u"strColumnName"_qs, strColumnName},
    };
}

std::optional<LabelUpdate> LabelUpdate::fromEvent(const UIEvent& event)
{
    if (event.type != WFControlEventConstants::EVENT_LABEL_UPDATED)
        return std::nullopt;
    const QVariantMap data = event.data().toMap();
    // A missing row or column reads as -1, not as 0, which would look like a real index.
    return LabelUpdate{
        .property = data.value(u"property"_qs).toString(),
        .text = data.value(u"text"_qs).toString(),
        .numRowIndex = data.value(u"numRowIndex"_qs, -1).toInt(),
        .numColumnIndex = data.value(u"numColumnIndex"_qs, -1).toInt(),
        .strColumnName = data.value(u"strColumnName"_qs).toString(),
    };
}

LabelEditor::LabelEditor(UIComponent* control)
    : QObject(control)
    , host(control)
{
    showTimer.setSingleShot(true);
    showTimer.setInterval(kShowDelayMs);
    connect(&showTimer, &QTimer::timeout, this, &LabelEditor::show);
}

LabelEditor::~LabelEditor()
{
    // An editor destroyed before its timer fires must still take itself out of the shared count.
    setWaiting(false);
}

bool LabelEditor::anyWaiting()
{
    const WaitingEditors* waiting = waitingEditors();
    return waiting && waiting->count > 0;
}

void LabelEditor::setWaiting(bool on)
{
    // The flag lets each editor count at most once: opening twice before the input shows adds 1,
    // and showing then subtracts 1.
    if (on == boolWaiting)
        return;
    boolWaiting = on;
    if (WaitingEditors* waiting = waitingEditors())
        waiting->count += on ? 1 : -1;
}

LabelEditor* LabelEditor::of(const UIComponent* control)
{
    // The constructor makes the control the QObject parent, which is what lets this search find
    // the editor without a separate registry.
    return control ? control->findChild<LabelEditor*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void LabelEditor::open(const LabelEditorHook::Request& request)
{
    if (!request.control || !request.label)
        return;
    sayTextEdit(request.control, true);
    LabelEditor* editor = of(request.control);
    if (!editor)
        editor = new LabelEditor(request.control);
    editor->assign(request);
}

void LabelEditor::close(UIComponent* control)
{
    if (!control)
        return;
    // Finishing comes first, so listeners hear of the changed text before they hear that editing
    // has ended.
    if (LabelEditor* editor = of(control))
        editor->finish();
    sayTextEdit(control, false);
}

bool LabelEditor::isShown() const
{
    return editor && editor->isVisible();
}

void LabelEditor::assign(const LabelEditorHook::Request& edit)
{
    // When the input moves to another label, the earlier one may already be hidden and has to come
    // back.
    if (editor && label && label != edit.label)
        label->setVisible(true);
    request = edit;
    label = edit.label;
    if (!editor)
        makeInput(edit.label);
    editor->setSingleLine(edit.singleLine);
    placeOver(edit.label);
    // The stored text, not what the label shows, so that the markup of untouched words survives the edit.
    editor->setText(edit.label->actualText());
    // Read back from the input, so that a change the input itself makes while taking the text does
    // not count as typing.
    openedWith = editor->text();
    editor->validateNow();
    setWaiting(true);
    // Starting a running timer restarts it, so opening again within the delay postpones the
    // showing.
    showTimer.start();
}

void LabelEditor::makeInput(CustomLabel* over)
{
    editor = new UITextInput;
    editor->setStyleName(kEditorStyleName);
    editor->setEditable(true);
    editor->setVisible(false);
    editor->setIncludeInLayout(false);
    auto* skin = dynamic_cast<UIComponent*>(over->parentItem());
    (skin ? skin : host.data())->addChild(editor);
    // Goes through close rather than finish, so that "textEdit" false is sent here too.
    connect(editor, &UITextInput::editingFinished, this, [this] { close(host); });
}

void LabelEditor::placeOver(CustomLabel* over)
{
    // Position, rotation and stacking order are relative to the parent item, so the values copied
    // below fit only if both share one parent.
    if (editor->parentItem() != over->parentItem())
        editor->setParentItem(over->parentItem() ? over->parentItem() : host.data());
    const double width = request.width > 0 ? request.width : over->width();
    // A label 0 wide and 20 high, with no requested width, gets an input of 5 by 26.
    editor->setSize(std::max(kMinSide, width), std::max(kMinSide, over->height() + 6));
    editor->setPos(over->pos());
    editor->setRotation(over->rotation());
    editor->setZValue(over->zValue() + 1);
    for (const QString& style : {u"textAlign"_qs, u"fontSize"_qs, u"verticalAlign"_qs, u"fontFamily"_qs})
        editor->setStyle(style, over->getStyle(style));
    editor->setStyle(u"color"_qs, colorText(over));
}

void LabelEditor::show()
{
    // Cleared before the early return, so the count drops even if the label has gone meanwhile.
    setWaiting(false);
    if (!editor || !label)
        return;
    label->setVisible(false);
    editor->setVisible(true);
    editor->beginInput();
    editor->selectAll();
}

void LabelEditor::finish()
{
    showTimer.stop();
    setWaiting(false);
    if (!editor)
        return;
    // Hiding the input below can end its focus; cutting the connection first keeps that from
    // calling close again.
    disconnect(editor, nullptr, this, nullptr);
    const QString typed = editor->text();
    // The input may be ending its own focus event; it goes once that has returned.
    editor->setVisible(false);
    editor->deleteLater();
    editor = nullptr;
    if (label)
        label->setVisible(true);
    // By now the input is released and the label is back, so a listener that opens a new edit
    // during the event starts from a clean state.
    if (typed == openedWith || !host)
        return;
    const LabelUpdate update{.property = request.property.isEmpty() ? u"label"_qs : request.property,
        .text = typed,
        .numRowIndex = request.rowIndex,
        .numColumnIndex = request.columnIndex,
        .strColumnName = request.columnName};
    host->dispatchEvent(UIEvent(WFControlEventConstants::EVENT_LABEL_UPDATED, true, false, update.toData()));
}
