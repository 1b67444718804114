#pragma once

#include "base/XmlNode.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class AIRWebController;
class BAImageLoaderHelper;
class DocumentCommands;
class ImportSourceReader;
class ManagerConversion;
struct LocalImport;

/// The import of a BMML file: the folder browser picks it (or a package, which opens as any package does),
/// storage reads it whole, the template opens as a new document named after the file, the file's pictures
/// come into the document's picture store, and its controls, converted, fill the one screen. The imported
/// document is local, unsaved and marked changed.
class DocumentImport final : public QObject {
    Q_OBJECT

public:
    explicit DocumentImport(DocumentCommands& commands);
    ~DocumentImport() override;

    /// The storage controller that reads the file; borrowed.
    void setStorage(AIRWebController* storage);

    /// The File menu's and the document list's Import; forced skips the unsaved-changes prompt.
    void menu_Import(bool force = false);
    /// The file that the folder browser picked.
    void importFileLoadHandler(const QString& path);
    /// Storage read a file whole, or could not read it (none).
    void localImportFileLoaded(const std::optional<LocalImport>& file);
    /// Whether a parsed file waits for the template to open.
    bool isUnderWay() const { return !xmlImport.isNull(); }
    /// The template has opened: load the pictures and convert the controls.
    void parseLocalImportedFile();
    /// Forgets the import under way.
    void clearImportVariables();

private:
    void importLocalFile(const QString& path);
    void baImagesLoaded();
    void uploadLocalImportFile();
    void parserComplete(const XmlNode& controls);

    DocumentCommands& commands;
    QPointer<AIRWebController> storage;
    std::unique_ptr<ImportSourceReader> reader;
    XmlNode xmlImport;
    QString strImportedFileName;
    QString strImportedFilePath;
    QPointer<BAImageLoaderHelper> pictures;
    QPointer<ManagerConversion> conversion;
};
