#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <utility>

struct XmlNodeData;

/// A shared handle to one node of an XML tree: element, text, CDATA, comment or processing instruction.
///
/// Handles compare by identity and keep it when the node is detached, so an operation can hold a removed
/// element and put the very same node back. Attributes keep their order. Children are returned as snapshots,
/// which stay valid while the tree changes. A copy of the handle shares the node; `deepCopy()` makes a new one.
class XmlNode {
public:
    enum class Type { Element, Text, CData, Comment, ProcessingInstruction };
    using Attribute = std::pair<QString, QString>;

    XmlNode() = default;

    static XmlNode element(const QString& name);
    static XmlNode text(const QString& value);
    static XmlNode cdata(const QString& value);
    static XmlNode comment(const QString& value);
    static XmlNode processingInstruction(const QString& target, const QString& data);

    bool isNull() const { return !d; }
    explicit operator bool() const { return bool(d); }
    Type type() const;
    bool isElement() const;
    bool isText() const; ///< Text or CDATA.

    /// The element's name, or a processing instruction's target.
    QString name() const;
    void setName(const QString& name);

    /// The text of a text, CDATA or comment node, or a processing instruction's data.
    QString value() const;
    void setValue(const QString& value);

    // Attributes. A missing attribute reads as empty and is still told from an empty one by `hasAttribute`.
    QString attribute(QStringView name) const;
    QString attribute(QStringView name, const QString& fallback) const;
    bool hasAttribute(QStringView name) const;
    /// Replaces the value in place, or appends the attribute when it is missing.
    void setAttribute(const QString& name, const QString& value);
    void removeAttribute(QStringView name);
    const QList<Attribute>& attributes() const;
    void setAttributes(QList<Attribute> attributes);

    // Structure.
    XmlNode parent() const;
    /// The topmost ancestor, or this node when it has no parent.
    XmlNode root() const;
    bool isAncestorOf(const XmlNode& node) const;
    int childCount() const;
    XmlNode childAt(int index) const;
    /// All children, a snapshot.
    QList<XmlNode> children() const;
    /// Child elements, a snapshot; with a name, only those of that name.
    QList<XmlNode> elements() const;
    QList<XmlNode> elements(QStringView name) const;
    /// The first child element of that name, or a null node.
    XmlNode firstElement(QStringView name) const;
    XmlNode firstElement() const;
    /// The first child element of that name; when there is none, a new one appended after all children (on a
    /// node that cannot hold children the new element stays detached).
    XmlNode firstOrAppendElement(const QString& name);
    /// Descendant elements of that name in document order, this node excluded.
    QList<XmlNode> descendants(QStringView name) const;
    /// Position among all children of the parent, or -1 without parent.
    int index() const;
    /// Position among the parent's child elements, or -1 without parent.
    int elementIndex() const;

    /// Appends a child, detaching it from its former parent first.
    void appendChild(const XmlNode& child);
    /// Inserts a child at a position among all children (clamped to the ends).
    void insertChild(int index, const XmlNode& child);
    /// Inserts a child at a position among the child elements (clamped); the element after it keeps its neighbours.
    void insertElement(int elementIndex, const XmlNode& child);
    void insertBefore(const XmlNode& child, const XmlNode& reference);
    void insertAfter(const XmlNode& child, const XmlNode& reference);
    /// Removes a child; a node that is not a child is left alone. Returns whether it was one.
    bool removeChild(const XmlNode& child);
    void removeChildren();
    /// Takes this node out of its parent; the handle stays valid.
    void detach() const;
    /// Puts another node in this one's place, detaching this one.
    void replaceWith(const XmlNode& other);

    /// The text content: the joined values of all text and CDATA descendants.
    QString text() const;
    /// Replaces all children by one text node (none for an empty text).
    void setText(const QString& text);

    /// A new tree with the same content and no parent.
    XmlNode deepCopy() const;

    /// Whether both trees hold the same names, attributes in the same order, and the same children.
    bool sameContentAs(const XmlNode& other) const;

    friend bool operator==(const XmlNode& a, const XmlNode& b) { return a.d == b.d; }
    friend size_t qHash(const XmlNode& node, size_t seed = 0) { return ::qHash(node.d.get(), seed); }

private:
    explicit XmlNode(std::shared_ptr<XmlNodeData> data)
        : d(std::move(data))
    {
    }
    friend struct XmlNodeData;
    void adopt(const XmlNode& child);

    std::shared_ptr<XmlNodeData> d;
};
