#include "storage/DocumentPackage.h"

#include "base/XmlIO.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("DocumentPackage", text);
}

/// Parses one part with the white space between elements left out, as the model reads documents. A text keeps
/// its outer blanks, so that a label typed as "Total: " or as a lone blank opens again as it was saved.
XmlNode parsePart(const QString& text, const QString& name, QString& error)
{
    const XmlParseResult parsed = parseXml(text.toUtf8(), XmlParseOptions::document());
    if (!parsed.ok() && error.isEmpty())
        error = tr("%1, line %2: %3").arg(name).arg(parsed.line).arg(parsed.errorString);
    return parsed.root;
}

} // namespace

PackagePart PackagePart::ofXml(const QString& fileName, const XmlNode& xml)
{
    PackagePart part;
    part.fileName = fileName;
    part.xml = xml;
    return part;
}

PackagePart PackagePart::ofBytes(const QString& fileName, const QByteArray& bytes)
{
    PackagePart part;
    part.fileName = fileName;
    part.bytes = bytes;
    part.isImageByteArray = true;
    return part;
}

PackagePart PackagePart::ofBitmap(const QString& fileName, const QImage& bitmap)
{
    PackagePart part;
    part.fileName = fileName;
    part.bitmap = bitmap;
    return part;
}

PackagePart PackagePart::ofCopy(const QString& fileName, const QString& copyPath)
{
    PackagePart part;
    part.fileName = fileName;
    part.copyPath = copyPath;
    return part;
}

bool PackagePart::hasData() const
{
    return xml || xmlList || !bitmap.isNull() || isImageByteArray || !bytes.isEmpty() || !copyPath.isEmpty();
}

QByteArray DocumentPackage::serialise(const PackagePart& part)
{
    if (part.xml)
        return part.xml->isNull() ? QByteArray() : writeXml(*part.xml);
    if (part.xmlList) {
        QByteArray bytes;
        for (const XmlNode& node : *part.xmlList)
            bytes += writeXml(node);
        return bytes;
    }
    // Document pictures are stored as JPEG whatever their name says.
    if (!part.bitmap.isNull())
        return DataHelper::encodeJpeg(part.bitmap);
    return part.bytes;
}

bool DocumentPackage::isEmptyPart(const std::optional<QString>& text)
{
    return !text || text->trimmed().isEmpty() || text->trimmed() == QLatin1String(kEmptyMarker);
}

DocumentPackage::ParsedParts DocumentPackage::parse(const DocumentPartMap& parts)
{
    ParsedParts parsed;
    const std::optional<QString> content = parts.value(QLatin1String(kContentKey));
    if (isEmptyPart(content)) {
        parsed.error = tr("The package holds no document content.");
        return parsed;
    }
    parsed.content = parsePart(*content, QStringLiteral("content.xml"), parsed.error);
    if (parsed.content && (parsed.content.name() != u"wfcontent" || !parsed.content.firstElement(u"pages")))
        parsed.error = tr("content.xml holds no screens.");

    const std::optional<QString> comments = parts.value(QLatin1String(kCommentsKey));
    parsed.comments = isEmptyPart(comments) ? XmlNode::element(QStringLiteral("wfcomments"))
                                            : parsePart(*comments, QStringLiteral("comments.xml"), parsed.error);
    const std::optional<QString> manifest = parts.value(QLatin1String(kManifestKey));
    parsed.manifest = isEmptyPart(manifest)
        ? WFControlModel::makeFromTemplate(WFControlModel::strTemplateManifest)
        : parsePart(*manifest, QStringLiteral("META-INF/manifest.xml"), parsed.error);
    if (!parsed.ok())
        parsed.content = parsed.comments = parsed.manifest = XmlNode();
    return parsed;
}
