#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

/// The full screens that exist on demand, at most one of each.
enum class ScreenKind { DocList, SignIn, Register, Share, Help, FileBrowser, Preview };

/// The container of the full screens: the editor screen at the bottom for the whole run, and above it the
/// on-demand screens, the last made or raised on top. Every screen covers the whole container.
///
/// A screen is made by the factory registered for its kind; a screen that is also a `RemovableView` runs its
/// clean-up when it is removed.
class ScreenStack final : public QObject {
    Q_OBJECT

public:
    using Factory = std::function<QWidget*()>;

    explicit ScreenStack(QWidget* container = nullptr);

    QWidget* container() const { return box; }
    /// Takes the container once it exists; an editor set before moves into it.
    void setContainer(QWidget* container);

    /// The editor screen: hidden, at the bottom, never removed.
    void setEditor(QWidget* editor);
    QWidget* editor() const { return editorScreen; }

    void setFactory(ScreenKind kind, Factory factory);

    /// Makes the screen when it does not exist, puts it on top and lays it over the whole container.
    /// Null when no factory makes that kind.
    QWidget* show(ScreenKind kind);
    /// Cleans the screen, takes it out and forgets it; nothing when it does not exist.
    void remove(ScreenKind kind);
    QWidget* screen(ScreenKind kind) const;
    /// The topmost visible screen, the editor included.
    QWidget* top() const;

    /// Lays the container and every screen over the whole parent again.
    void layoutAll();

Q_SIGNALS:
    /// A screen was made or raised.
    void shown(ScreenKind kind, QWidget* screen);

private:
    void fill(QWidget* widget) const;

    QPointer<QWidget> box;
    QPointer<QWidget> editorScreen;
    std::array<QPointer<QWidget>, 7> screens;
    std::array<Factory, 7> factories;
};

/// The name of a screen kind, as the screens' object names and the first-screen report give it.
QString screenName(ScreenKind kind);
