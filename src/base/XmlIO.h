#pragma once

#include "base/XmlNode.h"

#include <QByteArray>
#include <QString>

/// How one parse treats its input. White space is chosen per parse, never by a global switch.
struct XmlParseOptions {
    /// Keep text nodes that hold only white space, and the white space around text.
    bool keepWhitespace = true;
    /// Deeper nesting is an error, so hostile input cannot exhaust the stack.
    int maxDepth = 256;
    /// An element with more attributes is an error: checking them for duplicates costs the square of their
    /// count, a tenth of a second at this bound. A table row holds one for each of its columns, and the table
    /// editor sets no limit on them, so the bound lies far beyond any table a person makes.
    int maxAttributes = 8192;
    /// So is a document whose elements hold more pairs of attributes than this together, about a second of that
    /// checking: a table of a thousand columns and five hundred rows stays within it.
    qint64 maxAttributePairs = qint64(256) << 20;
    /// A larger input (in bytes, or characters for text) is an error before anything of it is read.
    qint64 maxSize = qint64(64) << 20;
    /// Without `keepWhitespace`: still leave out the white space between elements, but keep the white space
    /// around other text as it stands, and white space that is all an element holds (`<label> </label>`).
    bool keepSpaceAroundText = false;

    /// How a document, and a piece of one that travels as text, is read: the layout between elements goes, and
    /// every text comes back as it was written.
    static XmlParseOptions document() { return {.keepWhitespace = false, .keepSpaceAroundText = true}; }
};

/// The outcome of a parse: the document element, or an error with the line it was found on.
struct XmlParseResult {
    XmlNode root;
    QString errorString;
    qint64 line = 0;

    bool ok() const { return !root.isNull(); }
};

/// Parses a whole document, in time linear in its size. DTDs are refused; comments and processing instructions
/// inside the document element are kept; an XML declaration may or may not be there.
XmlParseResult parseXml(const QByteArray& bytes, const XmlParseOptions& options = {});
XmlParseResult parseXml(const QString& text, const XmlParseOptions& options = {});

struct XmlWriteOptions {
    bool indent = false;
    bool declaration = false;
};

/// Writes a node and its subtree (as UTF-8 for bytes). Line breaks and tabs in attributes become character
/// references, and characters that XML cannot carry are dropped, so the result always reads back.
QByteArray writeXml(const XmlNode& node, const XmlWriteOptions& options = {});
QString writeXmlString(const XmlNode& node, const XmlWriteOptions& options = {});
