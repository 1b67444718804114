#pragma once

#include "base/XmlNode.h"

#include <QWidget>

/// A section of the properties panel. It pulls its slice from `Properties` in `updateProperties`, decides
/// whether it applies and, when it does not, collapses to height 0. `sectionHeight` is its header, content
/// and bottom padding; the panel stacks the sections by it.
class PropertiesSection : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void updateProperties() = 0;
    /// Shows the stored values of the slice in the editors, with their signals blocked.
    virtual void resetValues() = 0;
    virtual void clear() { }
    /// The single target's data item at `index` changed through an action change: rows that show it refresh.
    virtual void updateItem(const XmlNode& item, int index)
    {
        (void)item;
        (void)index;
    }
    /// Commits what a field of the section still holds to the targets it was typed for, before they change.
    virtual void commitPendingEdits() { }
    bool isOpen() const { return open; }
    virtual int sectionHeight() const = 0;

Q_SIGNALS:
    void layoutRequested();

protected:
    void setOpen(bool value)
    {
        open = value;
        // A section not yet placed in the panel would be shown as a window of its own and take the
        // activation from the application's window; the panel shows it when it places it.
        if (parentWidget())
            setVisible(value);
        Q_EMIT layoutRequested();
    }

private:
    bool open = false;
};
