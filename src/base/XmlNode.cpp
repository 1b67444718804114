/*
 * Implements the tree behind the handles: a handle is a shared pointer to an XmlNodeData, so a
 * change made through one handle shows through all others to that node. Parents own their
 * children, while a child refers back only weakly, so holding a child does not keep its parent
 * alive. The insertion methods all end in insertChild, which with removeChild and removeChildren
 * keeps a parent's child list and the children's parent links in step. On a null handle the
 * changing methods have no effect.
 */
#include "base/XmlNode.h"

#include <algorithm>

struct XmlNodeData {
    XmlNode::Type type = XmlNode::Type::Element;
    QString name;
    QString value;
    QList<XmlNode::Attribute> attributes;
    QList<XmlNode> children;
    // Weak, because a shared pointer here would form a cycle with `children` and the tree would
    // never be freed.
    std::weak_ptr<XmlNodeData> parent;

    static XmlNode make(XmlNode::Type type, const QString& name, const QString& value)
    {
        auto data = std::make_shared<XmlNodeData>();
        data->type = type;
        data->name = name;
        data->value = value;
        return XmlNode(std::move(data));
    }
    // Lets the free functions of this file reach the private pointer, as this struct is a friend
    // of XmlNode.
    static std::shared_ptr<XmlNodeData> of(const XmlNode& node) { return node.d; }
};

namespace {

// Gives attributes() something to refer to when the handle is null.
const QList<XmlNode::Attribute> kNoAttributes;

int attributeIndex(const QList<XmlNode::Attribute>& attributes, QStringView name)
{
    for (int i = 0; i < attributes.size(); ++i) {
        if (attributes[i].first == name)
            return i;
    }
    return -1;
}

// Goes through the children in document order and passes over comments and processing
// instructions. An element holding "x", a child with "y", a comment and "w" gives "xyw".
void collectText(const XmlNodeData& data, QString& out)
{
    for (const XmlNode& child : data.children) {
        if (child.isText())
            out += child.value();
        else if (child.isElement())
            collectText(*XmlNodeData::of(child), out);
    }
}

} // namespace

XmlNode XmlNode::element(const QString& name)
{
    return XmlNodeData::make(Type::Element, name, {});
}
XmlNode XmlNode::text(const QString& value)
{
    return XmlNodeData::make(Type::Text, {}, value);
}
XmlNode XmlNode::cdata(const QString& value)
{
    return XmlNodeData::make(Type::CData, {}, value);
}
XmlNode XmlNode::comment(const QString& value)
{
    return XmlNodeData::make(Type::Comment, {}, value);
}
XmlNode XmlNode::processingInstruction(const QString& target, const QString& data)
{
    return XmlNodeData::make(Type::ProcessingInstruction, target, data);
}

// A null handle answers Element as well, so isElement() is the test to use before relying on the
// node.
XmlNode::Type XmlNode::type() const
{
    return d ? d->type : Type::Element;
}
bool XmlNode::isElement() const
{
    return d && d->type == Type::Element;
}
bool XmlNode::isText() const
{
    return d && (d->type == Type::Text || d->type == Type::CData);
}

QString XmlNode::name() const
{
    return d ? d->name : QString();
}
void XmlNode::setName(const QString& name)
{
    if (d)
        d->name = name;
}

QString XmlNode::value() const
{
    return d ? d->value : QString();
}
void XmlNode::setValue(const QString& value)
{
    if (d)
        d->value = value;
}

QString XmlNode::attribute(QStringView name) const
{
    return attribute(name, QString());
}

QString XmlNode::attribute(QStringView name, const QString& fallback) const
{
    if (!d)
        return fallback;
    const int i = attributeIndex(d->attributes, name);
    return i < 0 ? fallback : d->attributes[i].second;
}

bool XmlNode::hasAttribute(QStringView name) const
{
    return d && attributeIndex(d->attributes, name) >= 0;
}

void XmlNode::setAttribute(const QString& name, const QString& value)
{
    if (!isElement())
        return;
    const int i = attributeIndex(d->attributes, name);
    if (i < 0)
        d->attributes.append({name, value});
    else
        d->attributes[i].second = value;
}

void XmlNode::removeAttribute(QStringView name)
{
    if (!d)
        return;
    const int i = attributeIndex(d->attributes, name);
    if (i >= 0)
        d->attributes.removeAt(i);
}

// A reference into the node, not a snapshot: it follows later changes and must not outlive the
// node.
const QList<XmlNode::Attribute>& XmlNode::attributes() const
{
    return d ? d->attributes : kNoAttributes;
}

void XmlNode::setAttributes(QList<Attribute> attributes)
{
    if (isElement())
        d->attributes = std::move(attributes);
}

// Null for a detached node, and also once the parent has been freed while this handle lived on.
XmlNode XmlNode::parent() const
{
    return d ? XmlNode(d->parent.lock()) : XmlNode();
}

XmlNode XmlNode::root() const
{
    XmlNode node = *this;
    for (XmlNode up = node.parent(); up; up = up.parent())
        node = up;
    return node;
}

// Climbs from the other node's parent, so the cost is that node's depth and a node is not its own
// ancestor.
bool XmlNode::isAncestorOf(const XmlNode& node) const
{
    if (!d)
        return false;
    for (XmlNode up = node.parent(); up; up = up.parent()) {
        if (up == *this)
            return true;
    }
    return false;
}

int XmlNode::childCount() const
{
    return d ? int(d->children.size()) : 0;
}

XmlNode XmlNode::childAt(int index) const
{
    if (!d || index < 0 || index >= d->children.size())
        return {};
    return d->children[index];
}

QList<XmlNode> XmlNode::children() const
{
    return d ? d->children : QList<XmlNode>();
}

QList<XmlNode> XmlNode::elements() const
{
    QList<XmlNode> out;
    if (!d)
        return out;
    for (const XmlNode& child : d->children) {
        if (child.isElement())
            out.append(child);
    }
    return out;
}

QList<XmlNode> XmlNode::elements(QStringView name) const
{
    QList<XmlNode> out;
    if (!d)
        return out;
    for (const XmlNode& child : d->children) {
        if (child.isElement() && child.d->name == name)
            out.append(child);
    }
    return out;
}

XmlNode XmlNode::firstElement(QStringView name) const
{
    if (!d)
        return {};
    for (const XmlNode& child : d->children) {
        if (child.isElement() && child.d->name == name)
            return child;
    }
    return {};
}

XmlNode XmlNode::firstElement() const
{
    if (!d)
        return {};
    for (const XmlNode& child : d->children) {
        if (child.isElement())
            return child;
    }
    return {};
}

XmlNode XmlNode::firstOrAppendElement(const QString& name)
{
    XmlNode child = firstElement(name);
    if (!child) {
        child = element(name);
        appendChild(child);
    }
    return child;
}

// Each stack entry pairs an element with the position of its next child to visit. A match is
// recorded when it is first met, before its own children, which gives document order.
QList<XmlNode> XmlNode::descendants(QStringView name) const
{
    QList<XmlNode> out;
    if (!d)
        return out;
    // Iterative, so that a deep tree cannot exhaust the stack.
    QList<std::pair<XmlNode, int>> stack{{*this, 0}};
    while (!stack.isEmpty()) {
        auto& [node, next] = stack.last();
        if (next >= node.d->children.size()) {
            stack.removeLast();
            continue;
        }
        // The handle is copied and the position advanced before the append below, which may move
        // the stack's storage and leave `node` and `next` dangling.
        XmlNode child = node.d->children[next++];
        if (!child.isElement())
            continue;
        if (child.d->name == name)
            out.append(child);
        stack.append({child, 0});
    }
    return out;
}

int XmlNode::index() const
{
    const XmlNode up = parent();
    return up ? int(up.d->children.indexOf(*this)) : -1;
}

// The node is compared before it is counted. Among text, a, comment, b, the answer for b is 1; a
// text node gets the number of elements before it.
int XmlNode::elementIndex() const
{
    const XmlNode up = parent();
    if (!up)
        return -1;
    int i = 0;
    for (const XmlNode& sibling : up.d->children) {
        if (sibling == *this)
            return i;
        if (sibling.isElement())
            ++i;
    }
    return -1;
}

// Does only half of the move: it leaves the former parent and sets the new link. The caller must
// put the child into `children` itself, as insertChild does.
void XmlNode::adopt(const XmlNode& child)
{
    child.detach();
    child.d->parent = d;
}

void XmlNode::appendChild(const XmlNode& child)
{
    insertChild(childCount(), child);
}

void XmlNode::insertChild(int index, const XmlNode& child)
{
    // Placing a node under itself or under its own descendant would close a loop of owning
    // pointers, and climbing to the root would never end. Such calls are ignored.
    if (!isElement() || !child || child == *this || child.isAncestorOf(*this))
        return;
    // Detaching from this same parent shifts the later positions by one.
    const int old = child.parent() == *this ? child.index() : -1;
    adopt(child);
    // The index is meant as counted before the move. With a, b, c and a moved to 2, it drops to 1
    // in the remaining b, c, so a lands before c.
    if (old >= 0 && old < index)
        --index;
    index = std::clamp(index, 0, int(d->children.size()));
    d->children.insert(index, child);
}

// The position counts the elements without the child itself: with a, b, c, placing a at 1 gives b,
// a, c. The child goes directly before the element found there, behind any text in between; a
// position past the last element appends it after everything.
void XmlNode::insertElement(int elementIndex, const XmlNode& child)
{
    if (!isElement() || !child)
        return;
    if (child.parent() == *this)
        child.detach();
    int seen = 0;
    for (int i = 0; i < d->children.size(); ++i) {
        if (!d->children[i].isElement())
            continue;
        if (seen == elementIndex) {
            insertChild(i, child);
            return;
        }
        ++seen;
    }
    appendChild(child);
}

void XmlNode::insertBefore(const XmlNode& child, const XmlNode& reference)
{
    // A null reference has no parent and so ends here too, which puts the child last.
    if (reference.parent() != *this || child == reference) {
        appendChild(child);
        return;
    }
    // Detached first, so that the reference's index is taken without the child. With a, b, c and a
    // placed before c, c is at 1 by then and the result is b, a, c.
    if (child.parent() == *this)
        child.detach();
    insertChild(reference.index(), child);
}

void XmlNode::insertAfter(const XmlNode& child, const XmlNode& reference)
{
    if (reference.parent() != *this || child == reference) {
        appendChild(child);
        return;
    }
    if (child.parent() == *this)
        child.detach();
    // The index is again read after the detach, so adding one always means the place right behind
    // the reference.
    insertChild(reference.index() + 1, child);
}

bool XmlNode::removeChild(const XmlNode& child)
{
    // The parent link decides, not a search of the list, so the two must agree.
    if (!d || !child || child.parent() != *this)
        return false;
    d->children.removeOne(child);
    child.d->parent.reset();
    return true;
}

void XmlNode::removeChildren()
{
    if (!d)
        return;
    // The links are cleared because handles held elsewhere would still name this node as parent.
    // Going through as_const keeps the list from being copied when a snapshot from children()
    // shares it.
    for (const XmlNode& child : std::as_const(d->children))
        child.d->parent.reset();
    d->children.clear();
}

void XmlNode::detach() const
{
    if (XmlNode up = parent())
        up.removeChild(*this);
}

void XmlNode::replaceWith(const XmlNode& other)
{
    // This handle keeps the parent reachable after detach() has cleared the link to it.
    XmlNode up = parent();
    if (!up || !other || other == *this)
        return;
    if (other.parent() == up)
        other.detach();
    // Read while this node is still in place, and after a sibling `other` has left. In a, b, c
    // with b replaced by a, the index is 0 and the result is a, c.
    const int at = index();
    detach();
    up.insertChild(at, other);
}

QString XmlNode::text() const
{
    if (!d)
        return {};
    if (isText())
        return d->value;
    // For a comment or processing instruction this stays empty, as its value does not count as
    // text.
    QString out;
    collectText(*d, out);
    return out;
}

void XmlNode::setText(const QString& text)
{
    if (!isElement())
        return;
    // The old children are detached, not destroyed, if a handle to them is held elsewhere.
    removeChildren();
    if (!text.isEmpty())
        appendChild(XmlNode::text(text));
}

XmlNode XmlNode::deepCopy() const
{
    if (!d)
        return {};
    XmlNode copy = XmlNodeData::make(d->type, d->name, d->value);
    copy.d->attributes = d->attributes;
    // Pairs of an original and its copy whose children are still to be made. The order of taking
    // them does not matter, since each pair fills only its own child list, from first to last. A
    // stack in place of recursion keeps deep trees off the call stack.
    QList<std::pair<XmlNode, XmlNode>> stack{{*this, copy}};
    while (!stack.isEmpty()) {
        const auto [from, to] = stack.takeLast();
        to.d->children.reserve(from.d->children.size());
        for (const XmlNode& child : from.d->children) {
            XmlNode made = XmlNodeData::make(child.d->type, child.d->name, child.d->value);
            made.d->attributes = child.d->attributes;
            // Linked by hand, without appendChild: the nodes are new, so there is no former parent
            // to leave and no loop to look for.
            made.d->parent = to.d;
            to.d->children.append(made);
            if (!child.d->children.isEmpty())
                stack.append({child, made});
        }
    }
    return copy;
}

// Comments, values and node types count too, so a text node and a CDATA section with the same
// characters differ. Two null handles are equal, a null and a real node are not.
bool XmlNode::sameContentAs(const XmlNode& other) const
{
    QList<std::pair<XmlNode, XmlNode>> stack{{*this, other}};
    while (!stack.isEmpty()) {
        const auto [a, b] = stack.takeLast();
        if (a.isNull() || b.isNull()) {
            if (a.isNull() != b.isNull())
                return false;
            continue;
        }
        if (a.d->type != b.d->type || a.d->name != b.d->name || a.d->value != b.d->value
            || a.d->attributes != b.d->attributes || a.d->children.size() != b.d->children.size())
            return false;
        // The child counts were found equal above, so one index serves both lists.
        for (qsizetype i = 0; i < a.d->children.size(); ++i)
            stack.append({a.d->children[i], b.d->children[i]});
    }
    return true;
}
