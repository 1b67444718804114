#include "base/XmlIO.h"

#include <QXmlStreamReader>

namespace {

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

enum class Context { Text, Attribute, Raw };

/// Appends text escaped for its place, dropping what XML 1.0 cannot carry (control characters,
/// lone surrogates, U+FFFE and U+FFFF).
void appendEscaped(QString& out, QStringView text, Context context)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        if (c.isSurrogate() || !isXmlChar(c.unicode()))
            continue;
        if (context == Context::Raw) {
            out += c;
            continue;
        }
        switch (c.unicode()) {
        case '&':
            out += u"&amp;";
            break;
        case '<':
            out += u"&lt;";
            break;
        case '>':
            out += u"&gt;";
            break;
        case '\r':
            out += u"&#13;";
            break;
        case '"':
            out += context == Context::Attribute ? u"&quot;" : u"\"";
            break;
        case '\n':
            out += context == Context::Attribute ? QStringView(u"&#10;") : QStringView(u"\n");
            break;
        case '\t':
            out += context == Context::Attribute ? QStringView(u"&#9;") : QStringView(u"\t");
            break;
        default:
            out += c;
        }
    }
}

XmlParseResult parse(QXmlStreamReader& reader, const XmlParseOptions& options)
{
    XmlParseResult result;
    XmlNode root;
    QList<XmlNode> open;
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
            node.setAttributes(std::move(attributes));
            if (open.isEmpty())
                root = node;
            else
                open.last().appendChild(node);
            open.append(node);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.removeLast();
            break;
        case QXmlStreamReader::Characters: {
            if (open.isEmpty())
                break;
            const QStringView text = reader.text();
            if (reader.isCDATA()) {
                open.last().appendChild(XmlNode::cdata(text.toString()));
                break;
            }
            if (!options.keepWhitespace) {
                const QStringView trimmed = text.trimmed();
                if (!trimmed.isEmpty())
                    open.last().appendChild(XmlNode::text((options.keepSpaceAroundText ? text : trimmed).toString()));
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
    if (reader.hasError())
        return fail(reader.errorString());
    if (!root)
        return fail(QStringLiteral("The document has no root element"));
    result.root = root;
    return result;
}

QString raw(QStringView text)
{
    QString out;
    appendEscaped(out, text, Context::Raw);
    return out;
}

void write(QString& out, const XmlNode& node, const XmlWriteOptions& options, int depth)
{
    const auto indent = [&] {
        if (options.indent && depth > 0)
            out += u'\n' + QString(2 * qsizetype(depth), u' ');
    };
    switch (node.type()) {
    case XmlNode::Type::Element: {
        indent();
        out += u'<';
        appendEscaped(out, node.name(), Context::Raw);
        for (const auto& [name, value] : node.attributes()) {
            out += u' ';
            appendEscaped(out, name, Context::Raw);
            out += u"=\"";
            appendEscaped(out, value, Context::Attribute);
            out += u'"';
        }
        if (node.childCount() == 0) {
            out += u"/>";
            return;
        }
        out += u'>';
        bool onlyElements = true;
        for (const XmlNode& child : node.children()) {
            onlyElements = onlyElements && child.isElement();
            write(out, child, onlyElements ? options : XmlWriteOptions{.indent = false}, depth + 1);
        }
        if (onlyElements && options.indent)
            out += u'\n' + QString(2 * qsizetype(depth), u' ');
        out += u"</";
        appendEscaped(out, node.name(), Context::Raw);
        out += u'>';
        return;
    }
    case XmlNode::Type::Text:
        appendEscaped(out, node.value(), Context::Text);
        return;
    case XmlNode::Type::CData: {
        // "]]>" cannot stand inside one section, so it is split over two.
        out += u"<![CDATA[";
        out += raw(node.value()).replace(u"]]>"_qs, u"]]]]><![CDATA[>"_qs);
        out += u"]]>";
        return;
    }
    case XmlNode::Type::Comment: {
        QString value = raw(node.value()).replace(u"--"_qs, u"- -"_qs);
        if (value.endsWith(u'-'))
            value.append(u' ');
        out += u"<!--" + value + u"-->";
        return;
    }
    case XmlNode::Type::ProcessingInstruction:
        out += u"<?" + raw(node.name()) + u' ' + raw(node.value()).replace(u"?>"_qs, u"? >"_qs) + u"?>";
        return;
    }
}

} // namespace

XmlParseResult parseXml(const QByteArray& bytes, const XmlParseOptions& options)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    return parse(reader, options);
}

XmlParseResult parseXml(const QString& text, const XmlParseOptions& options)
{
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    return parse(reader, options);
}

QString writeXmlString(const XmlNode& node, const XmlWriteOptions& options)
{
    QString out;
    if (!node)
        return out;
    if (options.declaration)
        out += u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_qs + (options.indent ? u"\n" : u"");
    write(out, node, options, 0);
    return out;
}

QByteArray writeXml(const XmlNode& node, const XmlWriteOptions& options)
{
    return writeXmlString(node, options).toUtf8();
}
