#pragma once

#include "base/XmlNode.h"

#include <QList>
#include <QString>

class UIComponent;

/// Optional abilities of control views. A caller asks with `dynamic_cast` and skips views without the ability.

/// Views that edit their text in place: text and button bases, lists, tables, pickers.
class ITextEditable {
public:
    virtual ~ITextEditable() = default;
    /// Opens the in-place editor over the text; `index` names the row of a list or table (-1 for the view's own).
    virtual void startEditText(int index = -1) = 0;
    /// Closes an open editor, committing a changed text.
    virtual void endEditText(int index = -1) = 0;
};

/// Views that show the `label` items of their `data` as rows.
class IListControl {
public:
    virtual ~IListControl() = default;
    virtual int selectedIndex() const = 0;
    /// Applying the same index again re-selects it.
    virtual void setSelectedIndex(int index) = 0;
    virtual QList<int> selectedIndices() const = 0;
    virtual void addItemAt(const XmlNode& item, int index) = 0;
    virtual void removeItemAt(int index) = 0;
    virtual XmlNode getItemAt(int index) const = 0;
    virtual void updateData() = 0;
};

/// Views that hold nested control views (containers, tabbed containers). A nested view is a control view or
/// the view of a group or master instance, so they are handled as components.
class IContainerControl {
public:
    virtual ~IContainerControl() = default;
    /// Adds a nested view to the pane `index` (-1: the selected pane, or the only one). With `isOperation` its
    /// element is first put into the pane's element at `position` among its siblings (-1 appends); otherwise
    /// the element is already in place and the view is placed by element order.
    virtual void addComponent(UIComponent* view, int index = -1, bool isOperation = false, int position = -1) = 0;
    virtual bool deleteControl(const QString& id) = 0;
    /// The nested view with that id, at any depth of nested containers.
    virtual UIComponent* getChildByID(const QString& id) const = 0;
    virtual QList<UIComponent*> getAllObjects() const = 0;
    virtual void setEventsIcon(bool visible) = 0;
    virtual void resetStates() = 0;
    virtual double gapLeft() const = 0;
    virtual double gapTop() const = 0;
    /// Recomputes the page positions (`actualX`, `actualY`) of the nested elements below `container`.
    virtual void setActualXY(const XmlNode& container) { Q_UNUSED(container); }
};

/// Views that show a picture or an icon.
class IImageControl {
public:
    virtual ~IImageControl() = default;
    virtual QString path() const = 0;
    virtual QString icon() const = 0;
    /// True where the picture comes from the icon library, with or without an icon chosen yet.
    virtual bool showsIcon() const = 0;
};

/// Views of groups and master components, which refit to their children.
class IGroupHost {
public:
    virtual ~IGroupHost() = default;
    virtual void resetDimensions() = 0;
};
