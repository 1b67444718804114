#pragma once

#include "skinning/CustomLabel.h"
#include "skinning/LabelEditorHook.h"
#include "toolkit/UITextInput.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

#include <optional>

class UIEvent;

/// What a "labelUpdated" event carries: the document property of the edited text, the text as typed (markup
/// included), and the host's row, column and column name (-1, -1 and empty when the host has none).
struct LabelUpdate {
    QString property;
    QString text;
    int numRowIndex = -1;
    int numColumnIndex = -1;
    QString strColumnName;

    QVariantMap toData() const;
    /// The update that a "labelUpdated" event carries; none for any other event.
    static std::optional<LabelUpdate> fromEvent(const UIEvent& event);
};

/// The in-place label editor of a control: an editable text laid exactly over one of its label parts.
///
/// It opens with the label's stored text, markup and all, so that an edit keeps what the user did not touch. It
/// shows 100 ms after opening, focused with all its text selected, and hides the label meanwhile. Enter (one-line
/// edits only), the loss of focus or `close` end the edit; every end commits and there is no cancel. A text that
/// differs from the one it opened with is reported as a bubbling "labelUpdated" event of the control, which the
/// screen turns into a text change; the editor itself never changes the label or the document. "textEdit" goes out
/// with true on every opening and with false on every close. The editor belongs to its control and goes with it.
class LabelEditor : public QObject {
    Q_OBJECT
public:
    static constexpr int kShowDelayMs = 100;
    /// The editor is never smaller than this either way.
    static constexpr double kMinSide = 5;

    /// Opens, or moves, the control's editor over the request's label.
    static void open(const LabelEditorHook::Request& request);
    /// Ends the control's edit, committing a changed text; says "textEdit" false also when none was open.
    static void close(UIComponent* control);
    /// The control's editor, once it has been opened; null before.
    static LabelEditor* of(const UIComponent* control);
    /// Whether an editor has opened and not shown yet: work in progress for whoever waits for the application.
    static bool anyWaiting();
    ~LabelEditor() override;

    /// The text input while an edit is open; null otherwise.
    UITextInput* input() const { return editor; }
    bool isOpen() const { return editor != nullptr; }
    /// Whether the input is up, in place of the label.
    bool isShown() const;
    bool isSingleLine() const { return request.singleLine; }

private:
    explicit LabelEditor(UIComponent* control);

    void assign(const LabelEditorHook::Request& edit);
    void makeInput(CustomLabel* label);
    void placeOver(CustomLabel* label);
    void show();
    void finish();
    void setWaiting(bool on);

    QPointer<UIComponent> host;
    QPointer<CustomLabel> label;
    QPointer<UITextInput> editor;
    LabelEditorHook::Request request;
    QString openedWith;
    QTimer showTimer;
    bool boolWaiting = false;
};
