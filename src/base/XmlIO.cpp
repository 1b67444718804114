#include "base/XmlIO.h"

#include <QXmlStreamReader>

namespace {

enum class Context { Text, Attribute, Raw };

/// Whether a UTF-16 unit that is not half of a surrogate pair is written as it stands in that place.
bool isPlain(char16_t c, Context context)
{
    if (c >= 0x20 && c < 0xD800) {
        if (context == Context::Raw)
            return true;
        return c != u'&' && c != u'<' && c != u'>' && (c != u'"' || context == Context::Text);
    }
    if (c >= 0xE000)
        return c <= 0xFFFD;
    switch (context) {
    case Context::Raw:
        return c == u'\t' || c == u'\n' || c == u'\r';
    case Context::Text:
        return c == u'\t' || c == u'\n';
    case Context::Attribute:
        return false;
    }
    return false;
}

/// What stands for a unit that is not plain: a reference, or nothing for what XML 1.0 cannot carry.
QStringView replacement(char16_t c)
{
    switch (c) {
    case u'&':
        return u"&amp;";
    case u'<':
        return u"&lt;";
    case u'>':
        return u"&gt;";
    case u'"':
        return u"&quot;";
    case u'\r':
        return u"&#13;";
    case u'\n':
        return u"&#10;";
    case u'\t':
        return u"&#9;";
    default:
        return {};
    }
}

/// Appends text escaped for its place, dropping what XML 1.0 cannot carry (control characters,
/// lone surrogates, U+FFFE and U+FFFF). Runs that need nothing are appended whole: a document's values are
/// mostly such runs, and saving spends most of its time here.
void appendEscaped(QString& out, QStringView text, Context context)
{
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = units[i];
        if (isPlain(c, context))
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            ++i;
            continue;
        }
        out.append(text.sliced(runStart, i - runStart));
        runStart = i + 1;
        out.append(replacement(c));
    }
    out.append(text.sliced(runStart));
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
