#include "base/XmlIO.h"

#include <QXmlStreamReader>

namespace {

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
            // White space that is all an element holds is its text, not layout between elements.
            if (blankOf.first && blankOf.first == open.last() && open.last().childCount() == 0)
                open.last().appendChild(XmlNode::text(blankOf.second));
            blankOf = {};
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
    if (reader.hasError())
        return fail(reader.errorString());
    if (!root)
        return fail(QStringLiteral("The document has no root element"));
    result.root = root;
    return result;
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
