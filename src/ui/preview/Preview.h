#pragma once

#include "base/XmlNode.h"
#include "ui/comments/CommentsShell.h"
#include "ui/FullScreenView.h"
#include "view/Page.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <memory>

class CanvasViewport;
class FooterPreview;
class HighLightTool;
class PreviewPageArea;
class PreviewTopmenu;
class UIScene;
class WFCommentIndicator;

/// The clickable prototype: one screen of the open document at a time between the preview top bar and the
/// footer, zoomed and panned, with the markup, event-marker and comment-marker toggles, markers for threads
/// pinned to points of the screen and a highlight frame for the control of an open thread.
///
/// It borrows the screen view from the document's screen views, switches it to "PreviewMode" and hands it back
/// in "NormalMode" when it shows another screen or closes. Taps on controls run their actions in the view itself.
/// The shown screen is followed by its view, so that screens added or deleted meanwhile leave it in place.
class Preview final : public QWidget, public FullScreenView, public CommentsPreview {
    Q_OBJECT

public:
    explicit Preview(QWidget* parent = nullptr);
    ~Preview() override;

    int pageNumber() const { return intPageNumber; }
    /// Shows the screen at the index; the shown index and indexes out of range change nothing.
    void setPageNumber(int index);
    Page* shownPage() const { return uiCurrentPage; }

    /// The list of screens changed: the top bar follows, and the shown screen is found again by id (a
    /// neighbour is shown when it is gone).
    void updatePages();
    /// Builds the shown screen again (after a master changed).
    void updatePreviewPage();

    double zoomPage() const override;
    void setZoomPage(double zoom);
    void resetPagePosition();
    void zoomToContent();
    /// Clamps and applies a position of the screen view, in holder units.
    void setPageBounds(const QPointF& position);
    QPointF pagePosition() const;
    double zoomMin() const;

    void collabratePreview(int page, int count);
    void drawAnnotations(const QVariant&) { }
    void clearAnnotations() { }

    // What the comments panel asks.
    QWidget* previewWidget() override { return this; }
    void showTransformTool(const QList<UIComponent*>& views) override;
    void updateTransformTool();
    void setPreviewComment(const XmlNode& thread, bool show = true) override;
    QPointF pageToPreview(const QPointF& point) const override;
    QPointF previewToPage(const QPointF& pixels) const override;
    UIComponent* viewAt(const QPointF& pixels) const override;

    PreviewTopmenu* topMenu() const { return previewTopMenu; }
    FooterPreview* footer() const { return footerPreview; }
    HighLightTool* highlightTool() const { return highlight; }
    /// The point marker of a thread, or null.
    WFCommentIndicator* indicator(const QString& refId) const { return arrCommentIndicators.value(refId); }
    QWidget* pageArea() const;

    void removeEvents();
    void removeAllItems() override;
    void stageResized() override;

Q_SIGNALS:
    /// The shown screen is on stage: the editing workspace may go away.
    void editorHideRequested();
    /// The top bar asked for the editor: the screen controller ends preview mode.
    void exitRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutParts();
    void showPage(int index);
    void handBack(bool recordLastViewed = true);
    void gestureStarted();
    void zoomPreview(const QString& zoom);
    void showAllMarkups();
    void showAllPreviewEvents(bool shown);
    void showAllPreviewComments(bool shown);
    void closeCommentsPanel();

    std::unique_ptr<UIScene> scene;
    PreviewPageArea* containerPage = nullptr;
    std::unique_ptr<CanvasViewport> viewport;
    PreviewTopmenu* previewTopMenu = nullptr;
    FooterPreview* footerPreview = nullptr;
    QPointer<Page> uiCurrentPage;
    int intPageNumber = -1;
    HighLightTool* highlight = nullptr;
    QGraphicsObject* uiCommentsIndicator = nullptr;
    QHash<QString, WFCommentIndicator*> arrCommentIndicators;
    int intCollabCounter = 0;
    int intCounterInvitee = 0;
    bool settingView = false;
};
