/*
 * Checks a markup text against size and attribute limits and refuses document type declarations,
 * in one forward pass that builds no tree. Each check tests the size first and then runs a
 * MarkupScan over bytes or UTF-16 units. The scan jumps from one "<" to the next, and its helpers
 * move the cursor and the line count together. The first breach ends it; an empty answer means
 * that no limit was broken, not that the markup is well formed.
 */
#include "base/XmlBounds.h"

#include <algorithm>
#include <string_view>

namespace {

// Holds pointers into the caller's text and a reference to the options, so both must outlive the
// scan. It compares with ASCII characters alone, which never occur inside a multi-byte UTF-8
// sequence.
template <class Char> class MarkupScan {
public:
    MarkupScan(const Char* begin, const Char* end, const XmlParseOptions& options)
        : at(begin)
        , end(end)
        , options(options)
    {
    }

    std::optional<XmlBounds::Breach> run()
    {
        while (true) {
            const Char* open = std::find(at, end, Char('<'));
            countLines(at, open);
            at = open;
            if (at == end)
                return std::nullopt;
            // The order matters: startTag takes whatever follows a "<", so the special forms must
            // be tried before it. Skipped comments and CDATA sections may hold anything, even the
            // text of a document type declaration.
            if (startsWith("<!--")) {
                if (!skipPast("-->"))
                    return std::nullopt;
            } else if (startsWith("<![CDATA[")) {
                if (!skipPast("]]>"))
                    return std::nullopt;
            } else if (startsWith("<!DOCTYPE")) {
                return XmlBounds::Breach{QStringLiteral("Document type declarations are not accepted"), line};
            } else if (startsWith("<?")) {
                if (!skipPast("?>"))
                    return std::nullopt;
            } else if (startsWith("</")) {
                if (!skipPast(">"))
                    return std::nullopt;
            } else if (std::optional<XmlBounds::Breach> breach = startTag()) {
                return breach;
            } else if (at == end) {
                return std::nullopt;
            }
        }
    }

private:
    bool startsWith(std::string_view marker) const
    {
        // std::equal reads as many units as the marker has, so that many must remain.
        if (end - at < qsizetype(marker.size()))
            return false;
        return std::equal(marker.begin(), marker.end(), at, [](char a, Char b) { return Char(a) == b; });
    }

    /// Moves past the end of the marker, or to the end of the input when there is none.
    bool skipPast(std::string_view marker)
    {
        const Char* found
            = std::search(at, end, marker.begin(), marker.end(), [](Char a, char b) { return a == Char(b); });
        const Char* after = found == end ? end : found + marker.size();
        countLines(at, after);
        at = after;
        return found != end;
    }

    /// Counts the attributes of the start tag at the cursor by its equals signs outside quoted values, which
    /// are as many as the reader finds in a tag that it accepts.
    std::optional<XmlBounds::Breach> startTag()
    {
        // Kept because `line` advances inside a tag that spans lines, while a breach names the
        // line where the tag starts.
        const qint64 tagLine = line;
        int attributes = 0;
        Char quote = 0;
        for (++at; at != end; ++at) {
            const Char c = *at;
            if (c == Char('\n'))
                ++line;
            // Inside quotes only the same quote character ends the value; equals signs and ">"
            // there count for nothing.
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == Char('"') || c == Char('\'')) {
                quote = c;
            } else if (c == Char('=')) {
                // Counts before comparing, so exactly maxAttributes attributes still pass.
                if (++attributes > options.maxAttributes)
                    return XmlBounds::Breach{
                        QStringLiteral("An element has more than %1 attributes").arg(options.maxAttributes), tagLine};
            } else if (c == Char('>')) {
                ++at;
                break;
            }
        }
        // Adds the number of attribute pairs, n(n-1)/2: 4 attributes add 6, 100 add 4950, none or
        // one adds 0. The sum runs over the whole document, so many tags that each pass the limit
        // above can still break this one. Widening first keeps the product from overflowing int.
        pairs += qint64(attributes) * (attributes - 1) / 2;
        if (pairs > options.maxAttributePairs)
            return XmlBounds::Breach{QStringLiteral("The elements hold too many attributes together"), tagLine};
        return std::nullopt;
    }

    void countLines(const Char* from, const Char* to) { line += std::count(from, to, Char('\n')); }

    const Char* at;
    const Char* end;
    const XmlParseOptions& options;
    qint64 line = 1;
    qint64 pairs = 0;
};

std::optional<XmlBounds::Breach> tooLarge(qsizetype size, const XmlParseOptions& options)
{
    if (size <= options.maxSize)
        return std::nullopt;
    const qint64 megabyte = qint64(1) << 20;
    const QString bound = options.maxSize >= megabyte ? QStringLiteral("%1 MB").arg(options.maxSize / megabyte)
                                                      : QStringLiteral("%1 bytes").arg(options.maxSize);
    return XmlBounds::Breach{QStringLiteral("The document is larger than %1").arg(bound), 0};
}

} // namespace

std::optional<XmlBounds::Breach> XmlBounds::check(QByteArrayView bytes, const XmlParseOptions& options)
{
    if (std::optional<Breach> breach = tooLarge(bytes.size(), options))
        return breach;
    return MarkupScan<char>(bytes.data(), bytes.data() + bytes.size(), options).run();
}

std::optional<XmlBounds::Breach> XmlBounds::check(QStringView text, const XmlParseOptions& options)
{
    if (std::optional<Breach> breach = tooLarge(text.size(), options))
        return breach;
    // Size and limit are compared in UTF-16 units here, in bytes in the other overload. An empty
    // text makes begin equal end, and the scan finds nothing.
    return MarkupScan<char16_t>(text.utf16(), text.utf16() + text.size(), options).run();
}
