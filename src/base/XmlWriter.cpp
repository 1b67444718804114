#include "base/XmlIO.h"

#include <algorithm>
#include <string_view>

namespace {

enum class Context { Text, Attribute, Raw };

/// Whether an ASCII character is written as it stands in that place.
constexpr bool isPlainAscii(char16_t c, Context context)
{
    if (c >= 0x20) {
        if (context == Context::Raw)
            return true;
        return c != u'&' && c != u'<' && c != u'>' && (c != u'"' || context == Context::Text);
    }
    switch (context) {
    case Context::Raw:
        return c == u'\t' || c == u'\n' || c == u'\r';
    case Context::Text:
        return c == u'\t' || c == u'\n';
    case Context::Attribute:
        return false;
    }
    return false;
}

/// What stands for an ASCII character that is not plain: a reference, or nothing for a control character,
/// which XML 1.0 cannot carry.
constexpr std::string_view reference(char16_t c)
{
    switch (c) {
    case u'&':
        return "&amp;";
    case u'<':
        return "&lt;";
    case u'>':
        return "&gt;";
    case u'"':
        return "&quot;";
    case u'\r':
        return "&#13;";
    case u'\n':
        return "&#10;";
    case u'\t':
        return "&#9;";
    default:
        return {};
    }
}

/// UTF-8 output, escaped and encoded in one pass straight into the buffer: a document's values are mostly
/// runs of ASCII that need nothing, and saving a document spends most of its time here.
class Utf8Output {
public:
    void markup(std::string_view text)
    {
        char* out = room(qsizetype(text.size()));
        used = std::copy(text.begin(), text.end(), out) - bytes.data();
    }

    void lineBreak(int depth)
    {
        char* out = room(1 + 2 * qsizetype(depth));
        *out++ = '\n';
        used = std::fill_n(out, 2 * depth, ' ') - bytes.data();
    }

    /// Text escaped for its place, dropping what XML 1.0 cannot carry (control characters, lone surrogates,
    /// U+FFFE and U+FFFF).
    void escaped(QStringView text, Context context)
    {
        switch (context) {
        case Context::Text:
            return escapedFor<Context::Text>(text);
        case Context::Attribute:
            return escapedFor<Context::Attribute>(text);
        case Context::Raw:
            return escapedFor<Context::Raw>(text);
        }
    }

    QByteArray take()
    {
        bytes.truncate(used);
        used = 0;
        return std::move(bytes);
    }

private:
    /// Makes room for `most` more bytes and answers where they go.
    char* room(qsizetype most)
    {
        if (bytes.size() - used < most)
            bytes.resize(std::max(used + most, 2 * bytes.size()));
        return bytes.data() + used;
    }

    template <Context context> void escapedFor(QStringView text)
    {
        // Room is made for the worst case a piece at a time, so that a long value never takes six times its size
        // at once. A piece never ends between the halves of a pair.
        constexpr qsizetype kPiece = 4096;
        while (!text.isEmpty()) {
            qsizetype length = std::min(text.size(), kPiece);
            if (length < text.size() && text[length - 1].isHighSurrogate())
                ++length;
            escapedPiece<context>(text.first(length));
            text = text.sliced(length);
        }
    }

    template <Context context> void escapedPiece(QStringView text)
    {
        // No unit takes more than the six bytes of "&quot;".
        char* out = room(6 * text.size());
        const char16_t* units = text.utf16();
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = units[i];
            if (c < 0x80) {
                if (isPlainAscii(c, context)) {
                    *out++ = char(c);
                } else {
                    const std::string_view replaced = reference(c);
                    out = std::copy(replaced.begin(), replaced.end(), out);
                }
            } else if (c < 0x800) {
                *out++ = char(0xC0 | (c >> 6));
                *out++ = char(0x80 | (c & 0x3F));
            } else if (QChar::isHighSurrogate(c)) {
                if (i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
                    const char32_t code = QChar::surrogateToUcs4(c, units[++i]);
                    *out++ = char(0xF0 | (code >> 18));
                    *out++ = char(0x80 | ((code >> 12) & 0x3F));
                    *out++ = char(0x80 | ((code >> 6) & 0x3F));
                    *out++ = char(0x80 | (code & 0x3F));
                }
            } else if (!QChar::isLowSurrogate(c) && c <= 0xFFFD) {
                *out++ = char(0xE0 | (c >> 12));
                *out++ = char(0x80 | ((c >> 6) & 0x3F));
                *out++ = char(0x80 | (c & 0x3F));
            }
        }
        used = out - bytes.data();
    }

    QByteArray bytes;
    qsizetype used = 0;
};

/// Text as XML 1.0 can carry it, before the sequences that would end a comment, section or instruction are
/// split.
QString carried(QStringView text)
{
    Utf8Output out;
    out.escaped(text, Context::Raw);
    return QString::fromUtf8(out.take());
}

void write(Utf8Output& out, const XmlNode& node, const XmlWriteOptions& options, int depth)
{
    switch (node.type()) {
    case XmlNode::Type::Element: {
        if (options.indent && depth > 0)
            out.lineBreak(depth);
        const QString name = node.name();
        out.markup("<");
        out.escaped(name, Context::Raw);
        for (const auto& [attribute, value] : node.attributes()) {
            out.markup(" ");
            out.escaped(attribute, Context::Raw);
            out.markup("=\"");
            out.escaped(value, Context::Attribute);
            out.markup("\"");
        }
        if (node.childCount() == 0) {
            out.markup("/>");
            return;
        }
        out.markup(">");
        bool onlyElements = true;
        for (const XmlNode& child : node.children()) {
            onlyElements = onlyElements && child.isElement();
            write(out, child, onlyElements ? options : XmlWriteOptions{.indent = false}, depth + 1);
        }
        if (onlyElements && options.indent)
            out.lineBreak(depth);
        out.markup("</");
        out.escaped(name, Context::Raw);
        out.markup(">");
        return;
    }
    case XmlNode::Type::Text:
        out.escaped(node.value(), Context::Text);
        return;
    case XmlNode::Type::CData:
        // "]]>" cannot stand inside one section, so it is split over two.
        out.markup("<![CDATA[");
        out.escaped(carried(node.value()).replace(u"]]>"_qs, u"]]]]><![CDATA[>"_qs), Context::Raw);
        out.markup("]]>");
        return;
    case XmlNode::Type::Comment: {
        QString value = carried(node.value()).replace(u"--"_qs, u"- -"_qs);
        if (value.endsWith(u'-'))
            value.append(u' ');
        out.markup("<!--");
        out.escaped(value, Context::Raw);
        out.markup("-->");
        return;
    }
    case XmlNode::Type::ProcessingInstruction:
        out.markup("<?");
        out.escaped(node.name(), Context::Raw);
        out.markup(" ");
        out.escaped(carried(node.value()).replace(u"?>"_qs, u"? >"_qs), Context::Raw);
        out.markup("?>");
        return;
    }
}

} // namespace

QByteArray writeXml(const XmlNode& node, const XmlWriteOptions& options)
{
    if (!node)
        return {};
    Utf8Output out;
    if (options.declaration)
        out.markup(options.indent ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    write(out, node, options, 0);
    return out.take();
}

QString writeXmlString(const XmlNode& node, const XmlWriteOptions& options)
{
    return QString::fromUtf8(writeXml(node, options));
}
