/*
 * Runs the picture loader over small documents parsed in memory, with a fake reader that answers
 * from a table of addresses and bytes instead of disk or network. The loader rewrites the src
 * elements of the very document it is given, so each test keeps that node and reads the outcome
 * back from it. Stored pictures are also recorded in the manifest of the WFControlModel singleton,
 * which therefore has to be emptied before an import. Completion arrives as a signal, either
 * inside loadImages or later from the event loop, so listeners are connected before loading
 * starts.
 */
#include "BmmlFixture.h"

#include "bmml/BAImageLoaderHelper.h"
#include "model/WFControlModel.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

using namespace BmmlFixture;

namespace {

QByteArray pngBytes()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString fileUrl(const QString& relative)
{
    return QUrl::fromLocalFile(TestSupport::dataPath(relative)).toString();
}

// Builds one control around a picture source. The source goes into the markup as it stands, so it
// must not hold characters such as & or < that XML would need escaped.
QString image(const QString& src, const QString& type = QStringLiteral("Image"))
{
    return "<control controlTypeID=\"com.vezizuza.mockups::" + type + "\"><controlProperties><src>" + src
        + "</src></controlProperties></control>";
}

// Collects the src texts at every depth in document order, empty ones included, which lets a test
// match results to its inputs by index.
QStringList sources(const XmlNode& document)
{
    QStringList texts;
    for (const XmlNode& src : document.descendants(u"src"))
        texts.append(src.text());
    return texts;
}

struct PictureImport {
    Services services;
    FakeReader reader;
    int signals_ = 0;

    // The model is a singleton, so a fresh manifest keeps entries of an earlier test out of the
    // counts.
    PictureImport() { WFControlModel::instance().xmlDocManifest = parse("<manifest/>"); }

    // Loads once and hands back the rewritten document. The count of signals is not reset, so a
    // second call on the same object would find its wait already satisfied.
    XmlNode load(const QString& controls, const QString& path, int timeoutMs = 2000)
    {
        const XmlNode document = parse(bmmlDocument(controls));
        BAImageLoaderHelper helper(path, document, &reader);
        helper.timeoutMs = timeoutMs;
        QObject::connect(&helper, &BAImageLoaderHelper::imageBaLoadComplete, [this] { ++signals_; });
        helper.loadImages();
        // A non-fatal check, because the fatal gtest macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(waitFor([this] { return signals_ > 0; }));
        return document;
    }
};

} // namespace

TEST(PictureLoading, ADocumentWithoutPicturesCompletesAtOnce)
{
    PictureImport import;
    // The control does have a src, but its type is Map, and that source must not be asked for.
    const XmlNode document = parse(bmmlDocument(image("a.png", "Map")));
    BAImageLoaderHelper helper(fileUrl("bmml/home.bmml"), document, &import.reader);
    QObject::connect(&helper, &BAImageLoaderHelper::imageBaLoadComplete, [&] { ++import.signals_; });
    helper.loadImages();
    // Checked with no event loop run in between, so the signal has to come from within loadImages
    // itself.
    EXPECT_EQ(import.signals_, 1);
    EXPECT_TRUE(import.reader.requested.isEmpty());
}

TEST(PictureLoading, SourcesBecomeStoredPicturesOrImageError)
{
    PictureImport import;
    const QByteArray png = pngBytes();
    const QString home = fileUrl("bmml/assets/home.bmml");
    import.reader.served = {
        {fileUrl("bmml/assets/x.png"), png},
        {fileUrl("bmml/up.png"), png},
        {fileUrl("bmml/assets/my pic.png"), png},
        {fileUrl("bmml/assets/tree silhouette.jpg"), png},
        {fileUrl("bmml/assets/100%25 sure.png"), png},
        {"http://example.com/a.png", png},
        {"https://example.com/b.png", png},
        {"http://example.com/c d.png", png},
        {fileUrl("bmml/assets/notes.png"), "this is no picture"},
    };
    import.reader.stalled = {"https://example.com/slow.png"};
    // Relative sources resolve against the folder of home.bmml: "./assets/../x.png" becomes
    // bmml/assets/x.png. "100%2525%20sure.png" unescaped once is "100%25 sure.png", the literal
    // name of a served file, so no second unescaping is needed there. "tree%2520silhouette.jpg"
    // gives "tree%20silhouette.jpg" first, which is not served, and then the served name with a
    // space.
    const struct {
        QString source;
        bool stored;
    } cases[] = {
        {"./assets/../x.png", true},
        {"../up.png", true},
        {"my%20pic.png", true},
        // A name escaped twice is read unescaped twice when the once unescaped name finds nothing.
        {"./tree%2520silhouette.jpg", true},
        {"100%2525%20sure.png", true},
        {"gone%2520again.png", false},
        {"http://example.com/a.png", true},
        {"https://example.com/b.png", true},
        {"http%3A//example.com/c%20d.png", true},
        {"notes.png", false},
        {"missing.png", false},
        {"", false},
        {"https://example.com/slow.png", false},
        {"ftp://example.com/x.png", false},
        {"file:///etc/passwd", false},
    };
    QString controls;
    for (const auto& c : cases)
        controls += image(c.source);
    // The short timeout makes the stalled address give up quickly; the import cannot complete
    // before every source is settled.
    const XmlNode document = import.load(controls, home, 100);
    EXPECT_EQ(import.signals_, 1);

    const QStringList rewritten = sources(document);
    const WFControlModel& model = WFControlModel::instance();
    int stored = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].source.toStdString());
        if (cases[i].stored) {
            // The stored name ends in .png even where the source was called .jpg.
            EXPECT_TRUE(rewritten[i].startsWith("Pictures/_TQBK_") && rewritten[i].endsWith(".png"));
            EXPECT_TRUE(model.isImageStored(rewritten[i]));
            ++stored;
        } else {
            EXPECT_EQ(rewritten[i], "imageError");
        }
    }
    // The ftp source must be turned down before the reader is asked, not merely fail there.
    for (const QString& location : import.reader.requested)
        EXPECT_TRUE(location.startsWith("file:") || location.startsWith("http")) << location.toStdString();
    const QList<XmlNode> entries = model.xmlDocManifest.elements();
    // Eight sources succeed with identical bytes and still give eight entries, so pictures are
    // told apart by address and not by content. The check is fatal because entries[0] is read
    // next.
    ASSERT_EQ(entries.size(), stored);
    EXPECT_EQ(entries[0].attribute(u"type"), "image/jpeg");
    EXPECT_EQ(entries[0].attribute(u"mediatype"), "external");
    EXPECT_EQ(entries[0].attribute(u"path"), rewritten[0]);
}

TEST(PictureLoading, NestedAndRepeatedSourcesAreRewrittenEverywhere)
{
    PictureImport import;
    import.reader.served = {{ fileUrl("bmml/x.png"), pngBytes() }};
    // Puts the same picture two groups deep and in another control type, to show that the search
    // covers nesting and more than Image controls.
    const QString nested = "<control controlTypeID=\"__group__\"><groupChildrenDescriptors>"
                           "<control controlTypeID=\"__group__\"><groupChildrenDescriptors>"
        + image("x.png", "CoverFlow") + "</groupChildrenDescriptors></control></groupChildrenDescriptors></control>";
    const XmlNode document = import.load(image("x.png") + nested + image("gone.png"), fileUrl("bmml/home.bmml"));
    const QStringList rewritten = sources(document);
    ASSERT_EQ(rewritten.size(), 3);
    EXPECT_TRUE(rewritten[0].startsWith("Pictures/"));
    // Both uses of one address must end up with one stored path.
    EXPECT_EQ(rewritten[1], rewritten[0]);
    EXPECT_EQ(rewritten[2], "imageError");
    EXPECT_EQ(import.signals_, 1);
}

// Ten bytes are served against a limit of four. The read must fail as a whole and hand over no
// partial data.
TEST(PictureLoading, ReadsAreBoundedInSize)
{
    Services services;
    FakeReader reader;
    reader.served = {{"http://example.com/big", QByteArray(10, 'x')}};
    QObject context;
    std::optional<SourceReply> reply;
    ImportSource::read(&reader, {.location = QUrl("http://example.com/big"), .maxBytes = 4}, 1000, &context,
        [&](const SourceReply& r) { reply = r; });
    // Fatal, since the optional is dereferenced below.
    ASSERT_TRUE(waitFor([&] { return reply.has_value(); }));
    EXPECT_FALSE(reply->ok);
    EXPECT_TRUE(reply->data.isEmpty());
}
