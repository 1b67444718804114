#pragma once

#include "base/XmlNode.h"

#include <QString>

/// What the editing workspace asks of the canvas beside it. The canvas implements it and the shell hands it to
/// `NormalView::setCanvas`; until then every call does nothing.
class WorkspaceCanvas {
public:
    virtual ~WorkspaceCanvas() = default;

    /// Arms the canvas with a copy of a library row, or disarms it with a null node.
    virtual void setSelectedControl(const XmlNode& control) { (void)control; }
    virtual XmlNode selectedControl() const { return {}; }

    virtual bool sketchMode() const { return false; }
    virtual void setSketchMode(bool on) { (void)on; }
    /// Opens the properties panel for the selection (or the shown screen), or closes it.
    virtual void showProperties(bool show) { (void)show; }
    virtual void showGrid(bool show) { (void)show; }
    virtual void toggleMarkupComponents() { }
    virtual void showHelpBubble(bool show) { (void)show; }
    virtual void setFocus() { }
    virtual void setActive(bool active) { (void)active; }

    // Screens, by index into the document's pages.
    /// Appends the page through the add-screen operation and shows it.
    virtual void createPage(const XmlNode& page) { (void)page; }
    /// Shows a screen; `fade` runs the fade between the screens.
    virtual void changeViewPage(int index, bool fade) { (void)index, (void)fade; }
    virtual void deletePage(int index) { (void)index; }
    virtual void duplicatePage(int index) { (void)index; }
    virtual void renamePage(int index, const QString& name) { (void)index, (void)name; }
    virtual void reorderPage(int from, int to) { (void)from, (void)to; }

protected:
    WorkspaceCanvas() = default;
};
