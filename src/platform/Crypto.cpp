/*
 * Hashes, encodes and RSA-encrypts byte arrays, with Qt doing the digests and text encodings and
 * OpenSSL the public-key work. A login text built by encPass goes through rsaEncrypt, which has
 * publicKey turn the hex modulus and exponent into a key by way of bigNumber and fromHex. A
 * failure at any of these steps travels up as a null pointer, then as nullopt, and reaches the
 * caller of encPass as an empty string. Nothing is kept between calls.
 */
#include "platform/Crypto.h"

#include "base/TimeStamp.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <memory>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

namespace {

// One overload for each OpenSSL type lets Owned pick the matching free function, so every early
// return releases what was built so far.
struct Deleters {
    void operator()(BIGNUM* n) const { BN_free(n); }
    void operator()(OSSL_PARAM_BLD* b) const { OSSL_PARAM_BLD_free(b); }
    void operator()(OSSL_PARAM* p) const { OSSL_PARAM_free(p); }
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
template <class T> using Owned = std::unique_ptr<T, Deleters>;

Owned<BIGNUM> bigNumber(const QString& hex)
{
    // A leading zero evens out hex of odd length, which fromHex would refuse: "10001" becomes
    // "010001", the bytes 01 00 01, or 65537.
    const std::optional<QByteArray> bytes = Crypto::fromHex(hex.size() % 2 ? QLatin1Char('0') + hex : hex);
    if (!bytes || bytes->isEmpty())
        return nullptr;
    return Owned<BIGNUM>(
        BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes->constData()), int(bytes->size()), nullptr));
}

Owned<EVP_PKEY> publicKey(const QString& modulusHex, const QString& exponentHex)
{
    const Owned<BIGNUM> n = bigNumber(modulusHex.trimmed());
    const Owned<BIGNUM> e = bigNumber(exponentHex.trimmed());
    if (!n || !e || BN_is_zero(n.get()) || BN_is_zero(e.get()))
        return nullptr;
    // The builder keeps pointers to the numbers until OSSL_PARAM_BLD_to_param runs, so n and e
    // must live at least that long.
    const Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new());
    if (!builder || !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get())
        || !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get()))
        return nullptr;
    const Owned<OSSL_PARAM> params(OSSL_PARAM_BLD_to_param(builder.get()));
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) <= 0
        || EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) <= 0)
        return nullptr;
    return Owned<EVP_PKEY>(key);
}

} // namespace

QByteArray Crypto::sha1(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

QByteArray Crypto::hmacSha1(const QByteArray& key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha1);
}

QString Crypto::toHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

std::optional<QByteArray> Crypto::fromHex(const QString& text)
{
    if (text.size() % 2)
        return std::nullopt;
    // QByteArray::fromHex skips characters that are not hex digits, so they have to be caught here
    // or bad text would decode to shorter bytes. Empty text passes and gives an empty array, not
    // nullopt.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool digit = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (!digit)
            return std::nullopt;
    }
    return QByteArray::fromHex(text.toLatin1());
}

QString Crypto::toBase64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QByteArray> Crypto::fromBase64(const QString& text)
{
    // Without the abort option the decoder would skip invalid characters and return whatever
    // remained.
    const QByteArray::FromBase64Result decoded
        = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

std::optional<QByteArray> Crypto::rsaEncrypt(
    const QByteArray& message, const QString& modulusHex, const QString& exponentHex)
{
    const Owned<EVP_PKEY> key = publicKey(modulusHex, exponentHex);
    if (!key)
        return std::nullopt;
    const int blockSize = EVP_PKEY_get_size(key.get());
    // PKCS #1 v1.5 padding takes at least 11 bytes of each block. With a 1024-bit key a block is
    // 128 bytes and a piece at most 117, so a 200-byte message is split into 117 and 83 bytes and
    // gives 256 bytes of cipher.
    const int pieceSize = blockSize - 11;
    if (pieceSize <= 0)
        return std::nullopt;
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    if (!context || EVP_PKEY_encrypt_init(context.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0)
        return std::nullopt;

    QByteArray cipher;
    // The second condition lets an empty message in once, so it still yields one encrypted block.
    for (qsizetype at = 0; at < message.size() || (at == 0 && message.isEmpty()); at += pieceSize) {
        const QByteArray piece = message.mid(at, pieceSize);
        // OpenSSL reads this as the room in the block and overwrites it with the bytes written, so
        // it is set afresh for each piece.
        size_t length = size_t(blockSize);
        QByteArray block(blockSize, '\0');
        if (EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(block.data()), &length,
                reinterpret_cast<const unsigned char*>(piece.constData()), size_t(piece.size()))
            <= 0)
            return std::nullopt;
        cipher += block.left(qsizetype(length));
        if (message.isEmpty())
            break;
    }
    return cipher;
}

QString Crypto::encPass(const QString& oneTimeValue, const QString& password, const QString& userName,
    const QString& modulusHex, const QString& exponentHex)
{
    // The fields are told apart only by their order and the number of line breaks, so both are
    // part of the format.
    const QString plain = oneTimeValue + QStringLiteral("\n") + password + QStringLiteral("\n\n\n")
        + QString::number(TimeStamp::getTimeStamp()) + QStringLiteral("\n\n") + userName;
    const std::optional<QByteArray> cipher = rsaEncrypt(plain.toUtf8(), modulusHex, exponentHex);
    // Success gives at least one block, so an empty string can only mean that encryption failed.
    return cipher ? toHex(*cipher) : QString();
}
