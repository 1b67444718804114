#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

/// A server reply: a root element named after the endpoint with `status`, `code` and `msg`, and the endpoint's data
/// as children of the root.
class Envelope {
public:
    explicit Envelope(const QString& endpoint);

    /// status "1" with a code, or "2" for a limit.
    Envelope& fail(const QString& code, const QString& message, const QString& status = QStringLiteral("1"));
    pugi::xml_node root() { return rootNode; }
    /// A child element holding text.
    pugi::xml_node add(const char* name, const QString& text = {});
    QByteArray bytes() const;

private:
    pugi::xml_document document;
    pugi::xml_node rootNode;
};

/// Attribute and text setters that take Qt text.
void setAttribute(pugi::xml_node node, const char* name, const QString& value);
