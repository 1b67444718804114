#pragma once

#include "ZipArchive.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

/// The documents of the server in its data folder: an index with names, owners, rights and save times, the package
/// files of each document, and the kept revisions of its screens.
class DocumentStore {
public:
    struct Rights {
        bool read = false;
        bool edit = false;
        bool clone = false;
    };

    struct Document {
        QString id;
        QString name;
        QString ownerId;
        QString type;
        qint64 createdOn = 0;
        qint64 savedAt = 0;
        bool isPublic = false;
        QHash<QString, Rights> shared;
    };

    explicit DocumentStore(QString folder);

    bool load(QString& error);

    const Document* find(const QString& id) const;
    QList<const Document*> documents() const;
    /// The owner holds every right; the others hold what was shared with them.
    Rights rightsOf(const Document& document, const QString& userId) const;
    bool isOwner(const Document& document, const QString& userId) const { return document.ownerId == userId; }

    /// A new document holding the files, or nothing when they cannot be written.
    std::optional<QString> create(
        const QString& name, const QString& type, const QString& ownerId, const QList<ZipArchive::Entry>& files);
    std::optional<QByteArray> file(const QString& id, const QString& path) const;
    /// Stores the files of one document together and marks it saved; every path was confined by the caller.
    bool writeFiles(const QString& id, const QList<ZipArchive::Entry>& files);
    qint64 size(const QString& id) const;

    bool rename(const QString& id, const QString& name);
    bool remove(const QString& id);
    bool grant(const QString& id, const QString& userId, const Rights& rights);
    /// A public document may be read by every signed-in account.
    bool setPublic(const QString& id, bool isPublic);

    struct Revision {
        QString resourceId;
        QByteArray xml;
    };
    /// The kept versions of one screen, oldest first.
    QList<QByteArray> revisions(const QString& id, const QString& resourceId) const;
    /// Revision counts per screen id.
    QList<std::pair<QString, int>> revisionCounts(const QString& id) const;
    bool addRevisions(const QString& id, const QList<Revision>& revisions);
    bool purgeRevisions(const QString& id);

private:
    QString documentFolder(const QString& id) const;
    bool saveIndex() const;

    QString folder;
    QHash<QString, Document> index;
    QList<QString> order;
};
