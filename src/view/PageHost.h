#pragma once

#include "base/Services.h"
#include "base/XmlNode.h"

#include <QList>
#include <QString>

class UIComponent;

/// What the screen, group and master views need of the layers above them: the editor's scopes and selection,
/// text changes turned into operations, the preview's screen changes, dialogs, notifications and the browser.
/// The editor and the shell implement it; the shell installs one with `PageHosting`. Without a host the views
/// still build, edit and lay out, and every call out is dropped.
class PageHost {
public:
    virtual ~PageHost() = default;

    /// Whether the open document may be edited.
    virtual bool isEditPermission() const = 0;

    /// Adds the group's entry to the breadcrumb of open scopes, or (adding false) removes it and every later one.
    /// A null element closes every scope. Every call ends with the selection cleared.
    virtual void updateScope(const XmlNode& groupElement, bool adding) = 0;
    /// Clears the editor's selection.
    virtual void clearSelection() = 0;

    /// An in-place edit of a control's text, to be applied as an undoable, collaborative text change.
    virtual void textChanged(int pageNumber, const QStringList& controlIds, const QString& text,
        const QString& property, const QString& columnName, int rowIndex)
        = 0;

    /// Opens the icon library for an icon control, the picture chooser for a picture control.
    virtual void showIconPopup(UIComponent* iconView) = 0;
    virtual void showImagePopup(const QString& controlId) = 0;

    /// Preview: show the screen at that index, or show it as a popup.
    virtual void showPreview(int pageIndex) = 0;
    virtual void showPageAsPopup(int pageIndex) = 0;
    /// A keyed notification from the alert table.
    virtual void addNewTip(const QString& key) = 0;
    /// A modal message with an OK button.
    virtual void showAlert(const QString& text, const QString& title) = 0;
    /// Opens an address in a new browser window; failures are swallowed.
    virtual void openUrl(const QString& address) = 0;

    /// The comment threads of the shown screen that are not marked "delete".
    virtual QList<XmlNode> commentThreads() const = 0;
    /// Selects the thread with that `refID` and opens it.
    virtual void selectCommentThread(const QString& refId) = 0;
};

/// Where the views find the installed host. Tests and the shell install one; it is borrowed.
class PageHosting {
public:
    static PageHosting& instance() { return Services::current().get<PageHosting>(); }

    PageHost* host() const { return installed; }
    void install(PageHost* host) { installed = host; }

    /// The host's answer, true without a host so that a document opened in a test can be edited.
    bool isEditPermission() const { return !installed || installed->isEditPermission(); }

private:
    friend class ::Services;
    PageHosting() = default;

    PageHost* installed = nullptr;
};
