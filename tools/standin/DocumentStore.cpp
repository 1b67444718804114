/*
 * Keeps the list of documents in memory and mirrors it in documents.xml, while package files live
 * under docs/ID/files and screen history in docs/ID/revisions.xml. `index` finds an entry by id
 * and `order` keeps the listing sequence, so both must hold the same ids. load fills them at the
 * start; the methods that change an entry alter memory and then have saveIndex rewrite the whole
 * index file. Package files and revisions are not cached: each call goes to the disk.
 */
#include "DocumentStore.h"

#include "DataFiles.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>

#include <openssl/rand.h>

#include <pugixml.hpp>

#include <sstream>

namespace {

// Raw format adds no indentation or line breaks, so the whitespace kept in stored revisions is not
// mixed with whitespace of the writer.
QByteArray save(const pugi::xml_document& document)
{
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return QByteArray::fromStdString(out.str());
}

// The pointer leads into `keep` and is good until `keep` changes. Callers can reuse one buffer for
// many values because pugixml copies the text in set_value.
const char* utf8(const QString& text, QByteArray& keep)
{
    keep = text.toUtf8();
    return keep.constData();
}

QString text(const pugi::xml_attribute& attribute)
{
    return QString::fromUtf8(attribute.value());
}

QString newId()
{
    QByteArray bytes(8, Qt::Uninitialized);
    RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), int(bytes.size()));
    // Hex turns the 8 bytes into 16 plain characters, which also serve as the folder name under
    // docs/.
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

DocumentStore::DocumentStore(QString folder)
    : folder(std::move(folder))
{
}

// Adds to what is already held and does not clear it, so it belongs once at the start, on a fresh
// store.
bool DocumentStore::load(QString& error)
{
    const std::optional<QByteArray> bytes = DataFiles::readWhole(folder + u"/documents.xml");
    // An index that cannot be opened counts as a store without documents, so a new data folder
    // loads well; only XML that does not parse is reported as an error.
    if (!bytes)
        return true;
    pugi::xml_document document;
    if (!document.load_buffer(bytes->constData(), size_t(bytes->size()))) {
        error = QStringLiteral("documents.xml is not readable");
        return false;
    }
    for (const pugi::xml_node node : document.child("documents").children("document")) {
        Document entry;
        entry.id = text(node.attribute("id"));
        entry.name = text(node.attribute("name"));
        entry.ownerId = text(node.attribute("owner"));
        entry.type = text(node.attribute("type"));
        entry.createdOn = node.attribute("createdon").as_llong();
        entry.savedAt = node.attribute("saved").as_llong();
        entry.isPublic = node.attribute("public").as_bool();
        for (const pugi::xml_node right : node.children("right")) {
            entry.shared.insert(text(right.attribute("user")),
                {right.attribute("read").as_bool(), right.attribute("edit").as_bool(),
                    right.attribute("clone").as_bool()});
        }
        // Ids are joined into folder paths later, so an entry whose id is refused as a path, such
        // as an empty one or "..", is skipped. It then also vanishes from documents.xml at the
        // next saveIndex.
        if (DataFiles::packagePath(entry.id)) {
            order.append(entry.id);
            index.insert(entry.id, entry);
        }
    }
    return true;
}

bool DocumentStore::saveIndex() const
{
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("documents");
    QByteArray keep;
    for (const QString& id : order) {
        // The lookup is dereferenced without a check, so every id in `order` must be present in
        // `index` when this runs.
        const Document& entry = index.constFind(id).value();
        pugi::xml_node node = list.append_child("document");
        node.append_attribute("id").set_value(utf8(entry.id, keep));
        node.append_attribute("name").set_value(utf8(entry.name, keep));
        node.append_attribute("owner").set_value(utf8(entry.ownerId, keep));
        node.append_attribute("type").set_value(utf8(entry.type, keep));
        node.append_attribute("createdon").set_value(static_cast<long long>(entry.createdOn));
        node.append_attribute("saved").set_value(static_cast<long long>(entry.savedAt));
        node.append_attribute("public").set_value(entry.isPublic);
        for (auto right = entry.shared.cbegin(); right != entry.shared.cend(); ++right) {
            pugi::xml_node share = node.append_child("right");
            share.append_attribute("user").set_value(utf8(right.key(), keep));
            share.append_attribute("read").set_value(right->read);
            share.append_attribute("edit").set_value(right->edit);
            share.append_attribute("clone").set_value(right->clone);
        }
    }
    return DataFiles::writeWhole(folder + u"/documents.xml", save(document));
}

// The pointer leads to the entry inside `index`, so it must not be kept across a call that adds or
// removes documents. An unknown id gives nullptr.
const DocumentStore::Document* DocumentStore::find(const QString& id) const
{
    const auto found = index.constFind(id);
    return found == index.constEnd() ? nullptr : &found.value();
}

// Follows `order`, so new documents come last. The pointers have the same short life as the one
// from find.
QList<const DocumentStore::Document*> DocumentStore::documents() const
{
    QList<const Document*> list;
    for (const QString& id : order)
        list.append(&index.constFind(id).value());
    return list;
}

DocumentStore::Rights DocumentStore::rightsOf(const Document& document, const QString& userId) const
{
    if (isOwner(document, userId))
        return {true, true, true};
    // A user without a share gets the default Rights, all false. The right to edit brings the
    // right to read, so a share of edit alone yields read and edit; clone brings nothing else.
    // `isPublic` is not considered here, so callers that allow public reading test it themselves.
    Rights rights = document.shared.value(userId);
    rights.read = rights.read || rights.edit;
    return rights;
}

QString DocumentStore::documentFolder(const QString& id) const
{
    return folder + u"/docs/" + id;
}

// The files are written before the index, so documents.xml does not name a document whose files
// were never stored. Any failure removes the new folder again and returns nothing.
std::optional<QString> DocumentStore::create(
    const QString& name, const QString& type, const QString& ownerId, const QList<ZipArchive::Entry>& files)
{
    Document entry;
    entry.id = newId();
    entry.name = name;
    entry.ownerId = ownerId;
    entry.type = type;
    entry.createdOn = QDateTime::currentMSecsSinceEpoch();
    entry.savedAt = entry.createdOn;
    for (const ZipArchive::Entry& file : files) {
        if (!DataFiles::writeWhole(documentFolder(entry.id) + u"/files/" + file.name, file.data)) {
            QDir(documentFolder(entry.id)).removeRecursively();
            return std::nullopt;
        }
    }
    index.insert(entry.id, entry);
    order.append(entry.id);
    // Memory is put back as well, so that the failed document is neither listed nor written by a
    // later saveIndex.
    if (!saveIndex()) {
        index.remove(entry.id);
        order.removeAll(entry.id);
        QDir(documentFolder(entry.id)).removeRecursively();
        return std::nullopt;
    }
    return entry.id;
}

std::optional<QByteArray> DocumentStore::file(const QString& id, const QString& path) const
{
    // The path is checked here, and the id must be in the index before it becomes part of a folder
    // name.
    const std::optional<QString> relative = DataFiles::packagePath(path);
    if (!index.contains(id) || !relative)
        return std::nullopt;
    return DataFiles::readWhole(documentFolder(id) + u"/files/" + *relative);
}

bool DocumentStore::writeFiles(const QString& id, const QList<ZipArchive::Entry>& files)
{
    if (!index.contains(id))
        return false;
    for (const ZipArchive::Entry& file : files) {
        if (!DataFiles::writeWhole(documentFolder(id) + u"/files/" + file.name, file.data))
            return false;
    }
    // The save time grows with every save, even when two fall in the same millisecond or the clock
    // is set back: with savedAt 1000 and a clock at 1000 or 990, the new value is 1001.
    index[id].savedAt = std::max(QDateTime::currentMSecsSinceEpoch(), index[id].savedAt + 1);
    return saveIndex();
}

// Counts the package files in all subfolders but not revisions.xml, which lies beside the files
// folder. A document without that folder has size 0.
qint64 DocumentStore::size(const QString& id) const
{
    qint64 total = 0;
    QDirIterator it(documentFolder(id) + u"/files", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

bool DocumentStore::rename(const QString& id, const QString& name)
{
    if (!index.contains(id))
        return false;
    const QString before = index[id].name;
    index[id].name = name;
    if (saveIndex())
        return true;
    // The old name returns when the index could not be written, so memory agrees with the file.
    index[id].name = before;
    return false;
}

bool DocumentStore::remove(const QString& id)
{
    if (!index.contains(id))
        return false;
    const Document before = index.take(id);
    // The position is remembered so that a failed save can put the entry back where it stood in
    // the listing.
    const qsizetype at = order.indexOf(id);
    order.removeAt(at);
    if (!saveIndex()) {
        index.insert(id, before);
        order.insert(at, id);
        return false;
    }
    // The folder goes only after the index was saved without the document. An interruption in
    // between leaves an unlisted folder instead of a listed document that has lost its files.
    QDir(documentFolder(id)).removeRecursively();
    return true;
}

bool DocumentStore::grant(const QString& id, const QString& userId, const Rights& rights)
{
    if (!index.contains(id))
        return false;
    // Replaces the user's earlier rights and does not merge them: granting read alone to someone
    // who had edit takes edit away.
    index[id].shared.insert(userId, rights);
    return saveIndex();
}

bool DocumentStore::setPublic(const QString& id, bool isPublic)
{
    if (!index.contains(id))
        return false;
    index[id].isPublic = isPublic;
    return saveIndex();
}

QList<QByteArray> DocumentStore::revisions(const QString& id, const QString& resourceId) const
{
    QList<QByteArray> list;
    const std::optional<QByteArray> bytes = DataFiles::readWhole(documentFolder(id) + u"/revisions.xml");
    pugi::xml_document document;
    // Whitespace-only text is dropped by the default parsing, so the extra flag is needed to
    // return a version as it was stored. A missing or unparsable file gives an empty list.
    if (!bytes
        || !document.load_buffer(
            bytes->constData(), size_t(bytes->size()), pugi::parse_default | pugi::parse_ws_pcdata))
        return list;
    const QByteArray wanted = resourceId.toUtf8();
    for (const pugi::xml_node screen : document.child("revisions").children("screen")) {
        if (wanted != screen.attribute("id").value())
            continue;
        // addRevisions appends at the end of the screen element, so the order of the children is
        // the order of age.
        for (const pugi::xml_node version : screen.children()) {
            std::ostringstream out;
            version.print(out, "", pugi::format_raw);
            list.append(QByteArray::fromStdString(out.str()));
        }
    }
    return list;
}

QList<std::pair<QString, int>> DocumentStore::revisionCounts(const QString& id) const
{
    QList<std::pair<QString, int>> counts;
    const std::optional<QByteArray> bytes = DataFiles::readWhole(documentFolder(id) + u"/revisions.xml");
    pugi::xml_document document;
    // Parsed without the whitespace flag, unlike in revisions, so that blank text between versions
    // is not counted as a child.
    if (!bytes || !document.load_buffer(bytes->constData(), size_t(bytes->size())))
        return counts;
    for (const pugi::xml_node screen : document.child("revisions").children("screen")) {
        const int count = int(std::distance(screen.children().begin(), screen.children().end()));
        counts.append({QString::fromUtf8(screen.attribute("id").value()), count});
    }
    return counts;
}

// Reads the whole history, appends to it in memory and replaces the file in one write. An empty
// list succeeds without creating a file.
bool DocumentStore::addRevisions(const QString& id, const QList<Revision>& revisions)
{
    if (revisions.isEmpty())
        return true;
    const QString path = documentFolder(id) + u"/revisions.xml";
    pugi::xml_document document;
    if (const std::optional<QByteArray> bytes = DataFiles::readWhole(path))
        document.load_buffer(bytes->constData(), size_t(bytes->size()), pugi::parse_default | pugi::parse_ws_pcdata);
    pugi::xml_node root = document.child("revisions");
    if (!root)
        root = document.append_child("revisions");
    QByteArray keep;
    for (const Revision& revision : revisions) {
        // All versions of one screen gather under a single element, which is created when the
        // first one arrives.
        pugi::xml_node screen = root.find_child_by_attribute("screen", "id", utf8(revision.resourceId, keep));
        if (!screen) {
            screen = root.append_child("screen");
            screen.append_attribute("id").set_value(utf8(revision.resourceId, keep));
        }
        pugi::xml_document version;
        // Only the root element is copied, so an XML declaration in front of a revision does not
        // end up inside the screen element.
        if (version.load_buffer(
                revision.xml.constData(), size_t(revision.xml.size()), pugi::parse_default | pugi::parse_ws_pcdata))
            screen.append_copy(version.document_element());
    }
    return DataFiles::writeWhole(path, save(document));
}

bool DocumentStore::purgeRevisions(const QString& id)
{
    const QString path = documentFolder(id) + u"/revisions.xml";
    // Having no history counts as success, so the call can be repeated. The document and its
    // package files stay.
    return !QFile::exists(path) || QFile::remove(path);
}
