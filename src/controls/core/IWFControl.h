#pragma once

#include "base/XmlNode.h"
#include "skinning/SkinHost.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

/// The control protocol: what the screen views, the editor canvas, the operations, the property panels and the
/// theme code use of every view that shows a control element, whatever its kind.
///
/// Control views (`WFBase`) and the views of groups and master components implement it. Optional abilities
/// (text editing, lists, tables, tabs, containers, pictures) are the small interfaces of `ControlAbilities.h`;
/// callers ask for them with `dynamic_cast` and skip views that lack them.
class IWFControl : public SkinHost {
public:
    /// Binds the view to an element (a null node unbinds, leaving what was applied).
    virtual void setXmlData(const XmlNode& element) = 0;
    /// The element's `data` children.
    virtual QList<XmlNode> data() const = 0;
    virtual void setData(const QList<XmlNode>& data) = 0;

    /// While the selection frame holds the view; double taps then edit its text.
    virtual bool isEditable() const = 0;
    virtual void setIsEditable(bool value) = 0;
    virtual void setIsTransformSelected(bool value) = 0;
    /// True while the view's in-place text editor is open.
    virtual bool isTextEdit() const = 0;

    /// The comment thread shown by the comment marker in preview, or a null node.
    virtual XmlNode xmlComment() const = 0;
    virtual void setXmlComment(const XmlNode& thread) = 0;
    /// Whether the action marker is asked for in preview.
    virtual bool isEventIconVisible() const = 0;
    virtual void setIsEventIconVisible(bool value) = 0;

    /// "NormalMode" (edit) or "PreviewMode". Setting the same mode again applies it again.
    virtual QString mode() const = 0;
    virtual void setMode(const QString& mode) = 0;

    /// Transform attributes (`x`, `y`, `width`, `height`, `isAutoSize`, `isLocked`) and the kinds' own names
    /// ("label", ...); a write to a missing child is dropped and the view's own geometry is the caller's.
    virtual void setWFProperty(const QString& name, const QVariant& value) = 0;
    virtual QString getWFProperty(const QString& name) const = 0;
    virtual void setWFNote(const QString& name, const QVariant& value) = 0;
    virtual QString getWFNote(const QString& name) const = 0;

    /// Drops listeners, markers and the skin before the owner drops the view.
    virtual void removeAllItems() = 0;

    /// The object's control protocol, or null. Control views are found through the meta-object: a cast across
    /// to the protocol searches the object's whole class hierarchy, about 1,000 instructions, and building a
    /// screen asks it several times of every control.
    static IWFControl* of(QObject* object);
};
