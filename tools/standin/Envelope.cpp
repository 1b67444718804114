/*
 * Builds an XML reply in memory: it starts with status "0", fail and add change it, and bytes
 * writes it without indentation.
 */
#include "Envelope.h"

#include <sstream>

Envelope::Envelope(const QString& endpoint)
{
    QString name = endpoint;
    // "login.do" gives the root element "login"; an empty endpoint or a bare ".do" gives "reply".
    if (name.endsWith(u".do"))
        name.chop(3);
    rootNode = document.append_child(name.isEmpty() ? "reply" : name.toUtf8().constData());
    setAttribute(rootNode, "status", QStringLiteral("0"));
}

Envelope& Envelope::fail(const QString& code, const QString& message, const QString& status)
{
    setAttribute(rootNode, "status", status);
    setAttribute(rootNode, "code", code);
    setAttribute(rootNode, "msg", message);
    return *this;
}

pugi::xml_node Envelope::add(const char* name, const QString& text)
{
    pugi::xml_node child = rootNode.append_child(name);
    if (!text.isEmpty())
        child.text().set(text.toUtf8().constData());
    return child;
}

QByteArray Envelope::bytes() const
{
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return QByteArray::fromStdString(out.str());
}

void setAttribute(pugi::xml_node node, const char* name, const QString& value)
{
    // An existing attribute is overwritten, which lets fail replace the "0" set by the
    // constructor.
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        attribute = node.append_attribute(name);
    attribute.set_value(value.toUtf8().constData());
}
