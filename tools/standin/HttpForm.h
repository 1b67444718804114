#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

/// Decoding of what a request carries: query strings, url-encoded forms and one multipart file part.
namespace HttpForm {

using Fields = QHash<QString, QString>;

/// Pairs of "name=value" joined by "&"; "+" is a blank and "%XX" a UTF-8 byte, as forms are written.
Fields decode(const QByteArray& encoded);

struct FilePart {
    QString fileName;
    QByteArray data;
};

/// Every part with the given field name of a "multipart/form-data" body, in order.
QList<FilePart> multipartFiles(const QByteArray& contentType, const QByteArray& body, const QByteArray& field);

/// The part with the given field name of a "multipart/form-data" body, or nothing.
std::optional<FilePart> multipartFile(const QByteArray& contentType, const QByteArray& body, const QByteArray& field);

/// The value of one cookie in a Cookie header, or empty.
QByteArray cookie(const QByteArray& header, const QByteArray& name);

} // namespace HttpForm
