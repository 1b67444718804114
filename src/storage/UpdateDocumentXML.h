#pragma once

#include "base/XmlNode.h"
#include "storage/DataController.h"
#include "storage/DocumentPackage.h"

#include <QList>
#include <QObject>

#include <memory>
#include <optional>

/// Sends changed package files to the server as zip archives of bounded size, one after another, each as
/// Base64 text ("saveDocResourceZip.do"). The next chunk is built only once the server took the last one.
class UpdateDocumentFilesZip final : public QObject {
    Q_OBJECT

public:
    /// A chunk ends after the entry that takes its archive past this size; that entry belongs to it.
    static constexpr qint64 kChunkLimit = 2'000'000;

    explicit UpdateDocumentFilesZip(QString docId, QObject* parent = nullptr);

    void initSave(const QList<PackagePart>& zipList);

    /// The archive of the entries from `first` on, closed as the chunk limit says; `next` gets the index of the
    /// first entry left out.
    static QByteArray buildChunk(const QList<PackagePart>& zipList, qsizetype first, qsizetype& next);
    /// Standard Base64 with a line feed after every 76 characters.
    static QByteArray base64Lines(const QByteArray& bytes);

Q_SIGNALS:
    void saveComplete(const RequestResult& last);
    void saveFailed(const RequestResult& failure);

private:
    void sendNext();

    QString docId;
    QList<PackagePart> entries;
    qsizetype nextIndex = 0;
    std::unique_ptr<DataController> request;
};

/// The online save of a document the server already has: its change set ("updateDocXMLResources.do"),
/// then the common pictures to copy into it ("copyCommonDocResources.do"), then the changed files in chunks.
/// Steps it was given nothing for are skipped; the first failing step ends it, and nothing is retried.
class UpdateDocumentXML final : public QObject {
    Q_OBJECT

public:
    explicit UpdateDocumentXML(QObject* parent = nullptr);

    void saveAllChanges(const QString& docId, const XmlNode& changeSet, const QList<PackagePart>& zipList = {},
        const XmlNode& copyList = {});

Q_SIGNALS:
    void saveComplete();
    void saveFailed(const RequestResult& failure);

private:
    void postChangeSet();
    void postCopyList();
    void sendFiles();
    void post(const QString& endpoint, const FormFields& form, void (UpdateDocumentXML::*next)());

    QString docId;
    XmlNode changes;
    XmlNode copies;
    QList<PackagePart> files;
    std::unique_ptr<DataController> request;
    std::unique_ptr<UpdateDocumentFilesZip> uploader;
};
