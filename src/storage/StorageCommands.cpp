/*
 * Takes a save request through its checks, sends the package to storage and settles the document
 * when the answer comes. A request without a usable name is parked in saveCallBackArgs until the
 * name prompt answers, then enters initSaveDocument again. What a failure must undo waits in
 * beforeSaveAs and undoManifestMarks, and finishSave takes both. Comments have their own way to
 * the server, with one request at a time and a flag for repeating it.
 */
#include "storage/StorageCommands.h"

#include "base/ManageModel.h"
#include "base/TimeStamp.h"
#include "model/DataHelper.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "storage/AIRWebController.h"
#include "storage/DataController.h"
#include "storage/DocPermissionEnforcer.h"
#include "storage/ManageConstants.h"
#include "storage/ValidateLogin.h"

#include <memory>

StorageCommands::StorageCommands(AIRWebController& controller, QObject* parent)
    : QObject(parent)
    , storage(controller)
{
}

StorageCommands::~StorageCommands() = default;

// The title text "Untitled" counts as no name, so a document showing it gets an empty strDocName
// and its next save asks for one.
QString StorageCommands::fallbackName() const
{
    const QString shown = titleName ? titleName() : QString();
    return shown == QLatin1String("Untitled") ? QString() : shown;
}

void StorageCommands::restoreName()
{
    ManageModel::instance().strDocName = fallbackName();
}

// The checks run in a fixed order: name, open and changed state, connection, taken name. The
// document is cut from the server only after all of them, so a refusal before that point has just
// the name to put back.
void StorageCommands::initSaveDocument(const SaveArgs& args)
{
    ManageModel& session = ManageModel::instance();
    WFControlModel& model = WFControlModel::instance();
    const QString name = args.name.isEmpty() ? session.strDocName : args.name;
    // A new attempt replaces a parked one. The prompt handler has already moved the parked request
    // out and passes a copy, so this reset cannot clear the arguments in use.
    saveCallBackArgs.reset();

    if (name.isEmpty()) {
        Q_EMIT hideBusy();
        saveCallBackArgs = args;
        // The parked name must be empty: on the second pass an args.name would win over the typed
        // name, which arrives in session.strDocName.
        saveCallBackArgs->name.clear();
        Q_EMIT nameRequested(WFModel::instance().alertMessage(AlertKeys::NEW_DOC_HEAD));
        return;
    }
    // `proceed` skips the tests for a rendered and changed document, but not the one for an open
    // document.
    if (!model.isDocOpen || (!args.proceed && (!model.isDocumentRendered() || !model.hasDocChanges))) {
        Q_EMIT hideBusy();
        restoreName();
        return;
    }
    // Save As always writes locally, even for an online document: with isWebEnabled true and
    // saveAs true this gives false.
    bool saveToWeb = (args.saveToWeb || model.isWebEnabled) && !args.saveAs;
    if (saveToWeb && !session.isNetStatus) {
        Q_EMIT hideBusy();
        restoreName();
        Q_EMIT userAlert(AlertKeys::CONNECTION_FAILURE_ONLINE_SAVE, {});
        return;
    }
    if (!saveToWeb && refuseTakenName(name, args))
        return;
    // The copy must not carry the server identity. finishSave derives isWebEnabled from strDocId,
    // so the cleared id is what keeps the copy local after a successful save.
    if (args.saveAs && model.isWebEnabled) {
        DocPermissionEnforcer& permissions = DocPermissionEnforcer::instance();
        // A snapshot from menu_SaveAs is kept, because by now strDocName holds the new name and a
        // fresh snapshot would restore the wrong one.
        if (!beforeSaveAs)
            beforeSaveAs = Restore{session.strDocName, session.strDocId, permissions.xmlDocInfo, model.isWebEnabled};
        model.isWebEnabled = false;
        permissions.xmlDocInfo = XmlNode();
        session.strDocId.clear();
        saveToWeb = false;
    }
    save(args, name, saveToWeb);
}

// Returns true when the name was refused; the request is then parked again and the prompt
// reopened, so the caller must simply stop.
bool StorageCommands::refuseTakenName(const QString& name, const SaveArgs& args)
{
    // Whether another document has the name is asked only for a name that yields a package path.
    const bool invalid = !storage.packagePathFor(name).has_value();
    if (!invalid && !storage.nameTakenByOther(name))
        return false;
    // The package of that name belongs to another document: ask for a name of its own.
    Q_EMIT hideBusy();
    restoreName();
    if (invalid)
        Q_EMIT userAlert(QStringLiteral("Save"),
            tr("A document name is one line no longer than a file name may be, without / or \\, and does not begin "
               "with a dot."));
    else
        Q_EMIT userAlert(AlertKeys::FILE_NAME_EXISTS, {});
    saveCallBackArgs = args;
    saveCallBackArgs->name.clear();
    Q_EMIT nameRequested(WFModel::instance().alertMessage(AlertKeys::NEW_DOC_HEAD));
    return true;
}

namespace {

bool isPendingMark(const QString& action)
{
    static const QStringList marks{QStringLiteral("insert"), QStringLiteral("moved"), QStringLiteral("update"),
        QStringLiteral("delete"), QStringLiteral("append")};
    return marks.contains(action);
}

/// Clears the pending online marks of the nodes; a node that waits to be deleted goes at once.
void dropPendingMarks(const QList<XmlNode>& nodes)
{
    // The nodes were gathered into a list beforehand, so detaching one does not disturb a walk
    // over the tree. Other values of `action` stay as they are.
    for (XmlNode node : nodes) {
        const QString action = node.attribute(u"action");
        if (!isPendingMark(action))
            continue;
        if (action == u"delete")
            node.detach();
        else
            node.removeAttribute(u"action");
    }
}

// Walks depth first and lists a parent before its children. The root itself is not tested, and the
// value of the mark is left for dropPendingMarks to judge.
QList<XmlNode> markedDescendants(const XmlNode& root)
{
    QList<XmlNode> found;
    if (!root)
        return found;
    for (const XmlNode& child : root.elements()) {
        if (child.hasAttribute(u"action"))
            found.append(child);
        found.append(markedDescendants(child));
    }
    return found;
}

/// A document the server has never had goes up whole, so marks left from an earlier life (a copy saved
/// from an online document) would insert its screens a second time on the next save.
void stripForWholeUpload(const WFControlModel& model)
{
    const XmlNode content = model.xmlContent;
    // In the content, marks are cleared on the pages and master components themselves, not below
    // them; comments and manifest are searched at every depth.
    if (content) {
        dropPendingMarks(content.firstElement(u"pages").elements(u"page"));
        dropPendingMarks(content.firstElement(u"masterComponents").elements());
    }
    dropPendingMarks(markedDescendants(model.xmlComments));
    dropPendingMarks(markedDescendants(model.xmlDocManifest));
}

} // namespace

// Gathers the parts and the change list, then hands them to storage. The outcome arrives through
// the two listeners and not as a return value.
void StorageCommands::save(const SaveArgs& args, const QString& name, bool saveToWeb)
{
    // An empty id means a first upload. The marks have to go before the change data is collected
    // below, or they would be collected with it.
    if (saveToWeb && ManageModel::instance().strDocId.isEmpty())
        stripForWholeUpload(WFControlModel::instance());
    WFControlModel& model = WFControlModel::instance();
    const DataHelper& helper = DataHelper::instance();
    QList<PackagePart> parts{PackagePart::ofXml(QStringLiteral("content.xml"), model.xmlContent),
        PackagePart::ofXml(QStringLiteral("comments.xml"), model.xmlComments),
        PackagePart::ofXml(QStringLiteral("META-INF/manifest.xml"), model.xmlDocManifest)};
    // A Save As has already switched isWebEnabled off here, so its package gets no docInfo.xml.
    const XmlNode docInfo = model.isWebEnabled
        ? DataHelper::getDocInfoXML(DocPermissionEnforcer::instance().xmlDocInfo, TimeStamp::getTimeStamp())
        : XmlNode();
    if (docInfo)
        parts.append(PackagePart::ofXml(QStringLiteral("docInfo.xml"), docInfo));

    // The pass takes the picture marks of the manifest; a failed save puts them back through the set.
    auto marks = std::make_shared<DocumentChangeSet>(DocumentChangeSet::full());
    QList<XmlNode> changeList;
    ManifestResult manifest;
    // Both flags are needed for a change set. A document sent to the server while isWebEnabled is
    // still false takes the other branch, which processes just the manifest.
    if (saveToWeb && model.isWebEnabled) {
        UpdateXmlResult update
            = helper.getUpdateXML(ManageModel::instance().strUserName, ValidateLogin::instance().timestamp);
        *marks = update.changeSet;
        manifest = update.manifest.value_or(ManifestResult{});
        changeList.append(update.changeSet.root());
    } else {
        manifest = helper.processManifestData(marks.get());
    }
    // The closure shares ownership of the set, which keeps it alive after this function returns
    // and until finishSave takes the closure.
    undoManifestMarks = [marks] { marks->restorePendingActions(); };

    for (const ManifestPicture& picture : manifest.imageData.value_or(QList<ManifestPicture>{})) {
        parts.append(picture.isImageByteArray ? PackagePart::ofBytes(picture.fileName, picture.bytes)
                                              : PackagePart::ofBitmap(picture.fileName, picture.bitmap));
    }
    // Each file becomes a copy part with its own path first and the common one second:
    // relativePath "images" and fileName "a.png" give "images/a.png". The same node also joins the
    // change list, after the change set root if there is one.
    if (manifest.copyResource) {
        for (const XmlNode& file : manifest.copyResource.firstElement(u"files").elements(u"file")) {
            parts.append(PackagePart::ofCopy(file.attribute(u"relativePath") + u'/' + file.attribute(u"fileName"),
                file.attribute(u"commonRelativePath") + u'/' + file.attribute(u"commonFileName")));
        }
        changeList.append(manifest.copyResource);
    }

    // Listeners of a save that has not ended are dropped first; otherwise one signal would run
    // finishSave twice. They are connected before initFileSave, so an answer given during that
    // call is caught too.
    QObject::disconnect(completeListener);
    QObject::disconnect(failedListener);
    completeListener = connect(&storage, &AIRWebController::saveComplete, this,
        [this](const std::function<void()>& callback) { finishSave(true, std::nullopt, callback); });
    failedListener = connect(&storage, &AIRWebController::saveFailed, this,
        [this](const std::optional<RequestResult>& failure) { finishSave(false, failure, {}); });
    storage.initFileSave({.saveAs = args.saveAs,
        .saveToWeb = saveToWeb,
        .name = name,
        .parts = parts,
        .changeList = changeList,
        .callback = args.callback});
}

// The common end of both outcomes. Dropping the listeners first makes it run once per save.
void StorageCommands::finishSave(
    bool ok, const std::optional<RequestResult>& failure, const std::function<void()>& callback)
{
    QObject::disconnect(completeListener);
    QObject::disconnect(failedListener);
    WFControlModel& model = WFControlModel::instance();
    ManageModel& session = ManageModel::instance();
    // Both members are emptied before any signal or callback, since those may start another save
    // that sets its own undo and snapshot.
    const std::function<void()> undo = std::exchange(undoManifestMarks, {});
    const std::optional<Restore> restore = std::exchange(beforeSaveAs, std::nullopt);
    if (ok) {
        model.hasDocChanges = false;
        // A document counts as online exactly when it has a server id after the save.
        model.isWebEnabled = !session.strDocId.isEmpty();
        Q_EMIT userAlert(AlertKeys::SAVE_SUCCESS, {});
        Q_EMIT saveSucceeded();
        // Runs last, so the callback sees the document as saved and its online state settled.
        if (callback)
            callback();
        return;
    }

    Q_EMIT hideBusy();
    if (undo)
        undo();
    // Set only for a Save As; an ordinary failed save has changed neither id nor details.
    if (restore) {
        session.strDocName = restore->docName;
        session.strDocId = restore->docId;
        DocPermissionEnforcer::instance().xmlDocInfo = restore->docInfo;
        model.isWebEnabled = restore->isWebEnabled;
    }
    // A taken name gets its own alert, any other record goes to saveRefused, and a failure without
    // a record gets the plain message.
    if (failure && failure->type == u"filenameexists")
        Q_EMIT userAlert(AlertKeys::FILE_NAME_EXISTS, {});
    else if (failure)
        Q_EMIT saveRefused(*failure);
    else
        Q_EMIT userAlert(QStringLiteral("Save"), QStringLiteral("Save failed"));
}

// Takes the parked request out, so one prompt answer is used once. Refusals here drop beforeSaveAs
// without applying it: the prompt comes before the document is cut from the server, so restoring
// the name is enough.
void StorageCommands::saveDocNameEnteredHandler(const std::optional<QString>& text)
{
    ManageModel& session = ManageModel::instance();
    const std::optional<SaveArgs> waiting = std::exchange(saveCallBackArgs, std::nullopt);
    if (!text || !waiting) {
        restoreName();
        beforeSaveAs.reset();
        return;
    }
    const QString name = text->trimmed();
    if (name.isEmpty()) {
        restoreName();
        beforeSaveAs.reset();
        Q_EMIT userAlert(AlertKeys::EMPTY_DOC_NAME, {});
        return;
    }
    if (!waiting->saveToWeb) {
        const bool invalid = !storage.packagePathFor(name).has_value();
        // The exact file name is tested besides the owner of the package, so an existing file
        // blocks the name as well.
        const QString fileName = session.validateDocName(name) + u'.' + session.appFileExtension();
        if (invalid || storage.fileExists(fileName) || storage.nameTakenByOther(name)) {
            restoreName();
            beforeSaveAs.reset();
            if (invalid)
                Q_EMIT userAlert(QStringLiteral("Save"),
                    tr("A document name is one line no longer than a file name may be, without / or \\, and does not "
                       "begin with a dot."));
            else
                Q_EMIT userAlert(AlertKeys::FILE_NAME_EXISTS, {});
            return;
        }
    }
    // The name travels through the session: typing " Plan A " stores "Plan A", and
    // initSaveDocument reads it there because the parked args.name is empty.
    session.strDocName = name;
    const SaveArgs& args = *waiting;
    // The task captures a copy of the arguments, not the reference, so it may run after this
    // function has returned.
    Q_EMIT busyRequested(tr("Saving document..."), [this, args] { initSaveDocument(args); });
}

void StorageCommands::menu_SaveAs()
{
    const DocPermissionEnforcer& permissions = DocPermissionEnforcer::instance();
    // A document with server details may be copied only when it is marked as a clone.
    if (permissions.xmlDocInfo && !permissions.isClone) {
        Q_EMIT hideBusy();
        Q_EMIT userAlert(AlertKeys::PERMISSION_OPERATION, {});
        return;
    }
    ManageModel& session = ManageModel::instance();
    // A Save As still waiting for its name keeps what the document was before it.
    if (!beforeSaveAs || !isWaitingForName())
        beforeSaveAs = Restore{session.strDocName, session.strDocId, DocPermissionEnforcer::instance().xmlDocInfo,
            WFControlModel::instance().isWebEnabled};
    // The empty name makes initSaveDocument open the prompt; `proceed` lets an unchanged document
    // be copied.
    session.strDocName.clear();
    initSaveDocument({.proceed = true, .saveAs = true, .saveToWeb = false, .callback = {}, .name = {}});
}

void StorageCommands::menu_SaveComments()
{
    WFControlModel& model = WFControlModel::instance();
    const QString name = ManageModel::instance().strDocName;
    if (name.isEmpty())
        return;
    const QList<PackagePart> parts{PackagePart::ofXml(QStringLiteral("comments.xml"), model.xmlComments)};
    if (model.isWebEnabled && ManageModel::instance().isNetStatus) {
        storage.updateFolderContent(parts);
        postComments();
        return;
    }
    // On failure hasDocChanges is set, as initSaveDocument would otherwise skip the next ordinary
    // save as unchanged.
    const StorageResult written = storage.updateLocalFileData(parts);
    if (written.ok())
        return;
    // The comments wait in the work folder for the next save; another document owning the package of that
    // name has been said when the name was given.
    model.hasDocChanges = true;
    if (!written.nameTaken)
        Q_EMIT userAlert(QStringLiteral("Save"), QStringLiteral("Save failed"));
}

void StorageCommands::postComments()
{
    // A non-null request means a post is under way. Three calls during it set the same flag and
    // lead to one further post.
    if (commentsRequest) {
        commentsAgain = true;
        return;
    }
    commentsAgain = false;
    const ManageModel& session = ManageModel::instance();
    const UpdateXmlResult update
        = DataHelper::instance().getUpdateXML(session.strUserName, ValidateLogin::instance().timestamp, true);
    if (update.changeSet.root().descendants(u"action").isEmpty())
        return;
    const DocumentChangeSet changes = update.changeSet;
    commentsRequest = std::make_unique<DataController>();
    connect(commentsRequest.get(), &DataController::result, this, [this, changes](const RequestResult& record) {
        // The controller is still emitting its signal, so its deletion is deferred. Releasing it
        // also empties the pointer, which the repeat below needs in order to start.
        commentsRequest.release()->deleteLater();
        if (!record.ok()) {
            // Marks go back before the repeat, so a waiting second post includes the changes that
            // just failed. Without a waiting call nothing is sent again from here.
            changes.restorePendingActions();
            Q_EMIT saveRefused(record);
        }
        if (commentsAgain)
            postComments();
    });
    commentsRequest->send(session.appBaseURL + ManageConstants::STR_URL_SAVE_COMMENTS
            + ServerQuery().add(QStringLiteral("timeStamp"), TimeStamp::getTimeStamp()).text(),
        FormFields{{QStringLiteral("docId"), session.strDocId},
            {QStringLiteral("resourceInfo"), QString::fromUtf8(changes.toXml())}});
}

void StorageCommands::openNewDocument(const QString& name)
{
    storage.initOpenFile({}, true, {}, name);
}

void StorageCommands::resetApplication()
{
    DocPermissionEnforcer::instance().clear();
    ManageModel::instance().clear();
    storage.setTemporaryFolder({});
    // Without these two a late prompt answer would resume a save of the closed document, or a
    // later failure would bring back its name and id.
    saveCallBackArgs.reset();
    beforeSaveAs.reset();
}
