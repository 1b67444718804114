/*
 * Decodes url-encoded pairs, multipart file parts and cookies from raw bytes, keeping no state
 * between calls. The helper `parameter` picks a value out of the content type, the disposition
 * line and the cookie header alike.
 */
#include "HttpForm.h"

#include <QList>
#include <QUrl>

namespace {

QString decodeComponent(QByteArray text)
{
    // Plus signs must go before the percent decoding: "a%2Bb+c" becomes "a+b c", while the other
    // order would turn the escaped plus into a blank too.
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

QByteArray parameter(const QByteArray& header, const QByteArray& name)
{
    for (QByteArray piece : header.split(';')) {
        piece = piece.trimmed();
        // The piece has to begin with the name and "=", case included, so a search for "name" does
        // not stop at "filename=".
        if (!piece.startsWith(QByteArray(name + "=")))
            continue;
        QByteArray value = piece.mid(name.size() + 1);
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

} // namespace

namespace HttpForm {

Fields decode(const QByteArray& encoded)
{
    Fields fields;
    for (const QByteArray& pair : encoded.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        const QString name = decodeComponent(equals < 0 ? pair : pair.left(equals));
        const QString value = equals < 0 ? QString() : decodeComponent(pair.mid(equals + 1));
        // A repeated name keeps its last value, and a name without "=" gets an empty one:
        // "a=1&a=2&b" gives a "2" and b empty.
        fields.insert(name, value);
    }
    return fields;
}

QList<FilePart> multipartFiles(const QByteArray& contentType, const QByteArray& body, const QByteArray& field)
{
    QList<FilePart> parts;
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return parts;
    const QByteArray boundary = parameter(contentType, "boundary");
    if (boundary.isEmpty())
        return parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype at = body.indexOf(delimiter);
    while (at >= 0) {
        qsizetype partStart = at + delimiter.size();
        // Two dashes after the delimiter mark the end of the body. A broken part also ends the
        // scan, and the parts found before it are still returned.
        if (body.mid(partStart, 2) == "--")
            return parts;
        partStart = body.indexOf("\r\n", partStart);
        if (partStart < 0)
            return parts;
        partStart += 2;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", partStart);
        // The line break before the next delimiter belongs to the delimiter, so it is searched for
        // together with it and stays out of the data.
        const qsizetype next = body.indexOf(QByteArray("\r\n" + delimiter), partStart);
        if (headersEnd < 0 || next < 0 || headersEnd > next)
            return parts;
        QByteArray disposition;
        for (const QByteArray& line : body.mid(partStart, headersEnd - partStart).split('\n')) {
            // sizeof counts the terminating zero, hence the minus one.
            if (line.trimmed().toLower().startsWith("content-disposition:"))
                disposition = line.trimmed().mid(int(sizeof "content-disposition:") - 1);
        }
        if (parameter(disposition, "name") == field) {
            FilePart part;
            part.fileName = QString::fromUtf8(parameter(disposition, "filename"));
            // Skips the 4 bytes of the blank line: with headersEnd 100 and next 150, the data is
            // 46 bytes from 104.
            part.data = body.mid(headersEnd + 4, next - headersEnd - 4);
            parts.append(part);
        }
        // Steps over the line break so that `at` stands on the delimiter again.
        at = next + 2;
    }
    return parts;
}

std::optional<FilePart> multipartFile(const QByteArray& contentType, const QByteArray& body, const QByteArray& field)
{
    const QList<FilePart> parts = multipartFiles(contentType, body, field);
    if (parts.isEmpty())
        return std::nullopt;
    return parts.first();
}

QByteArray cookie(const QByteArray& header, const QByteArray& name)
{
    return parameter(header, name);
}

} // namespace HttpForm
