#pragma once

#include "base/Constants.h"
#include "components/AppSkin.h"

#include <QColor>
#include <QString>

#include <functional>

class AppSkinButton;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QWidget;

/// View helpers that the property panels, the preview bars, the comment and account forms, the workspace bars
/// and the document list share. Each builder makes the widget, adds it to `parent` and returns it.
class MockupUtils {
public:
    /// A one-line text area of that size in pixels: its text vertically centred, `prompt` shown while it is
    /// empty; line breaks can be neither typed nor pasted.
    static QPlainTextEdit* createSingleLineTextArea(const QString& prompt, int width, int height, QWidget* parent);

    /// An icon button of the look "PropEditIconButton"; with the default alpha its background shows only
    /// while it is pressed. The name becomes its object name.
    static AppSkinButton* createPropEditIconButton(const AppSkin::Icon& icon, QWidget* parent, int width, int height,
        const QString& name = {}, QColor backgroundColor = QColor::fromRgb(Constants::COLOR_APP_DARK_BLUE),
        qreal backgroundAlpha = 0, qreal cornerRadius = 0);

    /// A section header: the text followed by a row of spaced dashes that runs out to the panel's edge.
    static QLabel* createPropertiesHeader(const QString& text, QWidget* parent);

    /// Clears the surface and draws the striped blue application bar over width x height pixels.
    static void drawAppBar(QPainter& painter, qreal width, qreal height, qreal cornerRadius = 0, bool border = false);

    /// Calls `handler` when the user leaves the field: it loses the focus, or a press lands outside it while it
    /// has the focus (before that press reaches its target). Enter calls `enterHandler`, or else `handler`.
    /// One departure may call the handler more than once, so it must give the same result when run twice.
    static void addTextFocusOutEvents(
        QWidget* field, std::function<void()> handler, std::function<void()> enterHandler = {});
    /// Detaches what `addTextFocusOutEvents` attached to the field.
    static void removeTextFocusOutEvents(QWidget* field);

    MockupUtils() = delete;
};
