#pragma once

#include "toolkit/UIComponent.h"

class EditableText;

/// An editable plain text in the scene: typing, selection and the soft keyboard, without a proxy widget.
///
/// Styled like `UITextLabel` by the inheriting text styles. A single-line input keeps its text on one line:
/// Enter ends the edit and line breaks that are pasted become spaces. Tab ends the edit of any input. `textEdited`
/// reports what the user typed; `setText` reports nothing. The edit ends when the input loses the keyboard focus.
class UITextInput : public UIComponent {
    Q_OBJECT
public:
    explicit UITextInput(QGraphicsItem* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    bool isSingleLine() const { return boolSingleLine; }
    void setSingleLine(bool value);
    /// A single-line input is cut at its own box and, with this, also at the box of the part that holds it.
    void setCutAtParent(bool value);
    bool isEditable() const { return boolEditable; }
    void setEditable(bool value);

    /// Takes the keyboard focus, with the cursor at the end of the text.
    void beginInput();
    void selectAll();
    bool hasInputFocus() const;

    QString shownText() const override { return text(); }
    QPainterPath shape() const override;

Q_SIGNALS:
    void textEdited(const QString& text);
    /// Enter in a single-line input, Tab, or the focus went elsewhere.
    void editingFinished();

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void styleChanged(const QString& name) override;

private:
    friend class EditableText;
    void typed();
    void keepCursorInView();

    EditableText* editor;
    bool boolSingleLine = true;
    bool boolEditable = true;
    bool cutAtParent = false;
    bool formatInvalid = true;
    bool refreshing = false;
};
