/*
 * Keeps the share settings of documents and the contact lists in two hashes and mirrors both in
 * one XML file. load() fills the hashes from that file, and each change goes into its hash first
 * and then through save(), which writes the whole file anew. So load() has to run before the first
 * change, or the file would be replaced by what little memory holds.
 */
#include "SharingStore.h"

#include "DataFiles.h"

#include <QFile>

#include <pugixml.hpp>

namespace {

// pugixml gives an empty string for a missing attribute or node, so a gap in the file becomes an
// empty QString here.
QString text(const char* value)
{
    return QString::fromUtf8(value);
}

} // namespace

SharingStore::SharingStore(const QString& folder)
    : path(folder + QStringLiteral("/sharing.xml"))
{
}

bool SharingStore::load(QString& error)
{
    // A folder without the file is a valid start: the hashes stay empty, and the first save()
    // creates it.
    if (!QFile::exists(path))
        return true;
    const std::optional<QByteArray> bytes = DataFiles::readWhole(path);
    pugi::xml_document document;
    if (!bytes || !document.load_buffer(bytes->constData(), size_t(bytes->size()))) {
        error = QStringLiteral("%1 cannot be read").arg(path);
        return false;
    }
    const pugi::xml_node root = document.child("sharing");
    for (const pugi::xml_node node : root.children("document")) {
        Sharing entry;
        // as_bool() yields false when the attribute is missing, so an incomplete entry grants
        // nothing.
        entry.publicDoc = node.attribute("public").as_bool();
        for (const pugi::xml_node user : node.children("user"))
            entry.users.append({text(user.attribute("email").value()), user.attribute("edit").as_bool(),
                user.attribute("clone").as_bool()});
        // A later element with the same id replaces the earlier one.
        documents.insert(text(node.attribute("id").value()), entry);
    }
    for (const pugi::xml_node node : root.children("contacts")) {
        QStringList addresses;
        for (const pugi::xml_node contact : node.children("contact"))
            addresses.append(text(contact.text().get()));
        contactLists.insert(text(node.attribute("owner").value()), addresses);
    }
    return true;
}

bool SharingStore::setSharing(const QString& docId, const Sharing& sharing)
{
    documents.insert(docId, sharing);
    return save();
}

bool SharingStore::addContacts(const QString& email, const QStringList& addresses)
{
    // The lookup creates an empty list for a new owner. The comparison is exact, so spellings that
    // differ in case are listed separately.
    QStringList& list = contactLists[email];
    for (const QString& address : addresses) {
        if (!list.contains(address))
            list.append(address);
    }
    return save();
}

bool SharingStore::deleteContact(const QString& email, const QString& address)
{
    contactLists[email].removeAll(address);
    return save();
}

bool SharingStore::save() const
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("sharing");
    for (auto it = documents.cbegin(); it != documents.cend(); ++it) {
        pugi::xml_node node = root.append_child("document");
        node.append_attribute("id").set_value(it.key().toUtf8().constData());
        node.append_attribute("public").set_value(it->publicDoc);
        for (const SharedUser& user : it->users) {
            pugi::xml_node child = node.append_child("user");
            child.append_attribute("email").set_value(user.email.toUtf8().constData());
            child.append_attribute("edit").set_value(user.edit);
            child.append_attribute("clone").set_value(user.clone);
        }
    }
    for (auto it = contactLists.cbegin(); it != contactLists.cend(); ++it) {
        pugi::xml_node node = root.append_child("contacts");
        node.append_attribute("owner").set_value(it.key().toUtf8().constData());
        for (const QString& address : *it)
            node.append_child("contact").text().set(address.toUtf8().constData());
    }
    struct Writer : pugi::xml_writer {
        QByteArray bytes;
        void write(const void* data, size_t size) override
        {
            bytes.append(static_cast<const char*>(data), qsizetype(size));
        }
    } writer;
    // Raw format adds no indentation or line breaks, and the writer gathers the output so that
    // writeWhole() gets it in one piece.
    document.save(writer, "", pugi::format_raw);
    return DataFiles::writeWhole(path, writer.bytes);
}
