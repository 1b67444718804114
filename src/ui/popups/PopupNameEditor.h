#pragma once

#include "components/PopupDialog.h"

#include <QString>

#include <functional>
#include <optional>

class CustomPanelButton;
class NameField;
class QLabel;

/// The full-window name entry: a large title, a name field, a subtitle, "Done" and an optional "Cancel".
/// It hands the typed text, or none for Cancel, to the opener's callback, at most once.
class PopupNameEditor final : public PopupDialog {
    Q_OBJECT

public:
    using Callback = std::function<void(const std::optional<QString>& text)>;

    explicit PopupNameEditor(QWidget* parent = nullptr);

    /// Shows the title, the initial text and the subtitle, and whether Cancel is offered.
    void setData(
        const QString& title, const QString& text, const QString& subtitle, bool showCancel, Callback callback);

    /// Drops the callback without calling it.
    void closePopup() override;

    NameField* field() const { return nameField; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void finish(const std::optional<QString>& text);
    int bandBottom() const;

    QLabel* titleLabel = nullptr;
    QLabel* subtitleLabel = nullptr;
    NameField* nameField = nullptr;
    CustomPanelButton* btnDone = nullptr;
    CustomPanelButton* btnCancel = nullptr;
    Callback callback;
};
