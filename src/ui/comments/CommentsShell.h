#pragma once

#include "base/Services.h"
#include "base/XmlNode.h"

#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>

class Page;
class QWidget;
class UIComponent;

/// What the comments panel needs of the preview that hosts it: the highlight of a control, the mapping
/// between the shown screen and the preview's pixels, and the view under a finger.
class CommentsPreview {
public:
    virtual ~CommentsPreview() = default;

    /// The preview screen; the panel lies over it.
    virtual QWidget* previewWidget() = 0;
    /// Frames the views (one control or none) with the highlight frame; an empty list clears it.
    virtual void showTransformTool(const QList<UIComponent*>& views) = 0;
    /// Shows, moves or removes the point marker of a thread.
    virtual void setPreviewComment(const XmlNode& thread, bool show = true) = 0;
    /// The zoom of the shown screen.
    virtual double zoomPage() const = 0;
    /// A point of the shown screen (screen units) in the preview's pixels, and back.
    virtual QPointF pageToPreview(const QPointF& point) const = 0;
    virtual QPointF previewToPage(const QPointF& pixels) const = 0;
    /// The control view under a point of the preview as the screen shows it (the outermost group around a grouped
    /// control, the innermost control of nested containers), or the screen view itself; null off the screen.
    virtual UIComponent* viewAt(const QPointF& pixels) const = 0;
};

/// What the comment views and operations ask of the screen controller. The shell implements it and installs
/// it in `CommentsHosting`; without one, the operations change the threads and nothing else.
class CommentsShell {
public:
    virtual ~CommentsShell() = default;

    /// Opens the comments panel over the preview ("new" or "normal"); nothing outside the preview.
    virtual void showCommentsPanel(Page* page, const QString& mode, CommentsPreview* preview, const XmlNode& thread)
        = 0;
    /// Gives the open panel the thread when it shows none or one with the same `id`.
    virtual void updateCommentsPanel(const XmlNode& thread) = 0;
    /// Closes the open panel; with reset the toolbar's position goes back to 0.
    virtual void closeCommentsPanel(bool reset = true) = 0;
    /// In the preview: shows, moves or removes the point marker of a thread.
    virtual void setPreviewCommentsIcon(const XmlNode& thread, bool show = true) = 0;
    /// Writes the comments part of the open document at once.
    virtual void menu_SaveComments() = 0;
    /// Takes the keyboard focus off every field.
    virtual void resetFocus() = 0;
    /// Whether the open document may be edited.
    virtual bool isEditPermission() const = 0;
};

/// Where the comment views find the installed shell. Borrowed.
class CommentsHosting {
public:
    static CommentsHosting& instance() { return Services::current().get<CommentsHosting>(); }

    CommentsShell* shell() const { return installed; }
    void install(CommentsShell* shell) { installed = shell; }

private:
    friend class ::Services;
    CommentsHosting() = default;

    CommentsShell* installed = nullptr;
};
