#pragma once

#include "base/XmlNode.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

/// The change set that an online save posts: one `resource` per package file, each holding insert, replace
/// and delete actions that name their target by a path and carry the node's new XML.
class DocumentChangeSet {
public:
    enum class ActionType { InsertAsChild, InsertAfter, InsertBefore, Replace, Delete };

    /// content.xml, comments.xml and META-INF/manifest.xml, in that order.
    static DocumentChangeSet full();
    /// comments.xml alone.
    static DocumentChangeSet commentsOnly();

    XmlNode root() const { return tessaroot; }
    /// The resource for a package file ("content.xml", "comments.xml", "manifest.xml"), or null.
    XmlNode resource(const QString& fileName) const;
    /// Appends an action; a copy of the content is taken as it stands now.
    void addAction(const XmlNode& resource, ActionType type, const QString& xpath, const XmlNode& content,
        bool saveRevisions, const QString& resourceId) const;

    QByteArray toXml() const;

    /// Puts back what building the set took from the document: the pending actions, the picture and common
    /// marks of the manifest, and the master sources and comments that left it. A save whose post failed
    /// calls it, so that the next save sends the same changes again. Marks written since are kept.
    void restorePendingActions() const;

    /// Clears an attribute and remembers it for `restorePendingActions`.
    void takeAttribute(const XmlNode& node, const QString& name) const;
    /// Takes a node out of its parent and remembers where it stood.
    void takeNode(const XmlNode& node) const;

    static QString typeWord(ActionType type);

    /// An XPath string literal for any text, quotes included.
    static QString literal(const QString& text);
    static QString pagePath(const QString& screenId);
    static QString masterPath(const QString& masterId);
    static QString commentsPagePath(const QString& screenId);
    static QString threadPath(const QString& screenId, const QString& threadRef);
    static QString replyPath(const QString& screenId, const QString& threadRef, const QString& replyRef);

private:
    struct Taken {
        XmlNode node;
        QString attribute; ///< empty for a node that was taken out
        QString value;
        XmlNode parent;
        int index = -1;
    };

    XmlNode tessaroot;
    std::shared_ptr<QList<Taken>> taken = std::make_shared<QList<Taken>>();
};

/// A picture that a save writes into the package (and, online, uploads).
struct ManifestPicture {
    QString fileName;
    QByteArray bytes; ///< the encoded bytes, when the store has them
    QImage bitmap; ///< else the decoded picture
    bool isImageByteArray = false;
};

/// What the manifest pass found: new pictures and copies of common resources.
struct ManifestResult {
    /// Set as soon as one picture entry was met, even when none of its pictures was in the store.
    std::optional<QList<ManifestPicture>> imageData;
    /// `tessaroot` / `files` / `file` records, or null.
    XmlNode copyResource;
};

/// The outcome of building a change set; the manifest result only for a full set.
struct UpdateXmlResult {
    DocumentChangeSet changeSet;
    std::optional<ManifestResult> manifest;
};
