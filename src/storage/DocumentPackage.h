#pragma once

#include "base/XmlNode.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

/// One file that a save writes into the work folder: XML, a bitmap (stored as JPEG at quality 100), encoded
/// picture bytes, or a copy of a common picture of the installation.
struct PackagePart {
    /// The entry name: "content.xml", "META-INF/manifest.xml", "Pictures/" + id + ".png", "docInfo.xml".
    QString fileName;
    /// XML, written as UTF-8 without a declaration; a null node writes an empty file.
    std::optional<XmlNode> xml;
    /// Several elements written one after the other.
    std::optional<QList<XmlNode>> xmlList;
    QImage bitmap;
    QByteArray bytes;
    bool isImageByteArray = false;
    /// A path below the installation's "projectResources/common/", instead of data.
    QString copyPath;

    static PackagePart ofXml(const QString& fileName, const XmlNode& xml);
    static PackagePart ofBytes(const QString& fileName, const QByteArray& bytes);
    static PackagePart ofBitmap(const QString& fileName, const QImage& bitmap);
    static PackagePart ofCopy(const QString& fileName, const QString& copyPath);

    /// Whether the part carries anything to write or copy.
    bool hasData() const;
};

/// A registered XML part of the package: its file name and the folder inside the package ("" or "META-INF/").
struct DocumentFileEntry {
    QString fileName;
    QString path;

    /// "/" + path + file name, the key of the part map.
    QString key() const { return QLatin1Char('/') + path + fileName; }
    QString entryName() const { return path + fileName; }
};

/// The texts of the registered parts, keyed "/content.xml", "/comments.xml", "/META-INF/manifest.xml"; a
/// part the package lacks maps to nothing.
using DocumentPartMap = QMap<QString, std::optional<QString>>;

/// The package format shared by everything that reads or writes packages.
namespace DocumentPackage {

/// What an empty file holds inside a package.
inline constexpr char kEmptyMarker[] = "<EMPTY/>";
inline constexpr char kContentKey[] = "/content.xml";
inline constexpr char kCommentsKey[] = "/comments.xml";
inline constexpr char kManifestKey[] = "/META-INF/manifest.xml";

/// The bytes a part is written as; empty for a null node.
QByteArray serialise(const PackagePart& part);

/// Whether a part's text counts as absent: missing, empty, or the empty-file marker.
bool isEmptyPart(const std::optional<QString>& text);

/// The trees of an opened document. A missing or empty comments or manifest part reads as the empty template.
struct ParsedParts {
    XmlNode content;
    XmlNode comments;
    XmlNode manifest;
    /// Empty when every part parsed; otherwise the parser's message, naming the part.
    QString error;
    bool ok() const { return error.isEmpty(); }
};
ParsedParts parse(const DocumentPartMap& parts);

} // namespace DocumentPackage
