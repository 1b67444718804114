/*
 * Turns the pending action marks that edits left on the open document into a list of XML actions
 * to post. getUpdateXML runs one pass per kind of data: screens, masters, manifest entries and
 * comments. A pass strips the mark from a node and then queues a deep copy of it through
 * addAction; that order keeps the marks out of the posted XML. What is stripped or detached goes
 * into a list that copies of the set share, and restorePendingActions replays it backwards.
 * XmlNode is a handle, so the passes edit the live document even through const references and
 * by-value parameters.
 */
#include "model/DocumentChangeSet.h"

#include "base/XmlIO.h"
#include "model/DataHelper.h"
#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"

namespace {

const QString kAction = QStringLiteral("action");
const QString& kInsert = WFConstants::ACTION_TYPE_INSERT;
const QString& kUpdate = WFConstants::ACTION_TYPE_UPDATE;
const QString& kDelete = WFConstants::ACTION_TYPE_DELETE;
const QString& kMoved = WFConstants::ACTION_TYPE_MOVED;
const QString& kAppend = WFConstants::ACTION_TYPE_APPEND;

XmlNode makeResource(const QString& relativePath, const QString& fileName)
{
    XmlNode resource = XmlNode::element(QStringLiteral("resource"));
    resource.setAttribute(QStringLiteral("relative-path"), relativePath);
    resource.setAttribute(QStringLiteral("file-name"), fileName);
    return resource;
}

// Built once in getUpdateXML, so the nodes stamped by one save carry the same user and time.
struct Stamp {
    QString user;
    QString time;
};

/// Takes a node's pending action off and records who sent it, when.
void stamp(const DocumentChangeSet& set, XmlNode node, const Stamp& s)
{
    // Goes through the set so that a restore can bring the mark back. The user and time set below
    // are not recorded and stay on the node after a restore.
    set.takeAttribute(node, kAction);
    node.setAttribute(QStringLiteral("user"), s.user);
    node.setAttribute(QStringLiteral("modifiedtime"), s.time);
}

// Strips marks from the descendants but not from the node itself, whose own mark stamp() takes.
// commentsPass sends a marked subtree whole, so marks left further down would travel in its copy.
void clearMarkersBelow(const DocumentChangeSet& set, const XmlNode& node)
{
    for (const XmlNode& child : node.elements()) {
        set.takeAttribute(child, kAction);
        clearMarkersBelow(set, child);
    }
}

// True for a screen that others can be placed against: one with no mark or with an update mark.
// screenPass takes marks off as it goes, so a new or moved screen starts to count once its own
// action is queued.
bool isReference(const XmlNode& page)
{
    const QString action = page.attribute(kAction);
    return action != kInsert && action != kMoved && action != kDelete;
}

/// Where a new or moved screen goes: after the nearest earlier screen that the server has, else before
/// the nearest later one, else into the screens element.
std::pair<DocumentChangeSet::ActionType, QString> insertionFor(const QList<XmlNode>& pages, int position)
{
    // With screens A (unmarked), B and C (both new), B is placed after A. By the time C is looked
    // at, B has lost its mark, so C goes after B and the order A, B, C holds.
    for (int i = position - 1; i >= 0; --i) {
        if (isReference(pages[i]))
            return {DocumentChangeSet::ActionType::InsertAfter, DocumentChangeSet::pagePath(pages[i].attribute(u"id"))};
    }
    // Reached when no earlier screen qualifies: with A new and B unmarked, A is inserted before B.
    for (int i = position + 1; i < pages.size(); ++i) {
        if (isReference(pages[i]))
            return {
                DocumentChangeSet::ActionType::InsertBefore, DocumentChangeSet::pagePath(pages[i].attribute(u"id"))};
    }
    // When all screens are new, the first one lands here; the second then finds the first as its
    // earlier neighbour.
    return {DocumentChangeSet::ActionType::InsertAsChild, QStringLiteral("wfcontent/pages")};
}

void screenPass(const DocumentChangeSet& set, const XmlNode& resource, const QList<XmlNode>& pages, const Stamp& s)
{
    using Type = DocumentChangeSet::ActionType;
    // List order matters here, because insertionFor counts on the screens before this one having
    // been handled already.
    for (int i = 0; i < pages.size(); ++i) {
        const XmlNode& page = pages[i];
        const QString action = page.attribute(kAction);
        const QString id = page.attribute(u"id");
        if (action == kMoved || action == kInsert) {
            stamp(set, page, s);
            // A move is sent as a delete followed by an insert under the same id. In the other
            // order the delete path, which selects by id alone, would also match the fresh copy.
            if (action == kMoved)
                set.addAction(resource, Type::Delete, DocumentChangeSet::pagePath(id), {}, false, {});
            const auto [type, path] = insertionFor(pages, i);
            set.addAction(resource, type, path, page, false, id);
        } else if (action == kDelete) {
            // The screen element stays in its list; with its mark gone, a later save passes over
            // it.
            stamp(set, page, s);
            set.addAction(resource, Type::Delete, DocumentChangeSet::pagePath(id), {}, false, {});
        } else if (action == kUpdate) {
            stamp(set, page, s);
            set.addAction(resource, Type::Replace, DocumentChangeSet::pagePath(id), page, true, id);
        }
    }
}

void masterPass(const DocumentChangeSet& set, const XmlNode& resource, const XmlNode& masters, const Stamp& s)
{
    using Type = DocumentChangeSet::ActionType;
    if (!masters)
        return;
    for (const XmlNode& master : masters.elements()) {
        const QString action = master.attribute(kAction);
        const QString id = master.attribute(u"id");
        if (action == kMoved || action == kInsert) {
            stamp(set, master, s);
            // Masters get no neighbour lookup, so a new one is simply added as a child of the
            // masters element.
            set.addAction(
                resource, Type::InsertAsChild, QStringLiteral("wfcontent/masterComponents"), master, false, id);
        } else if (action == kDelete) {
            stamp(set, master, s);
            set.addAction(resource, Type::Delete, DocumentChangeSet::masterPath(id), {}, false, {});
            // Unlike a deleted screen, a deleted master leaves the live document here. The loop
            // runs over the list that elements() returned beforehand, so the removal does not
            // upset it.
            set.takeNode(master);
        } else if (action == kUpdate) {
            stamp(set, master, s);
            set.addAction(resource, Type::Replace, DocumentChangeSet::masterPath(id), master, true, id);
        }
    }
}

/// The path of a comments node, or empty for an element that is none of screen, thread and reply.
QString commentPath(const XmlNode& node)
{
    const QString name = node.name();
    if (name == u"page")
        return DocumentChangeSet::commentsPagePath(node.attribute(u"id"));
    // The ids of a thread or reply path come from its ancestors, so the node must still be
    // attached: a reply's parent is the thread and its grandparent the screen.
    const XmlNode parent = node.parent();
    if (name == u"comments")
        return DocumentChangeSet::threadPath(parent.attribute(u"id"), node.attribute(u"refID"));
    if (name == u"comment")
        return DocumentChangeSet::replyPath(
            parent.parent().attribute(u"id"), parent.attribute(u"refID"), node.attribute(u"refID"));
    return {};
}

// Finds the topmost marked node on each branch and sends it whole as one action. It descends only
// below nodes that are not pending or have no path, so an updated thread with a new reply gives a
// single Replace that already holds the reply.
void commentsPass(const DocumentChangeSet& set, const XmlNode& resource, const QList<XmlNode>& nodes, const Stamp& s)
{
    using Type = DocumentChangeSet::ActionType;
    for (XmlNode node : nodes) {
        const QString action = node.attribute(kAction);
        const QString path = commentPath(node);
        const bool pending = action == kInsert || action == kUpdate || action == kDelete;
        if (!pending || path.isEmpty()) {
            commentsPass(set, resource, node.elements(), s);
            continue;
        }
        // Screens are identified by id, threads and replies by refID.
        const QString reference = node.name() == u"page" ? node.attribute(u"id") : node.attribute(u"refID");
        // This call and the stamp must come before addAction, which copies the node as it stands.
        clearMarkersBelow(set, node);
        stamp(set, node, s);
        if (action == kInsert) {
            set.addAction(resource, Type::InsertAsChild, path, node, false, reference);
        } else if (action == kUpdate) {
            set.addAction(resource, Type::Replace, path, node, false, reference);
        } else {
            set.addAction(resource, Type::Delete, path, {}, false, {});
            set.takeNode(node);
        }
    }
}

// Lets callers loop over a part of the document that may be null, which then counts as having no
// children.
QList<XmlNode> childrenOf(const XmlNode& node)
{
    return node ? node.elements() : QList<XmlNode>();
}

} // namespace

// The resources exist from the start, so a package file without changes is posted as an empty
// resource element.
DocumentChangeSet DocumentChangeSet::full()
{
    DocumentChangeSet set;
    set.tessaroot = XmlNode::element(QStringLiteral("tessaroot"));
    set.tessaroot.appendChild(makeResource({}, QStringLiteral("content.xml")));
    set.tessaroot.appendChild(makeResource({}, QStringLiteral("comments.xml")));
    set.tessaroot.appendChild(makeResource(QStringLiteral("META-INF"), QStringLiteral("manifest.xml")));
    return set;
}

DocumentChangeSet DocumentChangeSet::commentsOnly()
{
    DocumentChangeSet set;
    set.tessaroot = XmlNode::element(QStringLiteral("tessaroot"));
    set.tessaroot.appendChild(makeResource({}, QStringLiteral("comments.xml")));
    return set;
}

// Returns a handle into the set's own tree, so actions added to it become part of what toXml
// writes. Asking a commentsOnly() set for content.xml gives null.
XmlNode DocumentChangeSet::resource(const QString& fileName) const
{
    for (const XmlNode& resource : childrenOf(tessaroot)) {
        if (resource.attribute(u"file-name") == fileName)
            return resource;
    }
    return {};
}

// Can be const because it grows the tree through a handle and leaves the members themselves
// unchanged.
void DocumentChangeSet::addAction(const XmlNode& resource, ActionType type, const QString& xpath,
    const XmlNode& content, bool saveRevisions, const QString& resourceId) const
{
    XmlNode action = XmlNode::element(QStringLiteral("action"));
    action.setAttribute(QStringLiteral("type"), typeWord(type));
    action.setAttribute(
        QStringLiteral("saverevisions"), saveRevisions ? QStringLiteral("true") : QStringLiteral("false"));
    action.setAttribute(QStringLiteral("resourceid"), resourceId);
    XmlNode path = XmlNode::element(QStringLiteral("xpath"));
    path.setText(xpath);
    action.appendChild(path);
    XmlNode xmlcontent = XmlNode::element(QStringLiteral("xmlcontent"));
    // A delete passes a null node and gets an empty xmlcontent. The deep copy leaves the original
    // in the document and keeps later edits out of the queued XML.
    if (content)
        xmlcontent.appendChild(content.deepCopy());
    action.appendChild(xmlcontent);
    XmlNode target = resource;
    target.appendChild(action);
}

QByteArray DocumentChangeSet::toXml() const
{
    return writeXml(tessaroot, {.declaration = true});
}

void DocumentChangeSet::takeAttribute(const XmlNode& node, const QString& name) const
{
    // An absent attribute is not recorded, or a restore would add it with an empty value.
    if (!node.hasAttribute(name))
        return;
    taken->append({.node = node, .attribute = name, .value = node.attribute(name), .parent = {}, .index = -1});
    XmlNode target = node;
    target.removeAttribute(name);
}

void DocumentChangeSet::takeNode(const XmlNode& node) const
{
    // Parent and index have to be read before the detach below, which loses them.
    taken->append({.node = node, .attribute = {}, .value = {}, .parent = node.parent(), .index = node.index()});
    node.detach();
}

void DocumentChangeSet::restorePendingActions() const
{
    // Runs backwards because each index was taken after the earlier removals. With masters A, B,
    // C, deleting A and then B records index 0 twice; putting back B and then A gives A, B, C,
    // while the forward order would give B, A, C.
    for (auto it = taken->crbegin(); it != taken->crend(); ++it) {
        XmlNode node = it->node;
        // An empty attribute name marks a record made by takeNode. If the node has gained a parent
        // again since, it is left there.
        if (it->attribute.isEmpty()) {
            XmlNode parent = it->parent;
            if (parent && !node.parent())
                parent.insertChild(it->index, node);
        } else if (!node.hasAttribute(it->attribute)) {
            node.setAttribute(it->attribute, it->value);
        }
    }
    // The list is shared, so this empties it for copies of the set too, and a second restore does
    // nothing.
    taken->clear();
}

QString DocumentChangeSet::typeWord(ActionType type)
{
    // There is no default branch, so a compiler can warn about an enumerator that has no word. The
    // empty return below covers values outside the enum.
    switch (type) {
    case ActionType::InsertAsChild:
        return QStringLiteral("insertaschild");
    case ActionType::InsertAfter:
        return QStringLiteral("insertafter");
    case ActionType::InsertBefore:
        return QStringLiteral("insertbefore");
    case ActionType::Replace:
        return QStringLiteral("replace");
    case ActionType::Delete:
        return QStringLiteral("delete");
    }
    return {};
}

QString DocumentChangeSet::literal(const QString& text)
{
    // XPath has no escapes inside a literal: an id holding both quote kinds is spelled with concat().
    const QChar quote = u'"';
    if (!text.contains(quote))
        return quote + text + quote;
    // Text with double quotes only is wrapped in single ones: a"b becomes 'a"b'.
    if (!text.contains(u'\''))
        return u'\'' + text + u'\'';
    // Splitting at the double quotes leaves pieces that can each stand in double quotes, with a
    // quoted '"' put back between them: a"b'c becomes concat("a",'"',"b'c").
    QStringList parts;
    const QStringList pieces = text.split(quote);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            parts.append(QStringLiteral("'\"'"));
        // Empty pieces arise when a quote starts or ends the text or two stand together, and they
        // add nothing. At least two parts remain, as concat() requires, because the text holds a
        // double quote and an apostrophe.
        if (!pieces[i].isEmpty())
            parts.append(quote + pieces[i] + quote);
    }
    return QStringLiteral("concat(") + parts.join(u',') + u')';
}

// The id goes through literal(), so a quote inside it cannot end the predicate early. Screen p1
// gives wfcontent/pages/page[@id="p1"].
QString DocumentChangeSet::pagePath(const QString& screenId)
{
    return QStringLiteral("wfcontent/pages/page[@id=") + literal(screenId) + u']';
}

QString DocumentChangeSet::masterPath(const QString& masterId)
{
    return QStringLiteral("wfcontent/masterComponents/control[@id=") + literal(masterId) + u']';
}

QString DocumentChangeSet::commentsPagePath(const QString& screenId)
{
    return QStringLiteral("wfcomments/page[@id=") + literal(screenId) + u']';
}

QString DocumentChangeSet::threadPath(const QString& screenId, const QString& threadRef)
{
    return commentsPagePath(screenId) + QStringLiteral("/comments[@refID=") + literal(threadRef) + u']';
}

// Extends the thread's path by one step. Reply r2 in thread t1 of screen p1 gives
// wfcomments/page[@id="p1"]/comments[@refID="t1"]/comment[@refID="r2"].
QString DocumentChangeSet::replyPath(const QString& screenId, const QString& threadRef, const QString& replyRef)
{
    return threadPath(screenId, threadRef) + QStringLiteral("/comment[@refID=") + literal(replyRef) + u']';
}

// Building the set changes the live document: the marks it sends are consumed. A second call
// without a restorePendingActions in between therefore does not find them again.
UpdateXmlResult DataHelper::getUpdateXML(const QString& userName, const QString& time, bool commentsOnly) const
{
    const WFControlModel& model = WFControlModel::instance();
    const Stamp s{userName, time};
    // This branch leaves the marks on screens, masters and manifest entries untouched, so a later
    // full save still sends them.
    if (commentsOnly) {
        DocumentChangeSet set = DocumentChangeSet::commentsOnly();
        commentsPass(set, set.resource(QStringLiteral("comments.xml")), childrenOf(model.xmlComments), s);
        return {set, std::nullopt};
    }
    DocumentChangeSet set = DocumentChangeSet::full();
    const XmlNode content = set.resource(QStringLiteral("content.xml"));
    screenPass(set, content, model.xmlPages ? model.xmlPages.elements(u"page") : QList<XmlNode>(), s);
    // Deleted screens are kept in a list of their own, so insertionFor does not meet them while it
    // places the live ones.
    screenPass(set, content, model.xmlDeletedPages ? model.xmlDeletedPages.elements(u"page") : QList<XmlNode>(), s);
    masterPass(set, content, model.xmlMasterComponents, s);
    ManifestResult manifest = processManifestData(&set);
    commentsPass(set, set.resource(QStringLiteral("comments.xml")), childrenOf(model.xmlComments), s);
    // The set is copied into the result but shares its list of taken items, so a restore through
    // the result still works.
    return {set, std::move(manifest)};
}

namespace {

void addCopyRecord(XmlNode& copyList, const XmlNode& entry)
{
    // Created with the first record, so a null list tells the caller that there is nothing to
    // copy.
    if (!copyList) {
        copyList = XmlNode::element(QStringLiteral("tessaroot"));
        copyList.appendChild(XmlNode::element(QStringLiteral("files")));
    }
    const QString path = entry.attribute(u"path");
    const QString common = entry.attribute(u"common");
    // Splits at the last slash: shared/icons/a.png gives the folder shared/icons and the name
    // a.png. Without a slash the index is -1, so the folder is empty and mid(0) returns the whole
    // name.
    const qsizetype lastSlash = common.lastIndexOf(u'/');
    XmlNode file = XmlNode::element(QStringLiteral("file"));
    file.setAttribute(QStringLiteral("relativePath"), QStringLiteral("Pictures"));
    // Takes the second segment of the path: Pictures/a.png gives a.png, and a path without a slash
    // gives an empty name.
    file.setAttribute(QStringLiteral("fileName"), path.section(u'/', 1, 1));
    file.setAttribute(QStringLiteral("commonRelativePath"), lastSlash < 0 ? QString() : common.left(lastSlash));
    file.setAttribute(QStringLiteral("commonFileName"), common.mid(lastSlash + 1));
    copyList.firstElement(u"files").appendChild(file);
}

} // namespace

// Collects pictures and copy records with or without a change set; append actions are queued only
// when there is one.
ManifestResult DataHelper::processManifestData(DocumentChangeSet* changeSet) const
{
    const WFControlModel& model = WFControlModel::instance();
    ManifestResult result;
    const XmlNode resource = changeSet ? changeSet->resource(QStringLiteral("manifest.xml")) : XmlNode();
    for (XmlNode entry : childrenOf(model.xmlDocManifest)) {
        if (entry.name() != u"file")
            continue;
        // A save whose post fails puts the marks back through the set; without a set they just go.
        const auto take = [&](const QString& name) {
            if (changeSet)
                changeSet->takeAttribute(entry, name);
            else
                entry.removeAttribute(name);
        };
        const QString path = entry.attribute(u"path");
        if (entry.attribute(u"type") == u"image/jpeg" && entry.attribute(u"mediatype") == u"external") {
            if (!result.imageData)
                result.imageData.emplace();
            if (model.isImageStored(path)) {
                const StoredImage& stored = model.arrAllImages[path];
                // Only one form is handed on: the encoded bytes when there are some, otherwise the
                // bitmap.
                const bool hasBytes = !stored.byteArrayImage.isEmpty();
                result.imageData->append(ManifestPicture{.fileName = path,
                    .bytes = stored.byteArrayImage,
                    .bitmap = hasBytes ? QImage() : stored.bmpd,
                    .isImageByteArray = hasBytes});
            }
            // Taken before the append step below copies the entry, so the posted entry does not
            // carry this mark.
            take(QStringLiteral("mediatype"));
        } else if (!entry.attribute(u"common").isEmpty()) {
            // Has to run before the mark is taken, since it reads the common attribute.
            addCopyRecord(result.copyResource, entry);
            take(QStringLiteral("common"));
        }
        // The picture and copy steps above apply with or without an append mark; only marked
        // entries go on to become actions.
        if (entry.attribute(kAction) != kAppend)
            continue;
        take(kAction);
        if (changeSet)
            changeSet->addAction(
                resource, DocumentChangeSet::ActionType::InsertAsChild, QStringLiteral("manifest"), entry, false, {});
    }
    return result;
}
