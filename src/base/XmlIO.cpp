/*
 * Turns XML bytes or text into a tree of XmlNode handles, or into an error message with a line.
 * Bytes are first sorted by encoding: where their markup is ASCII they go on as they stand,
 * otherwise they are decoded and handed to the text overload. Either way XmlBounds::check has to
 * pass before a QXmlStreamReader is made, because the costly attribute checks happen inside the
 * reader. One loop, shared by both overloads, then builds the tree from the reader's tokens, and
 * an error drops whatever was built so far.
 */
#include "base/XmlIO.h"

#include "base/XmlBounds.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

namespace {

// Keeps the chain of unclosed elements in `open`, outermost first. A node is hung into its parent
// at its start tag and filled afterwards, which works because the handle in `open` shares its node
// with the tree. `blankOf` holds the last blank run met in an element that had no children yet,
// until an end tag settles whether it counts.
XmlParseResult parse(QXmlStreamReader& reader, const XmlParseOptions& options)
{
    XmlParseResult result;
    XmlNode root;
    QList<XmlNode> open;
    std::pair<XmlNode, QString> blankOf;
    auto fail = [&](const QString& why) {
        result.root = {};
        result.errorString = why;
        result.line = reader.lineNumber();
        return result;
    };

    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        switch (token) {
        case QXmlStreamReader::DTD:
            return fail(QStringLiteral("Document type declarations are not accepted"));
        case QXmlStreamReader::EntityReference:
            return fail(QStringLiteral("Unknown entity \"%1\"").arg(reader.name().toString()));
        case QXmlStreamReader::StartElement: {
            // `open` does not count the new element yet: with a maxDepth of 2, a root and its
            // child pass, and a grandchild is refused because the size is already 2.
            if (open.size() >= options.maxDepth)
                return fail(QStringLiteral("Elements are nested more than %1 deep").arg(options.maxDepth));
            XmlNode node = XmlNode::element(reader.qualifiedName().toString());
            QList<XmlNode::Attribute> attributes;
            const QXmlStreamAttributes read = reader.attributes();
            attributes.reserve(read.size() + reader.namespaceDeclarations().size());
            for (const QXmlStreamNamespaceDeclaration& ns : reader.namespaceDeclarations()) {
                const QString name
                    = ns.prefix().isEmpty() ? QStringLiteral("xmlns") : u"xmlns:" + ns.prefix().toString();
                attributes.append({name, ns.namespaceUri().toString()});
            }
            for (const QXmlStreamAttribute& attribute : read)
                attributes.append({attribute.qualifiedName().toString(), attribute.value().toString()});
            // Set in one go, since adding them through setAttribute would search the list again
            // for each one.
            node.setAttributes(std::move(attributes));
            if (open.isEmpty())
                root = node;
            else
                open.last().appendChild(node);
            open.append(node);
            break;
        }
        case QXmlStreamReader::EndElement:
            // White space that is all an element holds is its text, not layout between elements.
            if (blankOf.first && blankOf.first == open.last() && open.last().childCount() == 0)
                open.last().appendChild(XmlNode::text(blankOf.second));
            // Cleared at every end tag, as the run belongs to one element alone. When element a
            // holds a space and then b, the space is noted for a and forgotten when b ends.
            blankOf = {};
            open.removeLast();
            break;
        case QXmlStreamReader::Characters: {
            if (open.isEmpty())
                break;
            const QStringView text = reader.text();
            // A CDATA section is kept even when it is blank, whatever the options say about white
            // space.
            if (reader.isCDATA()) {
                open.last().appendChild(XmlNode::cdata(text.toString()));
                break;
            }
            // The text " x " becomes "x" here, or stays " x " with keepSpaceAroundText. A blank
            // run cannot be judged yet, because a child element may still follow it.
            if (!options.keepWhitespace) {
                const QStringView trimmed = text.trimmed();
                if (!trimmed.isEmpty())
                    open.last().appendChild(XmlNode::text((options.keepSpaceAroundText ? text : trimmed).toString()));
                else if (options.keepSpaceAroundText && open.last().childCount() == 0)
                    blankOf = {open.last(), text.toString()};
                break;
            }
            open.last().appendChild(XmlNode::text(text.toString()));
            break;
        }
        case QXmlStreamReader::Comment:
            if (!open.isEmpty())
                open.last().appendChild(XmlNode::comment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (!open.isEmpty())
                open.last().appendChild(XmlNode::processingInstruction(
                    reader.processingInstructionTarget().toString(), reader.processingInstructionData().toString()));
            break;
        default:
            break;
        }
    }
    // An error ends the loop too, since atEnd() turns true on one, so a half-built tree is told
    // from a whole one only here.
    if (reader.hasError())
        return fail(reader.errorString());
    if (!root)
        return fail(QStringLiteral("The document has no root element"));
    result.root = root;
    return result;
}

XmlParseResult refused(const QString& why, qint64 line = 0)
{
    return {.root = {}, .errorString = why, .line = line};
}

/// The encoding that the XML declaration at the start names, or nothing.
QByteArray declaredEncoding(const QByteArray& bytes)
{
    QByteArrayView head = QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), 256));
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3);
    if (!head.startsWith("<?xml"))
        return {};
    // Cut at the end of the declaration, so that the word is not found in the document's own
    // content. If the end is not within the first 256 bytes, indexOf gives -1, head becomes empty
    // and no encoding is reported.
    head = head.first(std::max<qsizetype>(0, head.indexOf("?>")));
    const qsizetype name = head.indexOf("encoding");
    if (name < 0)
        return {};
    head = head.sliced(name + 8).trimmed();
    if (!head.startsWith('='))
        return {};
    head = head.sliced(1).trimmed();
    if (head.isEmpty() || (head.front() != '"' && head.front() != '\''))
        return {};
    // The search starts at 1 to pass the opening quote and looks for the same kind of quote. For
    // "UTF-8" in quotes it finds 6, and the 5 bytes from position 1 are the name.
    const qsizetype close = head.indexOf(head.front(), 1);
    return close < 0 ? QByteArray() : head.sliced(1, close - 1).toByteArray();
}

/// Whether the markup characters of bytes in this encoding are those of ASCII, so that the bytes can be looked
/// over as they stand.
bool markupIsAscii(const QByteArray& bytes, QByteArray& encoding)
{
    // Goes by a byte order mark, or by how the first markup character is spelled in UTF-16 or
    // UTF-32. Such a finding outranks the declaration, while a UTF-8 mark still lets the
    // declaration be asked.
    const std::optional<QStringConverter::Encoding> detected = QStringConverter::encodingForData(bytes, u'<');
    if (detected && *detected != QStringConverter::Utf8) {
        encoding = QStringConverter::nameForEncoding(*detected);
        return false;
    }
    encoding = declaredEncoding(bytes);
    if (encoding.isEmpty())
        return true;
    // A name without a value in Qt's enum, such as windows-1252, gives an empty optional. That
    // equals neither constant, so the bytes are decoded first.
    const std::optional<QStringConverter::Encoding> named = QStringConverter::encodingForName(encoding.constData());
    return named == QStringConverter::Utf8 || named == QStringConverter::Latin1;
}

} // namespace

XmlParseResult parseXml(const QByteArray& bytes, const XmlParseOptions& options)
{
    QByteArray encoding;
    // The size is tested before decoding, so an oversized input is never expanded. The result of
    // check is dereferenced untested there, which relies on it reporting every input above
    // maxSize.
    if (!markupIsAscii(bytes, encoding)) {
        // UTF-16, or an encoding that spells markup otherwise: decoded first, the text is looked over as
        // characters. The reader takes text as it stands, whatever its declaration says.
        if (bytes.size() > options.maxSize)
            return refused(XmlBounds::check(QByteArrayView(bytes), options)->why);
        QStringDecoder decoder(encoding.constData());
        if (!decoder.isValid())
            return refused(QStringLiteral("Encoding %1 is unsupported").arg(QString::fromLatin1(encoding)));
        // Has to be a QString and not auto: the decoder returns a lazy object, and hasError()
        // means something only after the conversion has run.
        const QString text = decoder(bytes);
        if (decoder.hasError())
            return refused(QStringLiteral("Encountered incorrectly encoded content."));
        return parseXml(text, options);
    }
    if (const std::optional<XmlBounds::Breach> breach = XmlBounds::check(QByteArrayView(bytes), options))
        return refused(breach->why, breach->line);
    QXmlStreamReader reader(bytes);
    // Prefixes then stay part of the qualified names, and a prefix that nobody declared is not an
    // error.
    reader.setNamespaceProcessing(false);
    return parse(reader, options);
}

XmlParseResult parseXml(const QString& text, const XmlParseOptions& options)
{
    if (const std::optional<XmlBounds::Breach> breach = XmlBounds::check(QStringView(text), options))
        return refused(breach->why, breach->line);
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    return parse(reader, options);
}
