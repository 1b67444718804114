/*
 * Holds parseXml to its limits on attributes per element, document size and attribute pairs, in
 * several encodings and through both the byte and the text overload. Helpers generate large or
 * re-encoded documents, and the tests place inputs exactly at a bound and just past it. The last
 * test compares parse times at two sizes to catch growth faster than linear.
 */
#include "base/XmlIO.h"

#include <QElapsedTimer>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The names are numbered and therefore unique, so a refusal can't come from a duplicate. A count
// of 2 gives a0="0" and a1="1".
QByteArray elementWithAttributes(int count)
{
    QByteArray element = "<page";
    for (int i = 0; i < count; ++i)
        element += " a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + '"';
    return element + "/>";
}

QByteArray repeated(int count, const QByteArray& piece)
{
    return "<root>" + piece.repeated(count) + "</root>";
}

QByteArray encoded(const char* encoding, const QByteArray& utf8)
{
    // The byte order mark tells the parser the encoding, since the documents passed here don't
    // declare one.
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return QByteArray(encoder(QString::fromUtf8(utf8)));
}

/// The shortest of several parses, in milliseconds: the least that the machine's other work added.
double bestParseMs(const QByteArray& bytes)
{
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer clock;
        clock.start();
        (void)parseXml(bytes);
        best = std::min(best, double(clock.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace

TEST(XmlBounds, ElementsWithTooManyAttributesAreRefusedInEveryEncoding)
{
    const XmlParseOptions options;
    const QByteArray many
        = "<?xml version=\"1.0\"?>\n<root>\n" + elementWithAttributes(options.maxAttributes + 1) + "\n</root>";
    QStringEncoder utf7("UTF-7");
    // The declaration stays plain ASCII so that the encoding name can be read. Only what follows
    // the first line break of the original is encoded, which keeps the line count unchanged.
    const QByteArray declaredUtf7 = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n")
        + QByteArray(utf7(QString::fromUtf8(many.sliced(many.indexOf('\n') + 1))));
    const QByteArray inputs[] = {many, encoded("UTF-16LE", many), encoded("UTF-32BE", many), declaredUtf7};
    for (const QByteArray& bytes : inputs) {
        const XmlParseResult result = parseXml(bytes);
        EXPECT_FALSE(result.ok()) << bytes.left(40).toHex().toStdString();
        EXPECT_EQ(result.errorString, u"An element has more than 8192 attributes");
        EXPECT_EQ(result.line, 3);
    }
    const XmlParseResult asText = parseXml(QString::fromUtf8(many));
    EXPECT_EQ(asText.errorString, u"An element has more than 8192 attributes");

    const XmlParseResult atTheBound = parseXml(elementWithAttributes(options.maxAttributes));
    ASSERT_TRUE(atTheBound.ok()) << atTheBound.errorString.toStdString();
    EXPECT_EQ(atTheBound.root.attributes().size(), options.maxAttributes);
    // Numbering starts at 0, so the last of 8192 attributes is a8191.
    EXPECT_EQ(atTheBound.root.attribute(u"a8191"), u"8191");
}

TEST(XmlBounds, OnlyTheEqualsSignsOfAttributesCount)
{
    // Equals signs also stand in values, a comment, a CDATA section, a processing instruction and
    // plain text. Only b and c count for the outer element, which meets the limit of 2 exactly.
    const QByteArray bytes
        = "<a b=\"x=y=z\" c='=\"='><!-- = = = --><![CDATA[ = = = ]]><?pi = = = ?>= = =<d e = \"f\"/></a>";
    const XmlParseResult result = parseXml(bytes, {.maxAttributes = 2});
    ASSERT_TRUE(result.ok()) << result.errorString.toStdString();
    EXPECT_EQ(result.root.attribute(u"c"), u"=\"=");
    EXPECT_EQ(result.root.firstElement(u"d").attribute(u"e"), u"f");
    EXPECT_FALSE(parseXml(QByteArray("<a b='1' c='2' d='3'/>"), {.maxAttributes = 2}).ok());
}

TEST(XmlBounds, TheWholeDocumentIsBoundedInSizeAndInAttributePairs)
{
    const QByteArray document = repeated(100, "<e a=\"1\"/>");
    // The bound is inclusive: the document has 13 + 100 * 10 = 1013 bytes, passes at 1013 and
    // fails at 1012.
    EXPECT_TRUE(parseXml(document, {.maxSize = document.size()}).ok());
    const XmlParseResult large = parseXml(document, {.maxSize = document.size() - 1});
    EXPECT_FALSE(large.ok());
    EXPECT_TRUE(large.errorString.startsWith(u"The document is larger than")) << large.errorString.toStdString();
    EXPECT_FALSE(parseXml(QString::fromUtf8(document), {.maxSize = 100}).ok());
    // UTF-16 needs two bytes for each of these characters plus the mark, 2028 bytes against a
    // limit of 1013.
    EXPECT_FALSE(parseXml(encoded("UTF-16LE", document), {.maxSize = document.size()}).ok());

    // Each element of 64 attributes costs 2,016 pairs to check for duplicates.
    const QByteArray rows = repeated(100, elementWithAttributes(64));
    // The pairs add up over the whole document: no single element comes near 201,600, but a
    // hundred of them reach it exactly.
    EXPECT_TRUE(parseXml(rows, {.maxAttributePairs = 100 * 2016}).ok());
    const XmlParseResult tooMany = parseXml(rows, {.maxAttributePairs = 100 * 2016 - 1});
    EXPECT_FALSE(tooMany.ok());
    EXPECT_FALSE(tooMany.errorString.isEmpty());
}

TEST(XmlBounds, DocumentsInOtherEncodingsStillRead)
{
    const QByteArray utf8 = "<a v=\"é€\"><b>ü</b></a>";
    // ISO-8859-1 has no euro sign, so this document is checked apart from the others; windows-1252
    // has it at 0x80.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a v=\"\xE9\"><b>\xFC</b></a>";
    const QByteArray windows = "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a v=\"\xE9\x80\"><b>\xFC</b></a>";
    for (const QByteArray& bytes : {utf8, encoded("UTF-16BE", utf8), encoded("UTF-32LE", utf8), windows}) {
        const XmlParseResult result = parseXml(bytes);
        ASSERT_TRUE(result.ok()) << result.errorString.toStdString();
        EXPECT_EQ(result.root.attribute(u"v"), u"é€");
        EXPECT_EQ(result.root.firstElement(u"b").text(), u"ü");
    }
    EXPECT_EQ(parseXml(latin1).root.attribute(u"v"), u"é");
    EXPECT_FALSE(parseXml(QByteArray("<?xml version=\"1.0\" encoding=\"no-such\"?><a/>")).ok());
    // Without a mark or a declaration the bytes are read as UTF-8, where 0xFF can't occur.
    EXPECT_FALSE(parseXml(QByteArray("<a v=\"\xFF\xFE\"/>")).ok());
}

// Each input is read whole at a size and at eight times that size: reading time that grows with the square of
// the size would take 64 times as long, and one that grows with the size about eight times.
TEST(XmlBounds, ReadingTimeGrowsLinearlyWithTheInput)
{
    const std::pair<const char*, std::function<QByteArray(int)>> shapes[] = {
        {"one element's attributes", [](int n) -> QByteArray { return elementWithAttributes(n / 2); }},
        {"sibling elements",
            [](int n) -> QByteArray {
                return repeated(n, "<control id=\"c\" name=\"Button\"><text>Go</text></control>");
            }},
        {"elements of many attributes",
            [](int n) -> QByteArray { return repeated(n / 10, elementWithAttributes(50)); }},
        {"nesting",
            [](int n) -> QByteArray {
                // Each block is 100 levels deep and only the number of blocks grows, so the depth
                // stays the same at both sizes.
                return repeated(n / 100, QByteArray("<g>").repeated(100) + QByteArray("</g>").repeated(100));
            }},
        {"one long value", [](int n) -> QByteArray { return "<a v=\"" + QByteArray(n * 50, 'x') + "\"/>"; }},
    };
    for (const auto& [shape, make] : shapes) {
        const double small = bestParseMs(make(10000));
        const double large = bestParseMs(make(80000));
        // The factor 24 leaves threefold room over linear growth and stays well under 64. The
        // added 5 ms keep noise from deciding when the small run is very short.
        EXPECT_LT(large, 24 * small + 5) << shape << ": " << small << " ms, eight times the input " << large << " ms";
    }
}
