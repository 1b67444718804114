/*
 * Runs an online save as a chain of requests, each started by the success of the one before. The
 * data for later steps stays in members between answers, so an object handles one save at a time.
 * Change set and copy list go as XML text; the files are then cut into archives and sent by an
 * uploader whose result is passed on as the result of the whole save.
 */
#include "storage/UpdateDocumentXML.h"

#include "base/ManageModel.h"
#include "base/TimeStamp.h"
#include "base/XmlIO.h"
#include "platform/Zip.h"
#include "storage/AIRWebConstants.h"

UpdateDocumentFilesZip::UpdateDocumentFilesZip(QString id, QObject* parent)
    : QObject(parent)
    , docId(std::move(id))
{
}

// Rewrites the whole archive after each added entry, because the limit applies to its real size.
// If three entries bring it to 0.9, 1.8 and 2.3 million bytes, all three are in the chunk and
// `next` is 3.
QByteArray UpdateDocumentFilesZip::buildChunk(const QList<PackagePart>& zipList, qsizetype first, qsizetype& next)
{
    QList<ZipEntry> archive;
    // With no data in the remaining parts, the result is still a written archive, just without
    // entries.
    QByteArray bytes = Zip::write(archive).bytes;
    // Stands unless the limit is passed; a `next` equal to the list size tells sendNext that
    // nothing is left.
    next = zipList.size();
    for (qsizetype index = first; index < zipList.size(); ++index) {
        const PackagePart& part = zipList.at(index);
        // A part without data is passed over, yet its index counts as handled.
        if (part.hasData()) {
            archive.append({.name = part.fileName, .data = DocumentPackage::serialise(part)});
            bytes = Zip::write(archive).bytes;
        }
        if (bytes.size() > kChunkLimit) {
            next = index + 1;
            break;
        }
    }
    return bytes;
}

// 60 bytes give 80 characters, so a line of 76 and one of 4, each with its line feed: 82 in all,
// which is what is reserved. Empty input gives no line.
QByteArray UpdateDocumentFilesZip::base64Lines(const QByteArray& bytes)
{
    const QByteArray plain = bytes.toBase64();
    QByteArray lines;
    lines.reserve(plain.size() + plain.size() / 76 + 1);
    for (qsizetype at = 0; at < plain.size(); at += 76) {
        lines += plain.mid(at, 76);
        lines += '\n';
    }
    return lines;
}

// An empty list still posts one archive without entries; UpdateDocumentXML avoids that by testing
// its list first.
void UpdateDocumentFilesZip::initSave(const QList<PackagePart>& zipList)
{
    entries = zipList;
    nextIndex = 0;
    sendNext();
}

void UpdateDocumentFilesZip::sendNext()
{
    qsizetype next = 0;
    const QByteArray chunk = buildChunk(entries, nextIndex, next);
    // Moves on before the answer is known. A failure ends the upload, so the index is never needed
    // to go back.
    nextIndex = next;
    request = std::make_unique<DataController>();
    connect(request.get(), &DataController::result, this, [this](const RequestResult& record) {
        // Must precede sendNext, which assigns a new controller: the old one is still emitting and
        // would be destroyed in the middle of its own signal.
        request.release()->deleteLater();
        if (!record.ok()) {
            Q_EMIT saveFailed(record);
            return;
        }
        if (nextIndex < entries.size())
            sendNext();
        else
            Q_EMIT saveComplete(record);
    });
    const ServerQuery query
        = ServerQuery().add(QStringLiteral("timeStamp"), TimeStamp::getTimeStamp()).add(QStringLiteral("docId"), docId);
    request->send(ManageModel::instance().appBaseURL + AIRWebConstants::URL_SAVE_DOCUMENT_RESOURCE_ZIP + query.text(),
        FormFields{{QStringLiteral("fileContent"), QString::fromLatin1(base64Lines(chunk))}});
}

UpdateDocumentXML::UpdateDocumentXML(QObject* parent)
    : QObject(parent)
{
}

// With nothing to send at all, saveComplete is emitted before this returns, so listeners must be
// connected beforehand.
void UpdateDocumentXML::saveAllChanges(
    const QString& id, const XmlNode& changeSet, const QList<PackagePart>& zipList, const XmlNode& copyList)
{
    docId = id;
    changes = changeSet;
    copies = copyList;
    files = zipList;
    if (changes)
        postChangeSet();
    else if (copies)
        postCopyList();
    else
        sendFiles();
}

// `next` is the step to run once the server accepts this post; on a refusal it is not called and
// the chain ends.
void UpdateDocumentXML::post(const QString& endpoint, const FormFields& form, void (UpdateDocumentXML::*next)())
{
    request = std::make_unique<DataController>();
    connect(request.get(), &DataController::result, this, [this, next](const RequestResult& record) {
        request.release()->deleteLater();
        if (!record.ok()) {
            Q_EMIT saveFailed(record);
            return;
        }
        (this->*next)();
    });
    request->send(ManageModel::instance().appBaseURL + endpoint
            + ServerQuery().add(QStringLiteral("timeStamp"), TimeStamp::getTimeStamp()).text(),
        form);
}

// The following step is chosen when the post is sent, from whether a copy list was given.
void UpdateDocumentXML::postChangeSet()
{
    post(AIRWebConstants::URL_UPDATE_DOC_XML_RESOURCES,
        {{QStringLiteral("docId"), docId}, {QStringLiteral("resourceInfo"), writeXmlString(changes)}},
        copies ? &UpdateDocumentXML::postCopyList : &UpdateDocumentXML::sendFiles);
}

void UpdateDocumentXML::postCopyList()
{
    post(AIRWebConstants::URL_COPY_COMMON_DOC_RESOURCES,
        {{QStringLiteral("docId"), docId}, {QStringLiteral("xmlContent"), writeXmlString(copies)}},
        &UpdateDocumentXML::sendFiles);
}

void UpdateDocumentXML::sendFiles()
{
    if (files.isEmpty()) {
        Q_EMIT saveComplete();
        return;
    }
    uploader = std::make_unique<UpdateDocumentFilesZip>(docId);
    // The record of the last chunk is dropped here, as this class reports success without one.
    connect(uploader.get(), &UpdateDocumentFilesZip::saveComplete, this, [this] { Q_EMIT saveComplete(); });
    connect(uploader.get(), &UpdateDocumentFilesZip::saveFailed, this,
        [this](const RequestResult& failure) { Q_EMIT saveFailed(failure); });
    uploader->initSave(files);
}
