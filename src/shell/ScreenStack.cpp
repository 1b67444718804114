/*
 * Keeps the full-screen views as children of one container, with the editor placed at the bottom
 * and the others built by their factories when show first needs them. A screen is kept between
 * shows until remove takes it out. The slots are QPointers, so a widget deleted elsewhere reads as
 * null and the next show builds a new one.
 */
#include "shell/ScreenStack.h"

#include "components/BWDisplayUtils.h"

namespace {

// Indexed by the numeric value of ScreenKind, so the order has to match the enum: value 3 gives
// "DocShareView".
constexpr const char* kScreenNames[]
    = {"DocListView", "SignInView", "RegisterView", "DocShareView", "HelpView", "FileBrowserView", "Preview"};

std::size_t slot(ScreenKind kind)
{
    return static_cast<std::size_t>(kind);
}

} // namespace

QString screenName(ScreenKind kind)
{
    return QString::fromLatin1(kScreenNames[slot(kind)]);
}

ScreenStack::ScreenStack(QWidget* container)
    : box(container)
{
}

void ScreenStack::setContainer(QWidget* container)
{
    box = container;
    if (QWidget* editor = editorScreen) {
        // Cleared first so that setEditor cannot take its early return and attaches the editor to
        // the new container.
        editorScreen = nullptr;
        setEditor(editor);
    }
}

void ScreenStack::setEditor(QWidget* editor)
{
    if (!editor || (editorScreen == editor && editor->parentWidget() == box))
        return;
    editorScreen = editor;
    if (!box)
        return;
    editor->setParent(box);
    editor->hide();
    editor->lower();
    fill(editor);
}

void ScreenStack::setFactory(ScreenKind kind, Factory factory)
{
    factories[slot(kind)] = std::move(factory);
}

QWidget* ScreenStack::show(ScreenKind kind)
{
    if (!box)
        return nullptr;
    QPointer<QWidget>& held = screens[slot(kind)];
    if (!held) {
        if (!factories[slot(kind)])
            return nullptr;
        QWidget* made = factories[slot(kind)]();
        if (!made)
            return nullptr;
        if (made->objectName().isEmpty())
            made->setObjectName(screenName(kind));
        made->setParent(box);
        held = made;
    }
    held->raise();
    fill(held);
    held->show();
    Q_EMIT shown(kind, held);
    return held;
}

void ScreenStack::remove(ScreenKind kind)
{
    QPointer<QWidget>& held = screens[slot(kind)];
    if (!held)
        return;
    // The slot is emptied before removeAllItems, so a nested remove finds nothing to do. The
    // guarded pointer shows whether that call has already deleted the widget.
    QPointer<QWidget> going = held;
    held = nullptr;
    if (auto* removable = dynamic_cast<RemovableView*>(going.data()))
        removable->removeAllItems();
    if (!going)
        return;
    going->hide();
    going->setParent(nullptr);
    // A screen may ask for its own removal from inside one of its handlers.
    going->deleteLater();
}

QWidget* ScreenStack::screen(ScreenKind kind) const
{
    return screens[slot(kind)];
}

QWidget* ScreenStack::top() const
{
    if (!box)
        return nullptr;
    // Qt keeps child widgets in stacking order with the topmost last, so the backward search meets
    // the top visible one first.
    const QObjectList children = box->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto* widget = qobject_cast<QWidget*>(*it);
        if (widget && widget->isVisible())
            return widget;
    }
    return nullptr;
}

void ScreenStack::layoutAll()
{
    if (!box)
        return;
    // The container is sized first because the screens take their size from it.
    fill(box);
    if (editorScreen)
        fill(editorScreen);
    for (const QPointer<QWidget>& held : screens) {
        if (held)
            fill(held);
    }
}

void ScreenStack::fill(QWidget* widget) const
{
    QWidget* area = widget == box.data() ? box->parentWidget() : box.data();
    if (!area || !widget)
        return;
    widget->setGeometry(0, 0, area->width(), area->height());
}
