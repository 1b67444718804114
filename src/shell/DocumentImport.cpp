/*
 * Carries one picked file to a converted, unsaved document in steps that hand over through
 * callbacks and signals. Storage's reply is parsed into xmlImport and a new document is requested;
 * once the template is open, parseLocalImportedFile loads the pictures, and their completion
 * starts the conversion that fills the template's screen. A non-null xmlImport is also the mark of
 * an import under way, so it is set before menu_New and emptied when the conversion takes over.
 * The picture loader and the converter use the same source reader, which this object owns.
 */
#include "shell/DocumentImport.h"

#include "base/ManageModel.h"
#include "base/XmlIO.h"
#include "bmml/BAImageLoaderHelper.h"
#include "bmml/ImportSourceReader.h"
#include "bmml/ManagerConversion.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "shell/CreateLayout.h"
#include "shell/DocumentCommands.h"
#include "storage/AIRWebController.h"
#include "storage/BmmlSourceReader.h"

#include <QFileInfo>

namespace {

/// The import's reads, carried out by storage's reader of files beside the imported one and of web pictures.
class StorageSourceReader final : public ImportSourceReader {
public:
    void read(const SourceRequest& request, QObject* context, std::function<void(const SourceReply&)> done) override
    {
        // The callback owns done, so done stays valid even if the reply comes after read has
        // returned.
        files.read(request.location, request.maxBytes, context,
            [done = std::move(done)](const BmmlSourceReader::Reply& reply) {
                done(SourceReply{.ok = reply.ok, .data = reply.data, .error = reply.error});
            });
    }

private:
    BmmlSourceReader files;
};

} // namespace

DocumentImport::DocumentImport(DocumentCommands& commands)
    : commands(commands)
    , reader(std::make_unique<StorageSourceReader>())
{
}

DocumentImport::~DocumentImport() = default;

void DocumentImport::setStorage(AIRWebController* controller)
{
    storage = controller;
}

void DocumentImport::menu_Import(bool force)
{
    CreateLayout& layout = CreateLayout::instance();
    layout.closePopup();
    commands.operationComplete();
    // When saveCheck returns false the method stops here; the lambda re-enters with force set, so
    // the prompt does not come a second time.
    if (!force && !commands.saveCheck([this] { menu_Import(true); }))
        return;
    // The device's documents folder, the one that holds the application's own: a file to import may lie
    // anywhere in it.
    ManageModel& session = ManageModel::instance();
    layout.createFileBrowserView(
        QFileInfo(session.docsStorageDirectory()).absolutePath(), {QStringLiteral("bmml"), session.appFileExtension()});
    layout.setFileBrowserCallback([this](const QString& path) { importFileLoadHandler(path); });
}

void DocumentImport::importFileLoadHandler(const QString& path)
{
    if (path.isEmpty())
        return;
    CreateLayout::instance().showProgressBar(tr("Loading..."), [this, path] { importLocalFile(path); });
}

void DocumentImport::importLocalFile(const QString& path)
{
    // The pointer is null when no controller was set and also once the controller is destroyed.
    // The progress bar is already up by then and has to be taken down here.
    if (!storage) {
        CreateLayout::instance().hideProgressBar();
        return;
    }
    commands.addOpenDocEvents();
    storage->openLocalFile(path);
}

void DocumentImport::localImportFileLoaded(const std::optional<LocalImport>& file)
{
    CreateLayout& layout = CreateLayout::instance();
    layout.showProgressBar(tr("Loading..."));
    commands.operationComplete();
    // Old state goes first, so that each early return below leaves isUnderWay false. A failed read
    // and an empty file end quietly, while a file that does not parse raises an alert.
    clearImportVariables();
    if (!file || file->fileData.isEmpty()) {
        layout.hideProgressBar();
        return;
    }
    const XmlParseResult parsed = parseXml(file->fileData, {.keepWhitespace = false});
    if (!parsed.ok()) {
        layout.showUserAlert(AlertKeys::LOCAL_IMPORT_FAILED, {});
        layout.hideProgressBar();
        return;
    }
    // All three values are stored before menu_New, because the template may open during that call
    // and isUnderWay must already be true.
    xmlImport = parsed.root;
    strImportedFileName = ManageModel::instance().validateDocName(file->fileName);
    strImportedFilePath = file->filePath;
    commands.menu_New(strImportedFileName, true);
}

void DocumentImport::parseLocalImportedFile()
{
    if (xmlImport.isNull()) {
        CreateLayout::instance().hideProgressBar();
        return;
    }
    WFControlModel::instance().xmlDocManifest = parseXml(WFControlModel::strTemplateManifest).root;
    delete pictures;
    pictures = new BAImageLoaderHelper(strImportedFilePath, xmlImport, reader.get(), this);
    // Connected before loadImages, so a completion signalled during that call is not missed.
    connect(pictures, &BAImageLoaderHelper::imageBaLoadComplete, this, &DocumentImport::baImagesLoaded);
    pictures->loadImages();
}

void DocumentImport::baImagesLoaded()
{
    if (pictures) {
        // This runs inside the loader's own signal, so the loader is deleted later, not on the
        // spot. Disconnecting keeps a repeated signal from starting a second conversion.
        pictures->disconnect(this);
        pictures->deleteLater();
    }
    uploadLocalImportFile();
}

void DocumentImport::uploadLocalImportFile()
{
    // Writing and parsing again gives the converter a tree of its own, so xmlImport can be
    // emptied. The path is still needed and stays until parserComplete.
    const XmlNode copy = parseXml(writeXml(xmlImport), {.keepWhitespace = false}).root;
    xmlImport = XmlNode();
    delete conversion;
    conversion = new ManagerConversion(this);
    conversion->path = strImportedFilePath;
    conversion->reader = reader.get();
    connect(conversion, &ManagerConversion::parserCompleteEvent, this, &DocumentImport::parserComplete);
    conversion->parseToMockUP(copy);
}

void DocumentImport::parserComplete(const XmlNode& controls)
{
    if (conversion) {
        conversion->disconnect(this);
        conversion->deleteLater();
    }
    clearImportVariables();
    const XmlNode converted = controls.deepCopy();
    WFControlModel& model = WFControlModel::instance();
    const XmlNode content = parseXml(WFControlModel::strTemplateContent, {.keepWhitespace = false}).root;
    // This node is a handle into content: what is appended to it becomes part of the document
    // passed to setDocument.
    XmlNode screenControls = content.firstElement(u"pages").firstElement(u"page").firstElement(u"controls");
    for (const XmlNode& control : converted.elements())
        screenControls.appendChild(control.deepCopy());
    model.setDocument(content, model.xmlComments, model.xmlDocManifest);
    model.hasDocChanges = true;
    commands.showImportedDocument();
}

void DocumentImport::clearImportVariables()
{
    xmlImport = XmlNode();
    strImportedFilePath.clear();
    strImportedFileName.clear();
}
