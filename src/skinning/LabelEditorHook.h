#pragma once

#include <QString>

#include <functional>

class CustomLabel;
class UIComponent;

/// The one place where controls open the in-place label editor over a label part.
///
/// The editor reports the edit on the control itself ("textEdit" when it opens and closes, "labelUpdated" with
/// the property, text, row, column and column name when the text changed). The in-place `LabelEditor` serves
/// unless another editor is installed.
namespace LabelEditorHook {

struct Request {
    UIComponent* control = nullptr;
    CustomLabel* label = nullptr;
    /// The document property the edit is reported for ("label", "title", "lblone" ...).
    QString property;
    /// Enter commits; otherwise Enter starts a new line.
    bool singleLine = true;
    /// The editor's width: the label part's, or its first line's.
    double width = 0;
    int rowIndex = -1;
    int columnIndex = -1;
    QString columnName;
};

using Opener = std::function<void(const Request&)>;
using Closer = std::function<void(UIComponent* control)>;

/// Installed once by the editor's owner, for the running application.
void install(Opener open, Closer close);
void open(const Request& request);
/// Closes an open editor of the control, committing a changed text.
void close(UIComponent* control);

} // namespace LabelEditorHook
