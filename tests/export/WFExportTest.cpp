/*
 * Drives WFExport from end to end: a test opens a small document through the fixture, runs an
 * export operation and inspects the ExportResult, the files in a temporary folder, or both. PDF
 * output is read back by command line tools, pictures are decoded with QImage and archives are
 * opened with Zip, so the checks rest on the finished output and not on the exporter's inner
 * state. Screens must be opened and registered before an operation runs, which openScreens does.
 * File names come from the document name in the ManageModel singleton, so a test that needs
 * another name sets it before exporting.
 */
#include "../view/ViewFixture.h"

#include "base/ManageModel.h"
#include "export/WFExport.h"
#include "model/WFControlModel.h"
#include "platform/Zip.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Builds a page with a button and a label whose right edge lies at `right`: the label is 70 wide
// and starts at right - 70, so 900 puts it at x = 830. That edge decides how wide the content is,
// and with it whether a page or picture outgrows its least size. Name and notes go in unescaped,
// so the caller must pass text that is already valid inside XML.
QString screenXml(const QString& name, const QString& notes = {}, int right = 200)
{
    return u"<page name=\""_qs + name + u"\">"_qs + notes
        + u"<style bgFillStyle=\"Solid\" backgroundColor=\"0xFFFFFF\" backgroundAlpha=\"1\"/><controls>"
          "<control name=\"Button\" id=\"b\"><data><label>Save</label></data>"
          "<transform x=\"20\" y=\"20\" width=\"80\" height=\"30\"/></control>"
          "<control name=\"Label\" id=\"l\"><data><label>Shipping</label></data>"_qs
        + QStringLiteral("<transform x=\"%1\" y=\"60\" width=\"70\" height=\"20\"/></control>").arg(right - 70)
        + u"</controls></page>"_qs;
}

/// Runs one of the installed PDF tools on the file and gives its output.
QString pdfTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // The wait gives false when the tool could not be started as well as when it needs more than
    // 20000 ms, so a machine without the tool fails the test instead of skipping it.
    EXPECT_TRUE(process.waitForFinished(20000)) << qPrintable(tool);
    EXPECT_EQ(process.exitCode(), 0) << qPrintable(tool + u' ' + QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Each test gets its own output folder, but the ManageModel values are shared by the whole
// process. The constructor sets them again, so a document name changed by one test does not reach
// the next.
class Export : public ViewFixture {
protected:
    Export()
    {
        // Endings are listed without their dot; a document name loses its ending in file names
        // when that ending is in this list.
        ManageModel::instance().arrDocFileExtensions = {u"wfp"_qs, u"bmml"_qs};
        ManageModel::instance().strDocName = u"Shop.wfp"_qs;
    }

    /// Opens a document of those screens and lends a view of each to the document.
    void openScreens(const QStringList& screens)
    {
        open(u"<wfcontent><pages>"_qs + screens.join(QString()) + u"</pages><masterComponents/></wfcontent>"_qs);
        // After open the view of screen 0 is the last page, so it is registered directly and the
        // loop starts at 1, showing each further screen to obtain its view.
        registerPage(pages.last());
        for (int i = 1; i < screens.size(); ++i)
            registerPage(show(i));
    }

    // Runs one operation on a fresh exporter; the member pointer lets createPDF, createImage and
    // createBMML share the setup. The result is taken from the completion signal by a handler that
    // writes to locals of this call, so the report has to arrive before the operation returns, and
    // exactly once. With box set the caller reads the data from the result instead of the folder;
    // with zip set the output is a single archive.
    ExportResult run(void (WFExport::*operation)(), bool zip, bool box, const QString& folder = {})
    {
        WFExport engine;
        engine.setBoolZipExport(zip);
        engine.setBoolBoxExport(box);
        engine.setDestinationFolder(folder.isEmpty() ? out.path() : folder);
        // The gallery is a subfolder of the temporary folder, so a listing of the files at the top
        // level does not include its pictures.
        engine.setGalleryFolder(out.filePath(u"gallery"_qs));
        int reports = 0;
        ExportResult result;
        QObject::connect(&engine, &WFExport::fileExportComplete, [&](const ExportResult& r) {
            ++reports;
            result = r;
        });
        (engine.*operation)();
        EXPECT_EQ(reports, 1);
        return result;
    }

    // Keeps the order of the report, so comparing this list with an expected one checks the order
    // and the number of files along with their names.
    static QStringList names(const ExportResult& result)
    {
        QStringList list;
        for (const ExportedFile& file : result.arrExportedFiles)
            list << file.fileName;
        return list;
    }

    // The folder is deleted together with the fixture, so written files have to be examined within
    // the test itself.
    QTemporaryDir out;
};

// The two screens differ in size and in the characters of their notes. The omega, written %u03A9
// in the description, is not in Helvetica's standard encoding and brings in the embedded second
// font; the two Chinese characters in the other status bring in the picture of a line.
TEST_F(Export, WritesOnePdfPagePerScreenWithTitleNotesAndFallbackFont)
{
    openScreens({
        screenXml(u"Home"_qs,
            u"<pagenotes purpose=\"Sign%20in\" status=\"Draft\" description=\"%u03A9mega%20menu%20first\"/>"_qs),
        screenXml(u"Cart"_qs, u"<pagenotes status=\"\u6F22\u5B57\"/>"_qs, 900),
    });
    const ExportResult result = run(&WFExport::createPDF, false, false);
    ASSERT_TRUE(result.succeeded());
    ASSERT_EQ(names(result), QStringList{u"Shop.pdf"_qs});
    const QString path = out.filePath(u"Shop.pdf"_qs);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The result carries the same bytes as the file on disk, even though the box flag is off.
    EXPECT_EQ(written.readAll(), result.arrExportedFiles[0].fileData);

    // The first screen fits the least page; the second is as wide as its content plus the margins.
    const QString info = pdfTool(u"pdfinfo"_qs, {u"-f"_qs, u"1"_qs, u"-l"_qs, u"2"_qs, path});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+2\\n"_qs))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression(u"Page\\s+1 size:\\s+800 x 600 pts"_qs))) << qPrintable(info);
    // The width is captured as a number instead of being spelled out, so the test does not depend
    // on the exact margins. The label reaches x = 900, so the page has to exceed the least width
    // of 800.
    const QRegularExpressionMatch wide = QRegularExpression(u"Page\\s+2 size:\\s+(\\d+) x 600 pts"_qs).match(info);
    EXPECT_GT(wide.captured(1).toInt(), 800) << qPrintable(info);

    const QString fonts = pdfTool(u"pdffonts"_qs, {path});
    EXPECT_TRUE(fonts.contains(u"Helvetica"_qs)) << qPrintable(fonts);
    // The pattern is not anchored, so a subset prefix before the font name is accepted, as is a
    // style after it. The yes belongs to the column that tells whether the font is embedded.
    EXPECT_TRUE(fonts.contains(QRegularExpression(u"Roboto\\S*\\s+CID TrueType\\s+Identity-H\\s+yes"_qs)))
        << qPrintable(fonts);

    // The layout option keeps a caption and its value on one line, so "Status: Draft" can be found
    // as one string; the lone dash sends the text to standard output.
    const QString text = pdfTool(u"pdftotext"_qs, {u"-layout"_qs, path, u"-"_qs});
    for (const QString& expected :
        {u"Home"_qs, u"Purpose: Sign in"_qs, u"Status: Draft"_qs, u"Description: \u03A9mega menu first"_qs, u"Cart"_qs})
        EXPECT_TRUE(text.contains(expected)) << qPrintable(expected) << "\n" << qPrintable(text);

    // A line that neither font can show is drawn as a picture beside the two screens.
    EXPECT_FALSE(text.contains(u"\u6F22"_qs));
    const QString images = pdfTool(u"pdfimages"_qs, {u"-list"_qs, path});
    // Columns: page, number, type, width, height, colour, components, bits, encoding, ...
    QStringList encodings;
    for (const QString& line : images.split(u'\n')) {
        // The heading and the ruler below it drop out because their first field converts to 0. A
        // row needs more than 8 fields since the encoding is the ninth, at index 8.
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() > 8 && fields[0].toInt() > 0)
            encodings << fields[8];
    }
    // Two screens stored as jpeg and one line of text stored in another encoding make three
    // pictures.
    EXPECT_EQ(encodings.size(), 3) << qPrintable(images);
    EXPECT_EQ(encodings.count(u"jpeg"_qs), 2) << qPrintable(images);
}

// The 400 words need more room than one page leaves for them. The closing "end" shows that the
// tail of the text survives the page break, and the page count may be anything from 2 to 9, so
// small changes in line breaking do not matter.
TEST_F(Export, ContinuesALongDescriptionOnAFurtherPage)
{
    QString words;
    for (int i = 0; i < 400; ++i)
        words += u"word%20"_qs;
    openScreens({screenXml(u"Home"_qs, u"<pagenotes description=\""_qs + words + u"end\"/>"_qs)});
    const ExportResult result = run(&WFExport::createPDF, false, true);
    ASSERT_TRUE(result.succeeded());
    // With the box flag set the PDF exists just as bytes in the result, so it is written out here
    // for the tools to read.
    QFile file(out.filePath(u"kept.pdf"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(result.arrExportedFiles[0].fileData);
    file.close();
    const QString info = pdfTool(u"pdfinfo"_qs, {file.fileName()});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+[2-9]\\n"_qs))) << qPrintable(info);
    EXPECT_TRUE(pdfTool(u"pdftotext"_qs, {file.fileName(), u"-"_qs}).contains(u"end"_qs));
}

// The names cover a duplicate, path separators, and a line break with a backslash. The second
// "Home" gains " (2)", while separators and the line break turn into "_", so "/../../x" becomes
// "_.._.._x", which is one plain file name.
TEST_F(Export, KeepsOnePictureOfTheScreensSizePerScreenUnderSafeUniqueNames)
{
    openScreens({screenXml(u"Home"_qs), screenXml(u"Home"_qs, {}, 900), screenXml(u"/../../x"_qs),
        screenXml(u"a&#10;b\\c"_qs)});
    const ExportResult kept = run(&WFExport::createImage, false, true);
    ASSERT_TRUE(kept.succeeded());
    EXPECT_EQ(names(kept),
        (QStringList{u"ShopHome.png"_qs, u"ShopHome (2).png"_qs, u"Shop_.._.._x.png"_qs, u"Shopa_b_c.png"_qs}));
    QList<QSize> sizes;
    // The format is given explicitly because the kept data is JPEG under a name ending in .png;
    // the gallery files further down are read as PNG.
    for (const ExportedFile& file : kept.arrExportedFiles)
        sizes << QImage::fromData(file.fileData, "JPEG").size();
    // Small screens get the least picture; the wide one is its content's width and 5 more.
    EXPECT_EQ(sizes, (QList<QSize>{{550, 400}, sizes[1], {550, 400}, {550, 400}}));
    // The comparison above uses sizes[1] on both sides, so these two lines carry the real check of
    // the wide screen: wider than the least 550, but no higher than the least 400.
    EXPECT_GT(sizes[1].width(), 550);
    EXPECT_EQ(sizes[1].height(), 400);
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty()) << "kept files are not written";

    const ExportResult zipped = run(&WFExport::createImage, true, false);
    ASSERT_TRUE(zipped.succeeded());
    EXPECT_EQ(names(zipped), QStringList{u"Shop.zip"_qs});
    const ZipReadResult archive = Zip::readFile(out.filePath(u"Shop.zip"_qs));
    ASSERT_TRUE(archive.ok()) << qPrintable(archive.error);
    QStringList entries;
    for (const ZipEntry& entry : archive.entries) {
        entries << entry.name;
        EXPECT_TRUE(Zip::isSafeEntryName(entry.name)) << qPrintable(entry.name);
    }
    // The archive must use the same names in the same order as the kept run, and the next line
    // asks for identical picture bytes as well.
    EXPECT_EQ(entries, names(kept));
    EXPECT_EQ(archive.data(u"ShopHome (2).png"_qs), kept.arrExportedFiles[1].fileData);

    // The gallery receives real pictures, and the report lists none.
    const ExportResult gallery = run(&WFExport::createImage, false, false);
    ASSERT_TRUE(gallery.succeeded());
    EXPECT_TRUE(gallery.arrExportedFiles.isEmpty());
    // The gallery picture is in another format than the kept one, so the sizes are compared and
    // not the bytes.
    EXPECT_EQ(QImage(out.filePath(u"gallery/ShopHome (2).png"_qs), "PNG").size(), sizes[1]);
}

TEST_F(Export, DrawsTurnedPartsAsTheScreenShowsThem)
{
    // A phone on its side, an icon turned a quarter and a label written upwards: each turns a part of its own.
    openScreens({uR"(<page name="Home"><controls>
          <control name="iPhone" id="phone"><transform x="10" y="10" width="510" height="282"/>
            <advancedproperties orientation="landscape" pattern="allWhite" topBar="true"/></control>
          <control name="Icon" id="icon"><data><label/></data><transform x="560" y="30" width="32" height="32"/>
            <advancedproperties icon="UndoIcon" iconSize="medium" iconRotation="90" iconColor="0x000000"/></control>
          <control name="Label" id="up"><data><label>Upwards text</label></data>
            <transform x="560" y="100" width="20" height="100"/><advancedproperties textOrientation="up"/></control>
        </controls></page>)"_qs});
    Page* page = dynamic_cast<Page*>(WFControlModel::instance().acPages.front().get());
    ASSERT_TRUE(page);
    // Brings the layout up to date first, since the content rectangle read below decides which
    // part of the scene is drawn.
    page->validateNow();

    // With neither flag set the picture goes to the gallery as PNG, which is lossless, so a
    // difference found below comes from drawing and not from compression.
    ASSERT_TRUE(run(&WFExport::createImage, false, false).succeeded());
    const QImage exported(out.filePath(u"gallery/ShopHome.png"_qs), "PNG");
    ASSERT_FALSE(exported.isNull());

    // The screen as the canvas's scene draws it, from the same corner of its content.
    QImage shown(exported.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the scene need not paint all of them. White is what
    // the exported picture is expected to show where nothing is drawn.
    shown.fill(Qt::white);
    {
        QPainter painter(&shown);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Source and target have the same size, so the scene is rendered at scale 1, pixel for
        // pixel comparable with the export.
        const QRectF source(page->getContentRect().topLeft(), QSizeF(exported.size()));
        scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(exported.size())), source);
    }
    // Text drawn whole or from a cached picture lands a fraction of a pixel apart, so compare blocks of 4 x 4.
    const QSize blocks = shown.size() / 4;
    // Smooth scaling averages a block into one pixel. A shift by part of a pixel moves that
    // average a little, while a part turned the wrong way moves it a lot.
    const QImage a = shown.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = exported.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Counts blocks whose grey values are more than 48 apart: 200 against 160 passes, 200 against
    // 150 is counted. A single such block fails the test.
    int unlike = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            unlike += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 48;
    }
    EXPECT_EQ(unlike, 0) << "the exported picture differs from the screen in " << unlike << " blocks";
}

TEST_F(Export, WritesBmmlPerScreenOrZippedWithThePicturesAndReportsAFailedWrite)
{
    openScreens({screenXml(u"Home"_qs), screenXml(u"Home"_qs)});
    // Without a document name the base is "Mockup ". Loose files put an underscore between base
    // and screen name, giving "Mockup _Home.bmml", while the archive entry further down is "Mockup
    // Home.bmml".
    ManageModel::instance().strDocName = QString();
    const ExportResult files = run(&WFExport::createBMML, false, false);
    ASSERT_TRUE(files.succeeded());
    EXPECT_EQ(names(files), (QStringList{u"Mockup _Home.bmml"_qs, u"Mockup _Home (2).bmml"_qs}));
    QFile first(out.filePath(u"Mockup _Home.bmml"_qs));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray bmml = first.readAll();
    EXPECT_TRUE(bmml.startsWith("<mockup")) << bmml.left(80).constData();
    EXPECT_TRUE(bmml.contains("Save") && bmml.contains("Shipping")) << bmml.constData();

    QTemporaryDir work;
    QDir(work.path()).mkpath(u"Pictures"_qs);
    // The archive is checked for this entry's name, so the bytes need not form an image.
    QFile picture(work.filePath(u"Pictures/logo.png"_qs));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("not really a picture");
    picture.close();
    // Set up by hand because run has no parameter for the work folder, which is where the exporter
    // finds Pictures.
    WFExport engine;
    engine.setBoolZipExport(true);
    engine.setBoolBoxExport(true);
    engine.setWorkFolder(work.path());
    ExportResult zipped;
    QObject::connect(&engine, &WFExport::fileExportComplete, [&](const ExportResult& r) { zipped = r; });
    engine.createBMML();
    ASSERT_TRUE(zipped.succeeded());
    // If the list were empty, value(0) would give a default ExportedFile, so a missing archive
    // shows up as a failed comparison and not as an access out of range.
    const ZipReadResult archive = Zip::read(zipped.arrExportedFiles.value(0).fileData);
    QStringList entries;
    for (const ZipEntry& entry : archive.entries)
        entries << entry.name;
    EXPECT_EQ(entries, (QStringList{u"Mockup Home.bmml"_qs, u"Mockup Home (2).bmml"_qs, u"Pictures/logo.png"_qs}));

    // A destination that cannot be written fails the export and lists nothing.
    const ExportResult failed = run(&WFExport::createBMML, false, false, out.filePath(u"Mockup _Home.bmml"_qs));
    EXPECT_EQ(failed.result, u"Fault"_qs);
    EXPECT_TRUE(failed.arrExportedFiles.isEmpty());
}

TEST_F(Export, KeepsTheBlanksAroundATextInBmml)
{
    openScreens({screenXml(u"Home"_qs)});
    // The node is a handle into the open document, so the text set through it is what the export
    // reads.
    XmlNode label = WFControlModel::instance().getControlXML(u"l"_qs);
    ASSERT_TRUE(label);
    label.firstElement(u"data").firstElement(u"label").setText(u" Total: "_qs);
    const ExportResult files = run(&WFExport::createBMML, false, false);
    ASSERT_TRUE(files.succeeded());
    QFile file(out.filePath(names(files).value(0)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bmml = file.readAll();
    // BMML holds the text percent-encoded: a blank becomes %20 and the colon %3A, so " Total: "
    // must read "%20Total%3A%20", with a blank left at both ends.
    EXPECT_TRUE(bmml.contains("%20Total%3A%20")) << bmml.constData();
}

// An empty name gives "Mockup " with its trailing blank. "Shop.old" stays whole because old is not
// among the extensions that the fixture sets.
TEST_F(Export, NamesFilesAfterTheDocumentWithoutItsExtension)
{
    const struct {
        QString document;
        QString base;
    } rows[] = {{{}, u"Mockup "_qs}, {u"Shop.wfp"_qs, u"Shop"_qs}, {u"Shop.bmml"_qs, u"Shop"_qs},
        {u"Shop.old"_qs, u"Shop.old"_qs}};
    for (const auto& row : rows) {
        ManageModel::instance().strDocName = row.document;
        EXPECT_EQ(WFExport::documentBaseName(), row.base) << qPrintable(row.document);
    }
}

} // namespace
