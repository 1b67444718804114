#pragma once

#include "base/Services.h"

#include "base/XmlNode.h"

#include <QString>

#include <functional>
#include <memory>

class AIRWebController;
class DocumentListController;

/// What the document list asks of the screen controller, which lives above it, and of the storage controller.
///
/// The shell fills in the commands it has; one left empty does nothing, except Exit, which then closes the
/// application through the storage controller.
class DocListCommands {
public:
    static DocListCommands& instance() { return Services::current().get<DocListCommands>(); }
    ~DocListCommands();

    /// The storage controller whose documents folder the list shows. Borrowed; without one the list keeps a
    /// controller of its own.
    void setStorage(AIRWebController* storage) { borrowed = storage; }
    AIRWebController& storage();

    /// Ends collaboration on the open document and clears the document state. The list calls it when it is
    /// built, so every way to the list must have asked about unsaved changes before.
    std::function<void()> closeOpenDocument;
    /// A new document from the installation template.
    std::function<void()> menuNew;
    /// Opens the local list's package of that file name, or imports a BMML file of that name.
    std::function<void(const QString& fileName)> openLocalFile;
    /// Opens an online document by its id.
    std::function<void(const QString& docId)> openWebFile;
    /// Opens the folder browser for files to import.
    std::function<void()> menuImport;
    /// Resets the application and quits.
    std::function<void()> exitApplication;
    /// Whether the server is reachable, the online switch is on and the account signed in.
    std::function<bool()> accessWeb;
    /// Opens the help slideshow.
    std::function<void()> showHelp;

    // The online seams; without them the online list stays empty and online mode cannot be switched on.
    /// Lists the online documents of a filter word ("all", "sharedByMe", "sharedToMe") and sort key
    /// ("createdate", "name") through the list's own request, whose direction flags the list sets; `done` gets
    /// the reply's `documents` element, null when the listing failed.
    std::function<void(DocumentListController& request, const QString& filter, const QString& sortType,
        std::function<void(const XmlNode&)> done)>
        listOnlineDocuments;
    /// Renames or deletes an online document; `done` says whether the server answered "Success".
    std::function<void(const QString& docId, const QString& newName, std::function<void(bool)> done)> renameOnline;
    std::function<void(const QString& docId, std::function<void(bool)> done)> deleteOnline;
    /// Shares a document: the share screen for its owner, the share options for anyone else.
    std::function<void(const QString& docId, const QString& name, bool owner)> share;
    /// Runs the start-up sequence again to go online; `done` when it ended, whatever the outcome.
    std::function<void(std::function<void()> done)> connectOnline;
    /// Signs the account out.
    std::function<void()> logoutUser;

    bool hasAccessWeb() const { return accessWeb && accessWeb(); }

private:
    friend class ::Services;
    DocListCommands();

    AIRWebController* borrowed = nullptr;
    std::unique_ptr<AIRWebController> own;
};
