#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Digests, encodings and the public-key encryption of the sign-in.
namespace Crypto {

QByteArray sha1(const QByteArray& bytes);
QByteArray hmacSha1(const QByteArray& key, const QByteArray& message);

/// Lower-case hexadecimal, two digits per byte.
QString toHex(const QByteArray& bytes);
/// Nothing for text that is not an even number of hexadecimal digits.
std::optional<QByteArray> fromHex(const QString& text);
QString toBase64(const QByteArray& bytes);
/// Nothing for text that is not valid Base64.
std::optional<QByteArray> fromBase64(const QString& text);

/// RSA PKCS#1 version 1.5 encryption (random non-zero padding) under the public key given by its modulus and
/// exponent in hexadecimal. A message longer than k - 11 bytes, k the modulus length, is cut into pieces of
/// that size, each encrypted as its own block, and the blocks joined. Nothing when the key is unusable.
std::optional<QByteArray> rsaEncrypt(const QByteArray& message, const QString& modulusHex, const QString& exponentHex);

/// The sign-in cipher text: the one-time value, a line feed, the password, three line feeds, the time in
/// milliseconds, two line feeds and the user name, as UTF-8, encrypted with `rsaEncrypt` and written as
/// lower-case hexadecimal. Empty when the key is unusable.
QString encPass(const QString& oneTimeValue, const QString& password, const QString& userName,
    const QString& modulusHex, const QString& exponentHex);

} // namespace Crypto
