#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// What the owners of documents set on the share screen, and each account's contacts, kept in "sharing.xml"
/// of the data folder. The rights that the other endpoints enforce stay in the document index; this keeps
/// the list as the owner wrote it, addresses of people without an account included.
class SharingStore {
public:
    struct SharedUser {
        QString email;
        bool edit = false;
        bool clone = false;
    };
    struct Sharing {
        bool publicDoc = false;
        QList<SharedUser> users;
    };

    explicit SharingStore(const QString& folder);

    bool load(QString& error);

    std::optional<Sharing> sharing(const QString& docId) const
    {
        return documents.contains(docId) ? std::optional(documents.value(docId)) : std::nullopt;
    }
    bool setSharing(const QString& docId, const Sharing& sharing);

    QStringList contacts(const QString& email) const { return contactLists.value(email); }
    /// Adds the addresses not yet listed, in order.
    bool addContacts(const QString& email, const QStringList& addresses);
    bool deleteContact(const QString& email, const QString& address);

private:
    bool save() const;

    QString path;
    QHash<QString, Sharing> documents;
    QHash<QString, QStringList> contactLists;
};
