#pragma once

#include "base/XmlNode.h"

#include <QRectF>
#include <QString>

#include <memory>

class QPainter;

/// What the document model needs of the view of one screen. `Page` implements it; the model owns the views
/// of the open document in screen order and lends them to the editor, the preview or a popup.
class ScreenView {
public:
    virtual ~ScreenView() = default;

    /// The live `page` element that the view shows.
    virtual XmlNode dataProvider() const = 0;

    /// Names a screen that has no name "Mockup N"; a named screen keeps its name.
    virtual void setDefaultName(int number);
    /// Marks the screen with a pending action unless it already carries one (online documents only).
    void setActionUpdate(const QString& action);

    /// Shows or hides the markup controls: with force as asked, otherwise as the document-wide toggle says.
    virtual void showHideMarkupComponents(bool force = false, bool visible = false) = 0;
    /// The rectangle that holds the screen's content, in screen units.
    virtual QRectF getContentRect() const = 0;
    /// Draws the screen in its own coordinates.
    virtual void render(QPainter& painter) = 0;

    /// Releases children and listeners; the view is dropped next.
    virtual void removeAllItems() = 0;
    /// Drops the view. A view that may be inside one of its own handlers overrides this to delete later.
    virtual void dispose() { delete this; }
};

struct ScreenViewDisposer {
    void operator()(ScreenView* view) const
    {
        if (view)
            view->dispose();
    }
};

/// An owned screen view.
using ScreenViewPtr = std::unique_ptr<ScreenView, ScreenViewDisposer>;
