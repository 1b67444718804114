/*
 * Exercises the XML tree from parsing through editing to writing. Most tests parse a short text,
 * change or query it through XmlNode handles, and compare the written form or parse it again.
 * Handles refer to shared nodes, so detaching and moving keep identity, while deepCopy makes nodes
 * of its own. The writer must produce output that the parser accepts, even for characters that XML
 * can't carry.
 */
#include "base/XmlIO.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

XmlNode parsed(const QString& text, XmlParseOptions options = {})
{
    // A failed parse is recorded but doesn't stop the test, so callers then work on whatever root
    // the result holds.
    XmlParseResult result = parseXml(text, options);
    EXPECT_TRUE(result.ok()) << result.errorString.toStdString();
    return result.root;
}

/// Every character that the writer escapes or drops, and the sequences that it splits, at the start, in the
/// middle and at the end of a value, doubled, and between long runs of plain text.
QStringList escapingValues()
{
    // The single units include control characters, noncharacters and the two surrogate halves,
    // each invalid alone. The last three entries would end a CDATA section, a comment or a
    // processing instruction early.
    const QString special[] = {u"&"_qs, u"<"_qs, u">"_qs, u"\""_qs, u"'"_qs, u"\r"_qs, u"\n"_qs, u"\t"_qs,
        QString(QChar(0x0)), QString(QChar(0x1)), QString(QChar(0xB)), QString(QChar(0x1F)), QString(QChar(0xFFFE)),
        QString(QChar(0xFFFF)), QString(QChar(0xD800)), QString(QChar(0xDFFF)), u"\U0001F600"_qs, u"é€"_qs,
        u"\u007F\u0080\u07FF\u0800\uD7FF\uE000\uFFFD\U00010000\U0010FFFF"_qs, u"]]>"_qs, u"--"_qs, u"?>"_qs};
    // The run is 12 * 25 = 300 characters long and needs no escaping.
    const QString run = u"plain text, "_qs.repeated(25);
    // A high surrogate stands before an ordinary character and at the very end, the two places
    // where its partner is missing.
    QStringList values = {QString(), run, QString(QChar(0xD83D)) + u"&"_qs, u"ab"_qs + QChar(0xD83D)};
    QString all;
    for (const QString& s : special) {
        values << s + u"ab" << u"ab" + s + u"cd" << u"ab" + s << s + s;
        // Order matters here: joined in sequence, the halves 0xD800 and 0xDFFF become neighbours
        // and form a valid pair, unlike in the values built from one entry alone.
        all += s;
    }
    values << all << run + all + run << all + run + all;
    return values;
}

/// Each value as an attribute, a text, a CDATA section, a comment and a processing instruction's data, with an
/// element and an attribute name that hold a character XML cannot carry.
XmlNode escapingSample()
{
    XmlNode sample = XmlNode::element(u"sample"_qs);
    for (const QString& value : escapingValues()) {
        XmlNode attribute = XmlNode::element(u"a"_qs);
        attribute.setAttribute(u"v"_qs, value);
        attribute.setAttribute(u"w"_qs, value);
        sample.appendChild(attribute);
        XmlNode text = XmlNode::element(u"t"_qs);
        text.appendChild(XmlNode::text(value));
        sample.appendChild(text);
        XmlNode other = XmlNode::element(u"o"_qs);
        other.appendChild(XmlNode::cdata(value));
        other.appendChild(XmlNode::comment(value));
        other.appendChild(XmlNode::processingInstruction(u"pi"_qs, value));
        sample.appendChild(other);
    }
    XmlNode odd = XmlNode::element(u"odd"_qs + QChar(0x1) + u"name");
    odd.setAttribute(u"at"_qs + QChar(0xFFFF) + u"tr", u"x"_qs);
    sample.appendChild(odd);
    return sample;
}

} // namespace

TEST(XmlTree, WritesEveryEscapeAndDropExactlyAsTheKeptSample)
{
    QFile kept(TestSupport::dataPath(u"xml/escaping.xml"_qs));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray expected = kept.readAll();
    const XmlWriteOptions options{.indent = true, .declaration = true};
    EXPECT_EQ(writeXml(escapingSample(), options).toStdString(), expected.toStdString());
    // The byte writer and the string writer must agree, so both are held to the same kept file.
    EXPECT_EQ(writeXmlString(escapingSample(), options), QString::fromUtf8(expected));
}

TEST(XmlTree, RoundTripKeepsOrderUnknownContentAndText)
{
    const QString cases[] = {
        uR"(<wfcontent b="2" a="1" c=""><pages><page id="x" name="Домашняя 主页"/></pages><unknown z="1"><!--note--><?pi data?></unknown></wfcontent>)"_qs,
        uR"(<a t="line&#10;break&#9;tab&#13;"/>)"_qs,
        uR"(<a><![CDATA[<raw> & ]]>text &amp; &lt;more&gt;</a>)"_qs,
        uR"(<a x="&quot;q&quot; &amp; &lt;"> <b/> </a>)"_qs,
    };
    for (const QString& text : cases) {
        const XmlNode root = parsed(text);
        // The written text may differ from the input in form, such as in how a character is
        // escaped. So the trees are compared for content, and the second writing is compared with
        // the first to show that the form is stable.
        const QString written = writeXmlString(root);
        const XmlNode again = parsed(written);
        EXPECT_TRUE(root.sameContentAs(again)) << written.toStdString();
        EXPECT_EQ(writeXmlString(again), written);
    }
}

TEST(XmlTree, AttributesKeepOrderAndTellMissingFromEmpty)
{
    XmlNode node = parsed(uR"(<c z="1" a="" m="3"/>)"_qs);
    QStringList names;
    for (const auto& [name, value] : node.attributes())
        names << name;
    EXPECT_EQ(names, QStringList({"z", "a", "m"}));
    EXPECT_TRUE(node.hasAttribute(u"a"));
    EXPECT_FALSE(node.hasAttribute(u"q"));
    // A missing attribute reads as an empty string, just as a present but empty one does, so only
    // hasAttribute tells them apart.
    EXPECT_EQ(node.attribute(u"q"), QString());
    // Setting an existing name replaces the value in its place, while a new name goes to the end.
    node.setAttribute("a", "2");
    node.setAttribute("b", "4");
    EXPECT_EQ(writeXmlString(node), uR"(<c z="1" a="2" m="3" b="4"/>)"_qs);
}

TEST(XmlTree, LineBreaksInAttributesSurviveWriting)
{
    XmlNode node = XmlNode::element("n");
    // An XML parser turns literal line breaks and tabs in attribute values into spaces, so they
    // survive only if written as character references.
    node.setAttribute("desc", "one\ntwo\tthree\r");
    const XmlNode again = parsed(writeXmlString(node));
    EXPECT_EQ(again.attribute(u"desc"), "one\ntwo\tthree\r");
}

TEST(XmlTree, CharactersXmlCannotCarryAreDroppedSoTheOutputReadsBack)
{
    XmlNode node = XmlNode::element("n");
    // The control character and the unpaired surrogate vanish, which leaves "ab".
    node.setAttribute("v", QString("a") + QChar(0x1) + "b" + QChar(0xD800));
    node.appendChild(XmlNode::text(QString("x") + QChar(0x8) + "y"));
    // A literal "]]>" would close the section, so the writer has to break it up without changing
    // the text that is read back.
    node.appendChild(XmlNode::cdata("a]]>b"));
    // XML forbids a double hyphen within a comment and a hyphen at its end, and this text has
    // both.
    node.appendChild(XmlNode::comment("x--y-"));
    const XmlNode again = parsed(writeXmlString(node));
    EXPECT_EQ(again.attribute(u"v"), "ab");
    // text() joins the text "xy" and the CDATA content and leaves out the comment.
    EXPECT_EQ(again.text(), "xya]]>b");
}

TEST(XmlTree, LongValuesReadBackWhereverAPairOrAnEscapeFalls)
{
    // The offset moves by one unit per round, so the surrogate pair and the escaped characters
    // behind it fall on each position of a short range. A writer that works in blocks must not cut
    // a pair in two.
    for (qsizetype offset = 4090; offset < 4100; ++offset) {
        const QString value = QString(offset, u'x') + u"\U0001F600&\"é" + QString(offset, u'y') + u"\U0001F600";
        XmlNode node = XmlNode::element(u"n"_qs);
        node.setAttribute(u"v"_qs, value);
        node.appendChild(XmlNode::text(value));
        const XmlNode again = parsed(QString::fromUtf8(writeXml(node)));
        EXPECT_EQ(again.attribute(u"v"), value) << offset;
        EXPECT_EQ(again.text(), value) << offset;
    }
}

TEST(XmlTree, WhiteSpaceIsChosenPerParse)
{
    const QString text = "<a>\n  <b> x </b>\n</a>";
    // The three children are the line break with its indent, the element b and the closing line
    // break.
    EXPECT_EQ(parsed(text, {.keepWhitespace = true}).childCount(), 3);
    const XmlNode trimmed = parsed(text, {.keepWhitespace = false});
    EXPECT_EQ(trimmed.childCount(), 1);
    EXPECT_EQ(trimmed.text(), "x");
    EXPECT_EQ(parsed(text).childCount(), 3);

    // Keeping the space around text still drops the layout between elements, but not a text of blanks only.
    const XmlParseOptions aroundText{.keepWhitespace = false, .keepSpaceAroundText = true};
    const XmlNode kept
        = parsed("<a>\n  <b> x </b>\n  <c> </c>\n  <d>\t</d>\n  <e/>\n  <f>\n    <g/>\n  </f>\n</a>", aroundText);
    // Only the five elements remain. The blanks in c and d survive because they are the whole
    // content, while those around g in f count as layout.
    ASSERT_EQ(kept.childCount(), 5);
    EXPECT_EQ(kept.firstElement(u"b").text(), " x ");
    EXPECT_EQ(kept.firstElement(u"c").text(), " ");
    EXPECT_EQ(kept.firstElement(u"d").text(), "\t");
    EXPECT_EQ(kept.firstElement(u"e").childCount(), 0);
    EXPECT_EQ(kept.firstElement(u"f").childCount(), 1);
}

TEST(XmlTree, MalformedOrHostileInputIsAnErrorNotACrash)
{
    // A hundred thousand levels would exhaust the stack of an unbounded recursion, so the parser
    // has to stop with an error first.
    const QString deep = QString("<a>").repeated(100000) + QString("</a>").repeated(100000);
    // The rows cover no document at all, unclosed and mismatched tags, a repeated attribute, text
    // without an element and two roots. An entity is refused even when the document declares it.
    const QString cases[] = {
        "",
        "<a>",
        "<a></b>",
        "<a x='1' x='2'/>",
        "text",
        "<a>&undefined;</a>",
        "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>",
        "<a/><b/>",
        deep,
    };
    for (const QString& text : cases) {
        const XmlParseResult result = parseXml(text);
        EXPECT_FALSE(result.ok()) << text.left(60).toStdString();
        EXPECT_FALSE(result.errorString.isEmpty());
    }
}

TEST(XmlTree, HandlesKeepIdentityWhenDetachedAndMovedBack)
{
    XmlNode root = parsed("<r><a/><b/><c/></r>");
    XmlNode b = root.elements()[1];
    // The handle keeps the detached node usable, and putting it back gives the same node rather
    // than an equal one.
    b.detach();
    EXPECT_TRUE(b.parent().isNull());
    EXPECT_EQ(root.childCount(), 2);
    root.insertElement(1, b);
    EXPECT_EQ(root.elements()[1], b);
    EXPECT_EQ(b.elementIndex(), 1);

    // Moving forward within the same parent lands where asked.
    XmlNode a = root.elements()[0];
    // The index is counted before the move. Taking a out first leaves two children, so position 3
    // has to become 2 for a to land at the end.
    root.insertChild(3, a);
    EXPECT_EQ(writeXmlString(root), "<r><b/><c/><a/></r>");
}

TEST(XmlTree, SnapshotsStayValidWhileTheTreeChanges)
{
    XmlNode root = parsed("<r><a/><b/><c/></r>");
    // children() hands out a list of its own, so detaching inside the loop skips no sibling.
    for (const XmlNode& child : root.children())
        child.detach();
    EXPECT_EQ(root.childCount(), 0);
}

TEST(XmlTree, RefusesToMakeANodeItsOwnAncestor)
{
    XmlNode root = parsed("<r><a><b/></a></r>");
    XmlNode b = root.firstElement(u"a").firstElement(u"b");
    // The append is refused without an error, and the tree stays as it was.
    b.appendChild(root);
    EXPECT_TRUE(root.parent().isNull());
    EXPECT_EQ(writeXmlString(root), "<r><a><b/></a></r>");
}

TEST(XmlTree, DeepCopyIsIndependent)
{
    XmlNode root = parsed(R"(<r k="v"><a>t</a></r>)");
    XmlNode copy = root.deepCopy();
    EXPECT_TRUE(copy.sameContentAs(root));
    copy.firstElement(u"a").setText("changed");
    EXPECT_EQ(root.firstElement(u"a").text(), "t");
    EXPECT_TRUE(copy.parent().isNull());
    // Inside the copy the parent links lead to the copy, not to the original.
    EXPECT_EQ(copy.firstElement(u"a").parent(), copy);
}

TEST(XmlTree, DescendantsInDocumentOrder)
{
    const XmlNode root = parsed(R"(<r><c id="1"><g><c id="2"/></g></c><c id="3"/></r>)");
    QStringList ids;
    for (const XmlNode& c : root.descendants(u"c"))
        ids << c.attribute(u"id");
    // The second c lies inside the first, so the search goes on below a match before it moves to
    // the next sibling.
    EXPECT_EQ(ids, QStringList({"1", "2", "3"}));
}

TEST(XmlTree, FirstOrAppendElementFindsADirectChildOrAppendsOneOnce)
{
    XmlNode root = parsed(R"(<r>t<x><c/></x><a k="1"/><a/></r>)");
    // Of two matching children the first is taken, here the one that carries k.
    EXPECT_EQ(root.firstOrAppendElement("a").attribute(u"k"), "1");

    // A child of a child does not count; the new element goes after every child, text included.
    const XmlNode added = root.firstOrAppendElement("c");
    EXPECT_EQ(root.firstOrAppendElement("c"), added);
    EXPECT_EQ(writeXmlString(root), R"(<r>t<x><c/></x><a k="1"/><a/><c/></r>)");
}
