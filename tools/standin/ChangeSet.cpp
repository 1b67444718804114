/*
 * Applies an XML change set to a group of files in memory and returns their new contents. apply()
 * parses the set and gives each touched file a document, on which Applier runs the actions in
 * order; an action finds its place by XPath and deletes, replaces or inserts an element. Problems
 * met on the way are thrown as Failure and caught in apply(), which then drops all files and
 * revisions, so a set takes effect as a whole or not at all.
 */
#include "ChangeSet.h"

#include <pugixml.hpp>

#include <sstream>

namespace {

// Keeps white space, comments, processing instructions and the declaration, so that untouched
// parts of a file survive being read and written. Without the attribute conversion, tabs and line
// breaks in attribute values are not turned into spaces.
constexpr unsigned kParseFlags
    = (pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi)
    & ~pugi::parse_wconv_attribute;
constexpr qsizetype kMaxPathLength = 4096;

struct Failure {
    QString reason;
};

QByteArray serialise(const pugi::xml_document& document)
{
    std::ostringstream out;
    // The raw format adds no indentation, as the parsed white space is still there. The second
    // flag only stops pugixml from adding a declaration; one that was read from the file is a node
    // and is written back.
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return QByteArray::fromStdString(out.str());
}

QByteArray serialise(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return QByteArray::fromStdString(out.str());
}

/// The first element that the path selects, or an empty node; a path that does not compile is a failure.
pugi::xml_node selectElement(const pugi::xml_document& document, const QString& path)
{
    if (path.isEmpty() || path.size() > kMaxPathLength)
        throw Failure{QStringLiteral("bad path")};
    try {
        const pugi::xpath_node_set found = document.select_nodes(path.toUtf8().constData());
        for (const pugi::xpath_node& hit : found) {
            // A path can also select attributes or text, which are passed over.
            if (hit.node().type() == pugi::node_element)
                return hit.node();
        }
        // Finding nothing is not a failure here: remove() ends its loop on it, while target()
        // turns it into one.
        return {};
    } catch (const pugi::xpath_exception&) {
        throw Failure{QStringLiteral("bad path ") + path};
    }
}

/// A child of the parent with the content's name and key: `refID` for comment nodes, `id` for the others.
pugi::xml_node sameIdChild(const pugi::xml_node& parent, const pugi::xml_node& content)
{
    const pugi::xml_attribute key = content.attribute("refID") ? content.attribute("refID") : content.attribute("id");
    // Content without a key, or with an empty one, matches no child, so it is always inserted as
    // new.
    if (!key || !*key.value())
        return {};
    for (pugi::xml_node child : parent.children(content.name())) {
        // A child that lacks the attribute reads as an empty string, which cannot equal the key.
        if (std::strcmp(child.attribute(key.name()).value(), key.value()) == 0)
            return child;
    }
    return {};
}

class Applier {
public:
    // Holds references to the document and the revision list, so both must outlive the applier.
    Applier(pugi::xml_document& document, bool namesOwnPath, QList<DocumentStore::Revision>& revisions)
        : document(document)
        , namesOwnPath(namesOwnPath)
        , revisions(revisions)
    {
    }

    void run(const pugi::xml_node& action)
    {
        const QString type = QString::fromUtf8(action.attribute("type").value());
        const QString path = QString::fromUtf8(action.child("xpath").text().get()).trimmed();
        // White space is kept when parsing, so the first child of `xmlcontent` may be text; the
        // search goes for the first element instead.
        const pugi::xml_node content = action.child("xmlcontent").find_child([](const pugi::xml_node& node) {
            return node.type() == pugi::node_element;
        });
        // Handled before the content test because a deletion needs no content.
        if (type == u"delete")
            return remove(path);
        if (!content)
            throw Failure{type + QStringLiteral(" without content")};
        if (type == u"replace")
            return replace(path, content, std::strcmp(action.attribute("saverevisions").value(), "true") == 0,
                QString::fromUtf8(action.attribute("resourceid").value()));
        if (type == u"insertaschild")
            return insertAsChild(path, content);
        if (type == u"insertafter" || type == u"insertbefore")
            return insertBeside(path, content, type == u"insertafter");
        throw Failure{QStringLiteral("unknown action ") + type};
    }

private:
    pugi::xml_node target(const QString& path)
    {
        const pugi::xml_node node = selectElement(document, path);
        if (!node)
            throw Failure{QStringLiteral("no node at ") + path};
        return node;
    }

    void remove(const QString& path)
    {
        // The path is evaluated afresh after every removal, until it selects no element. A path
        // that matches nothing from the start is therefore no failure.
        while (const pugi::xml_node node = selectElement(document, path))
            node.parent().remove_child(node);
    }

    void replace(const QString& path, const pugi::xml_node& content, bool keepRevision, const QString& resourceId)
    {
        const pugi::xml_node old = target(path);
        // The old element has to be serialised before it is removed below. Without a resource id
        // the revision is filed under the element's own `id`.
        if (keepRevision)
            revisions.append(
                {resourceId.isEmpty() ? QString::fromUtf8(old.attribute("id").value()) : resourceId, serialise(old)});
        // Inserting before the old element and only then removing it keeps the position among the
        // siblings. The content is copied because it belongs to the change set's document.
        old.parent().insert_copy_before(content, old);
        old.parent().remove_child(old);
    }

    void insertAsChild(const QString& path, const pugi::xml_node& content)
    {
        pugi::xml_node parent;
        if (!namesOwnPath) {
            parent = target(path);
        } else {
            // A path that names some other node, such as the parent, would put the node in the wrong place.
            const QString above = ChangeSet::parentPath(path);
            // Reduces the last step to its element name: for `/a/b[1]` the part above is `/a`, the
            // rest is `b[1]`, and the step is `b`.
            const QString step = path.mid(above.isEmpty() ? 0 : above.size() + 1).section(u'[', 0, 0).trimmed();
            if (step != QString::fromUtf8(content.name()))
                throw Failure{QStringLiteral("the path of a new comments node must name the node: ") + path};
            parent = above.isEmpty() ? pugi::xml_node(document) : target(above);
        }
        // A child with the same key is replaced where it stands, so sending the same insertion
        // twice does not create a duplicate.
        if (const pugi::xml_node existing = sameIdChild(parent, content)) {
            parent.insert_copy_before(content, existing);
            parent.remove_child(existing);
            return;
        }
        // An XML document has a single root element. This comes after the replacement above, so a
        // root with the same key can still be exchanged.
        if (parent == document && document.document_element())
            throw Failure{QStringLiteral("a second root at ") + path};
        parent.append_copy(content);
    }

    void insertBeside(const QString& path, const pugi::xml_node& content, bool after)
    {
        const pugi::xml_node reference = target(path);
        pugi::xml_node parent = reference.parent();
        const pugi::xml_node existing = sameIdChild(parent, content);
        // When the reference itself has the key, it is replaced in place; removing it first would
        // lose the point of insertion.
        if (existing == reference) {
            parent.insert_copy_before(content, reference);
            parent.remove_child(reference);
            return;
        }
        // A sibling with the same key elsewhere is dropped first, so the insertion in effect moves
        // it next to the reference.
        if (existing)
            parent.remove_child(existing);
        if (after)
            parent.insert_copy_after(content, reference);
        else
            parent.insert_copy_before(content, reference);
    }

    pugi::xml_document& document;
    // True for comments.xml, where the path of an `insertaschild` action names the new node itself
    // and not its parent.
    bool namesOwnPath;
    QList<DocumentStore::Revision>& revisions;
};

} // namespace

namespace ChangeSet {

// Cuts off the last step at the last slash outside predicates and quotes. `/a/b[c/d]` has slashes
// at 0, 2 and 6, but the one at 6 is inside brackets, so the result is `/a`. A path of one step,
// `/a` or `a`, gives an empty string.
QString parentPath(const QString& path)
{
    int depth = 0;
    QChar quote;
    qsizetype lastStep = -1;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        // Inside quotes only the matching quote counts, so brackets and slashes in a literal do
        // not disturb the depth. A null `quote` means outside.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'[') {
            ++depth;
        } else if (c == u']') {
            --depth;
        } else if (c == u'/' && depth == 0) {
            lastStep = i;
        }
    }
    return lastStep <= 0 ? QString() : path.left(lastStep);
}

Outcome apply(const QByteArray& setXml, const FileSource& current, const QStringList& allowedFiles)
{
    Outcome outcome;
    pugi::xml_document set;
    if (!set.load_buffer(setXml.constData(), size_t(setXml.size()), kParseFlags)) {
        outcome.error = QStringLiteral("the change set is not well-formed XML");
        return outcome;
    }
    const pugi::xml_node root = set.document_element();
    if (std::strcmp(root.name(), "tessaroot") != 0) {
        outcome.error = QStringLiteral("the change set has no tessaroot");
        return outcome;
    }
    try {
        for (const pugi::xml_node resource : root.children("resource")) {
            const QString folder = QString::fromUtf8(resource.attribute("relative-path").value());
            const QString name = QString::fromUtf8(resource.attribute("file-name").value());
            const QString path = folder.isEmpty() ? name : folder + u'/' + name;
            // The joined path must equal an entry of the list exactly, and this is tested before
            // the file is asked for.
            if (!allowedFiles.contains(path))
                throw Failure{QStringLiteral("no resource ") + path};
            // A resource without actions is neither read nor listed among the changed files.
            if (!resource.child("action"))
                continue;

            // A file that a set touches twice goes on from its own working copy.
            pugi::xml_document document;
            auto earlier = std::find_if(outcome.files.begin(), outcome.files.end(),
                [&](const ZipArchive::Entry& entry) { return entry.name == path; });
            const std::optional<QByteArray> bytes = earlier != outcome.files.end() ? earlier->data : current(path);
            // A missing or empty file leaves the document empty, so that an insertion can still
            // give it its root.
            if (bytes && !bytes->isEmpty()
                && !document.load_buffer(bytes->constData(), size_t(bytes->size()), kParseFlags))
                throw Failure{path + QStringLiteral(" on the server is not readable")};

            Applier applier(document, path == u"comments.xml", outcome.revisions);
            for (const pugi::xml_node action : resource.children("action"))
                applier.run(action);
            // The iterator is still valid here, because the list grows only in the other branch,
            // when no earlier entry was found.
            if (earlier != outcome.files.end())
                earlier->data = serialise(document);
            else
                outcome.files.append({path, serialise(document)});
        }
    } catch (const Failure& failure) {
        // Files finished before the failure are dropped too, so the caller gets no half-applied
        // set.
        outcome.files.clear();
        outcome.revisions.clear();
        outcome.error = failure.reason;
        return outcome;
    }
    outcome.applied = true;
    return outcome;
}

} // namespace ChangeSet
