/*
 * Draws or converts the open document's screens one at a time and packs the results as a PDF, as
 * pictures or as BMML documents. An operation calls `start`, walks the page indexes that
 * `DataHelper` counts, skips those without a view, and takes its output names from `uniqueName`.
 * Finished files collect in `files`, through `saveFile` or, for unzipped upload pictures,
 * directly; gallery pictures go straight to disk and leave that list empty. Whichever way an
 * operation ends, `finish` emits its completion, so an early return has to call it first.
 */
#include "export/WFExport.h"

#include "base/ManageModel.h"
#include "base/StringUtils.h"
#include "base/XmlIO.h"
#include "bmml/ManagerConversion.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/PdfWriter.h"
#include "platform/Zip.h"
#include "storage/ManageConstants.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>
#include <deque>
#include <future>

namespace {

// Reads one attribute of the page's `pagenotes`. A null page or one without notes gives an empty
// string, which `addPdfPage` takes as "leave this line out". `escaped` is for attributes whose
// stored value carries text escapes of its own.
QString pagesNoteText(const XmlNode& page, QStringView attribute, bool escaped)
{
    const XmlNode notes = page ? page.firstElement(u"pagenotes") : XmlNode();
    if (!notes)
        return {};
    const QString stored = notes.attribute(attribute);
    return escaped ? StringUtils::unescapeText(stored) : stored;
}

/// At most this many drawn screens wait for their JPEG at a time, so a long document does not hold all its
/// pictures at once.
constexpr size_t kPicturesInFlight = 4;

/// A drawn screen on its way into the PDF.
struct PdfScreen {
    QString name;
    int width = 0;
    int height = 0;
    QString purpose;
    QString status;
    QString description;
    // The result can be taken only once, and the future makes the struct move-only. `get` blocks
    // until the encoder thread is done.
    std::future<QByteArray> jpeg;
};

/// Adds the page of one screen: its name, its notes and its picture; false when the picture could not be placed.
bool addPdfPage(PdfWriter& pdf, PdfScreen& screen)
{
    const int w = screen.width;
    const int h = screen.height;
    // Each note that is present adds 30 units to the page height: a 600 x 700 screen with purpose
    // and status gives 40 + 60 + 700 + 10 = 810, on a page of the minimum width 800.
    const int notes
        = int(!screen.purpose.isEmpty()) + int(!screen.status.isEmpty()) + int(!screen.description.isEmpty());
    const double pageWidth = std::max(w + 10, 800);
    const double pageHeight = std::max(40 + 30 * notes + h + 10, 600);
    pdf.addPage(pageWidth, pageHeight);
    pdf.textCell(10, 10, pageWidth - 20, 20, screen.name, 16, PdfWriter::Align::Center);
    double y = 40;
    if (!screen.purpose.isEmpty()) {
        pdf.textCell(10, y, pageWidth - 20, 20, WFExport::tr("Purpose: ") + screen.purpose, 12, PdfWriter::Align::Left);
        y = 60;
    }
    // The status line sits at 60 below a purpose, or at 40 without one. In both cases the picture
    // then starts at 85.
    if (!screen.status.isEmpty()) {
        pdf.textCell(10, y, pageWidth - 20, 20, WFExport::tr("Status: ") + screen.status, 12, PdfWriter::Align::Left);
        y = 85;
    }
    // Waits here for the encoder thread. A picture that cannot be placed does not stop the page:
    // the description is still written and the caller learns of it from the result.
    const bool placed = pdf.jpegImage(screen.jpeg.get(), 10, y, w, h);
    y += h + 10;
    if (!screen.description.isEmpty())
        pdf.multiLineCell(10, y, pageWidth - 40, 40, WFExport::tr("Description: ") + screen.description, 12);
    return placed;
}

} // namespace

bool ExportResult::succeeded() const
{
    return result == ManageConstants::STR_SUCCESS;
}

WFExport::WFExport(QObject* parent)
    : QObject(parent)
{
}

WFExport::~WFExport() = default;

// The fallback ends in a space because screen names are appended to it directly: "Mockup " and
// "Home" give "Mockup Home.png", while a document named "Shop" gives "ShopHome.png".
QString WFExport::documentBaseName()
{
    ManageModel& model = ManageModel::instance();
    const QString name = model.validateDocName(model.strDocName);
    return name.isEmpty() ? QStringLiteral("Mockup ") : safeScreenName(name);
}

// Replaces character for character, so the length stays the same. Different names can become
// equal, as "a/b" and "a\b" both give "a_b"; `uniqueName` separates them afterwards.
QString WFExport::safeScreenName(const QString& name)
{
    QString safe = name;
    for (QChar& c : safe) {
        const char16_t u = c.unicode();
        if (u == u'/' || u == u'\\' || u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0x2028 || u == 0x2029)
            c = QLatin1Char('_');
    }
    return safe;
}

// Clears the names as well as the files, so numbering starts afresh with each operation.
void WFExport::start()
{
    files.clear();
    usedNames.clear();
}

// Names are compared with those of the current operation only, not with files already in the
// folder. Two screens that both give "ShopHome" become "ShopHome.png" and "ShopHome (2).png".
QString WFExport::uniqueName(const QString& stem, const QString& extension)
{
    QString name = stem + extension;
    for (int n = 2; usedNames.contains(name); ++n)
        name = stem + QStringLiteral(" (%1)").arg(n) + extension;
    usedNames.insert(name);
    return name;
}

QString WFExport::writeFolder() const
{
    return destinationFolder.isEmpty() ? ManageModel::instance().docsStorageDirectory() : destinationFolder;
}

// An upload skips the disk and only records the bytes. Otherwise the file is recorded after its
// write succeeded, so `files` never lists one that is not there; having no folder counts as a
// failed write.
bool WFExport::saveFile(const QString& name, const QByteArray& bytes)
{
    if (!boxExport) {
        const QString folder = writeFolder();
        if (folder.isEmpty() || !AtomicFile::write(QDir(folder).filePath(name), bytes).ok())
            return false;
    }
    files.append({name, bytes});
    return true;
}

void WFExport::finish(bool success)
{
    ExportResult result;
    result.result = success ? ManageConstants::STR_SUCCESS : ManageConstants::STR_FAULT;
    // A failed export reports no files, even when some were written before the failure.
    if (success)
        result.arrExportedFiles = files;
    Q_EMIT fileExportComplete(result);
}

void WFExport::createPDF()
{
    start();
    DataHelper& helper = DataHelper::instance();
    PdfWriter pdf;
    bool pictures = true;
    // Each screen's JPEG is encoded on a thread of its own while the next screens are drawn; the pages go into
    // the PDF in screen order, and only a few pictures wait for their turn at a time.
    std::deque<PdfScreen> waiting;
    const auto addOldest = [&] {
        // The call stands before `pictures` so that it runs even after an earlier failure; the
        // other way round, `&&` would skip the remaining pages.
        pictures = addPdfPage(pdf, waiting.front()) && pictures;
        waiting.pop_front();
    };
    const int count = helper.intTotalPages();
    for (int i = 0; i < count; ++i) {
        ScreenView* view = helper.getPageInstance(i);
        if (!view)
            continue;
        PageBitmap picture = helper.getPageBitmap(i, false, showMarkup);
        const XmlNode page = view->dataProvider();
        // The fields are initialised in order, so name and size are read before the bitmap is
        // moved to the encoder thread in the last one.
        PdfScreen screen{.name = picture.pageName,
            .width = picture.width,
            .height = picture.height,
            .purpose = pagesNoteText(page, u"purpose", true),
            .status = pagesNoteText(page, u"status", false),
            .description = pagesNoteText(page, u"description", true),
            .jpeg = std::async(std::launch::async, DataHelper::encodeJpeg, std::move(picture.bmpd))};
        waiting.push_back(std::move(screen));
        // Pushing the fifth screen makes the queue 5 long, so the first screen is awaited and
        // placed, which leaves 4 waiting.
        if (waiting.size() > kPicturesInFlight)
            addOldest();
    }
    while (!waiting.empty())
        addOldest();
    const QByteArray bytes = pdf.bytes();
    // The checks run from left to right, so nothing is saved when a picture failed or the PDF came
    // out empty.
    finish(pictures && !bytes.isEmpty() && saveFile(uniqueName(documentBaseName(), QStringLiteral(".pdf")), bytes));
}

void WFExport::createImage()
{
    start();
    DataHelper& helper = DataHelper::instance();
    const QString base = documentBaseName();
    const int count = helper.intTotalPages();
    // The gallery is used only when neither option is set. With both set, the archive is built and
    // `saveFile` keeps it in memory.
    const bool toGallery = !zipExport && !boxExport;
    QString gallery;
    if (toGallery) {
        gallery = galleryFolder.isEmpty() ? Folders::gallery() : galleryFolder;
        if (gallery.isEmpty() || !QDir().mkpath(gallery)) {
            finish(false);
            return;
        }
    }
    QList<ZipEntry> entries;
    for (int i = 0; i < count; ++i) {
        if (!helper.getPageInstance(i))
            continue;
        if (toGallery) {
            PageBitmap picture = helper.getPageBitmap(i, false, showMarkup);
            const QString name = uniqueName(base + safeScreenName(picture.pageName), QStringLiteral(".png"));
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            const bool encoded = QImageWriter(&buffer, "png").write(picture.bmpd);
            // Releases the pixels before the write, since the encoded bytes are all that is needed
            // from here on.
            picture.bmpd = QImage();
            if (!encoded || !AtomicFile::write(QDir(gallery).filePath(name), png).ok()) {
                // The first failure ends the export, but gallery pictures written before it stay
                // there.
                finish(false);
                return;
            }
            continue;
        }
        // Asking for encoded bytes fills `baImage` and leaves `bmpd` null; the gallery branch
        // above asks for the reverse.
        const PageBitmap picture = helper.getPageBitmap(i, true, showMarkup);
        // The bytes are JPEG, under the ".png" name that stored exports have always carried.
        const QString name = uniqueName(base + safeScreenName(picture.pageName), QStringLiteral(".png"));
        if (zipExport)
            entries.append({name, picture.baImage});
        else
            files.append({name, picture.baImage});
    }
    if (toGallery) {
        files.clear();
        finish(true);
        return;
    }
    if (!zipExport) {
        finish(true);
        return;
    }
    const ZipWriteResult archive = Zip::write(entries);
    finish(archive.ok() && saveFile(uniqueName(base, QStringLiteral(".zip")), archive.bytes));
}

void WFExport::createBMML()
{
    start();
    DataHelper& helper = DataHelper::instance();
    const QString base = documentBaseName();
    const int count = helper.intTotalPages();
    QList<ZipEntry> entries;
    bool allSaved = true;
    for (int i = 0; i < count; ++i) {
        ScreenView* view = helper.getPageInstance(i);
        if (!view)
            continue;
        const XmlNode page = view->dataProvider();
        // Writing the page out and parsing it again gives the conversion a tree of its own, so
        // whatever it changes cannot reach the open document.
        const XmlParseResult copy = parseXml(writeXmlString(page), XmlParseOptions::document());
        ManagerConversion conversion;
        conversion.xmlMasterComponents = WFControlModel::instance().xmlMasterComponents;
        const XmlNode mockup = copy.ok() ? conversion.convertToVezizuzae(copy.root) : XmlNode();
        const QByteArray bytes = mockup ? writeXml(mockup) : QByteArray();
        const QString screen = safeScreenName(page.attribute(u"name"));
        if (zipExport) {
            entries.append({uniqueName(base + screen, QStringLiteral(".bmml")), bytes});
            continue;
        }
        const QString name = uniqueName(base + QLatin1Char('_') + screen, QStringLiteral(".bmml"));
        // `saveFile` stands before `allSaved`, so the remaining screens are still written after
        // one has failed. A screen that gives no bytes is not written and fails the export as a
        // whole.
        allSaved = !bytes.isEmpty() && saveFile(name, bytes) && allSaved;
    }
    if (!zipExport) {
        finish(allSaved);
        return;
    }
    // These entries keep their file names and bypass `uniqueName`, because the folder prefix sets
    // them apart from the screens. Files that cannot be opened are left out without failing the
    // export.
    const QDir pictures(QDir(workFolder).filePath(QStringLiteral("Pictures")));
    if (!workFolder.isEmpty() && pictures.exists()) {
        for (const QFileInfo& info : pictures.entryInfoList(QDir::Files, QDir::Name)) {
            QFile file(info.filePath());
            if (!info.isFile() || !file.open(QIODevice::ReadOnly))
                continue;
            entries.append({QStringLiteral("Pictures/") + info.fileName(), file.readAll()});
        }
    }
    const ZipWriteResult archive = Zip::write(entries);
    finish(archive.ok() && saveFile(uniqueName(base, QStringLiteral(".zip")), archive.bytes));
}
