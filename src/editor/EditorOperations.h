#pragma once

#include "editor/EditorHost.h"
#include "operations/OperationCanvas.h"

#include <QList>
#include <QPointer>

class Editor;
class Page;

/// The canvas as the operations see it: it shows the screen an operation changes, makes the screen's views
/// follow the XML the operation changed, settles them and selects the result.
class EditorOperationCanvas final : public OperationCanvas {
public:
    explicit EditorOperationCanvas(Editor& editor);

    void showScreen(int index, bool force = false, bool fade = false) override;
    void select(const QStringList& ids) override;
    void controlsChanged(int screenIndex, const ControlChanges& changes) override;
    void screenChanged(int screenIndex) override;
    ScreenViewPtr createScreenView(const XmlNode& page) override;
    void releaseScreen(ScreenView* view) override;
    void screensChanged() override;
    void operationComplete(bool release = true) override;
    void notify(const QString& alertKey) override;
    void closeCommentsPanel() override;
    void refreshLockStatus() override;
    void mastersChanged() override;
    void pushOpenScopes() override;
    void replayed() override;

private:
    void addView(Page& page, const XmlNode& element);
    void rebindView(Page& page, const XmlNode& element);
    /// Sizes the view from the element and binds it to it, with every member of a group or master instance.
    static void bindElement(UIComponent* view, const XmlNode& element);
    void notePush(UIComponent* view);

    Editor& editor;
    /// The master instances whose members the last change touched; their masters follow them.
    QList<QPointer<UIComponent>> pendingPushes;
};

/// The canvas's edits as undoable, shared operations of the operation log.
class OperationEdits final : public ControlEdits {
public:
    void moveControls(int pageNumber, const QStringList& ids, const QList<QPointF>& positions,
        const std::optional<NestingRecord>& insert) override;
    void scaleControls(int pageNumber, const QStringList& ids, const QList<QRectF>& bounds) override;
    void setAutoSize(int pageNumber, const QStringList& ids, bool autoSize) override;
    void deleteControls(int pageNumber, const QStringList& ids, const std::optional<ContainerTarget>& container,
        const QString& scopeId) override;
    void addControls(int pageNumber, const QList<XmlNode>& elements, const std::optional<ContainerTarget>& container,
        const QString& scopeId) override;
};
