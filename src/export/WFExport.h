#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

struct PageBitmap;
struct ZipEntry;

/// One produced file: its name, without a folder, and its whole bytes.
struct ExportedFile {
    QString fileName;
    QByteArray fileData;
};

/// What an export reports when it ends: "Success" with the produced files (none for the gallery) or "Fault".
struct ExportResult {
    /// `ManageConstants::STR_SUCCESS` or `ManageConstants::STR_FAULT`.
    QString result;
    QList<ExportedFile> arrExportedFiles;

    bool succeeded() const;
};

/// Turns the open document into one PDF with a page per screen, one picture per screen, or one BMML document
/// per screen. Pictures and BMML documents may be zipped into one archive; the files go into the documents
/// folder, or are only kept in memory for an upload, or (pictures) are added to the gallery.
///
/// An engine serves one export: set the options, connect `fileExportComplete`, call one operation. Each
/// operation runs to its end and emits exactly one completion before it returns. The document is only read;
/// the screens' markup visibility is switched while drawing and put back afterwards.
class WFExport final : public QObject {
    Q_OBJECT
public:
    explicit WFExport(QObject* parent = nullptr);
    ~WFExport() override;

    bool boolZipExport() const { return zipExport; }
    void setBoolZipExport(bool value) { zipExport = value; }
    bool showMarkupElements() const { return showMarkup; }
    void setShowMarkupElements(bool value) { showMarkup = value; }
    bool boolBoxExport() const { return boxExport; }
    void setBoolBoxExport(bool value) { boxExport = value; }

    /// The unpacked copy of the open document, whose "Pictures/" folder goes into a BMML archive.
    void setWorkFolder(const QString& folder) { workFolder = folder; }
    /// Where the files are written; empty (the default) means the documents folder.
    void setDestinationFolder(const QString& folder) { destinationFolder = folder; }
    /// Where pictures go without zip and upload; empty (the default) means the device's gallery, and a device
    /// without one fails the export.
    void setGalleryFolder(const QString& folder) { galleryFolder = folder; }

    const QList<ExportedFile>& arrExportedFiles() const { return files; }

    void createPDF();
    void createImage();
    void createBMML();

    /// The document name without its document extension, or "Mockup " when nothing is left.
    static QString documentBaseName();
    /// A name fit for a file or zip entry name: separators and control characters become "_".
    static QString safeScreenName(const QString& name);

Q_SIGNALS:
    void fileExportComplete(const ExportResult& result);

private:
    void start();
    /// The name once more with " (2)", " (3)", ... before the extension when it was already produced.
    QString uniqueName(const QString& stem, const QString& extension);
    bool saveFile(const QString& name, const QByteArray& bytes);
    QString writeFolder() const;
    void finish(bool success);

    bool zipExport = false;
    bool showMarkup = false;
    bool boxExport = false;
    QString workFolder;
    QString destinationFolder;
    QString galleryFolder;
    QList<ExportedFile> files;
    QSet<QString> usedNames;
};
