/*
 * Checks the digests, the text encodings and the RSA encryption used for signing in. A key pair
 * made on the spot plays the server: its public half goes to the code under test as hexadecimal
 * text, and its private half decrypts the result so the plain layout can be read.
 */
#include "platform/Crypto.h"

#include "base/TimeStamp.h"

#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace {

/// A fresh RSA key pair, its public half as the server sends it: modulus and exponent in hexadecimal.
class KeyPair {
public:
    explicit KeyPair(int bits)
        : key(EVP_RSA_gen(unsigned(bits)))
    {
        modulus = hexOf(OSSL_PKEY_PARAM_RSA_N);
        exponent = hexOf(OSSL_PKEY_PARAM_RSA_E);
    }
    ~KeyPair() { EVP_PKEY_free(key); }

    // Takes the cipher text one key-sized block at a time and joins the plain parts, so its length
    // must be a multiple of the block size.
    QByteArray decrypt(const QByteArray& cipher) const
    {
        const int block = EVP_PKEY_get_size(key);
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key, nullptr);
        EVP_PKEY_decrypt_init(context);
        EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING);
        QByteArray plain;
        for (qsizetype at = 0; at < cipher.size(); at += block) {
            QByteArray out(block, '\0');
            // Goes in as the room in the buffer and comes back as the real length, which is
            // shorter because of the padding.
            size_t length = size_t(block);
            if (EVP_PKEY_decrypt(context, reinterpret_cast<unsigned char*>(out.data()), &length,
                    reinterpret_cast<const unsigned char*>(cipher.constData() + at), size_t(block))
                <= 0)
                plain += "<undecryptable>";
            else
                plain += out.left(qsizetype(length));
        }
        EVP_PKEY_CTX_free(context);
        return plain;
    }

    QString modulus;
    QString exponent;

private:
    QString hexOf(const char* name) const
    {
        // Starts as null so that OpenSSL allocates the number; both it and the hexadecimal text
        // must then be freed here.
        BIGNUM* number = nullptr;
        EVP_PKEY_get_bn_param(key, name, &number);
        char* hex = BN_bn2hex(number);
        const QString text = QString::fromLatin1(hex);
        OPENSSL_free(hex);
        BN_free(number);
        return text;
    }

    EVP_PKEY* key;
};

} // namespace

TEST(Crypto, DigestsMatchTheirStandardVectors)
{
    EXPECT_EQ(Crypto::toHex(Crypto::sha1("abc")), QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    EXPECT_EQ(Crypto::toHex(Crypto::hmacSha1("Jefe", "what do ya want for nothing?")),
        QStringLiteral("effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"));
}

TEST(Crypto, EncodingsRefuseMalformedText)
{
    // The length is given because the bytes start with a zero, which would otherwise end the
    // literal at once. Both letter cases are accepted.
    EXPECT_EQ(Crypto::fromHex(QStringLiteral("00fF10")), std::optional<QByteArray>(QByteArray("\x00\xff\x10", 3)));
    // Three digits do not make whole bytes.
    EXPECT_EQ(Crypto::fromHex(QStringLiteral("abc")), std::nullopt);
    EXPECT_EQ(Crypto::fromHex(QStringLiteral("zz")), std::nullopt);
    // These two bytes give both + and /, the characters in which the Base64 alphabets differ, and
    // one = as padding.
    EXPECT_EQ(Crypto::toBase64("\xfb\xff"), QStringLiteral("+/8="));
    EXPECT_EQ(Crypto::fromBase64(QStringLiteral("+/8=")), std::optional<QByteArray>("\xfb\xff"));
    EXPECT_EQ(Crypto::fromBase64(QStringLiteral("+/8=!")), std::nullopt);
}

TEST(Crypto, SignInCipherTextDecryptsToTheAgreedLayout)
{
    const KeyPair pair(1024);
    const qint64 before = TimeStamp::getTimeStamp();
    const QString cipher = Crypto::encPass(QStringLiteral("nonce"), QStringLiteral("pässword"),
        QStringLiteral("ann@example.com"), pair.modulus, pair.exponent.toLower());
    const qint64 after = TimeStamp::getTimeStamp();

    ASSERT_FALSE(cipher.isEmpty());
    EXPECT_EQ(cipher, cipher.toLower());
    // A 1024-bit key gives blocks of 128 bytes, each written as 256 hexadecimal digits.
    EXPECT_EQ(cipher.size() % 256, 0) << "whole 128-byte blocks";
    // The plain text has seven lines: the nonce first, the password second, the time fifth and the
    // account last, with the others empty.
    const QList<QByteArray> parts = pair.decrypt(*Crypto::fromHex(cipher)).split('\n');
    ASSERT_EQ(parts.size(), 7);
    EXPECT_EQ(parts[0], "nonce");
    EXPECT_EQ(parts[1], QStringLiteral("pässword").toUtf8());
    EXPECT_TRUE(parts[2].isEmpty() && parts[3].isEmpty() && parts[5].isEmpty());
    // Thirteen digits are a present-day time in milliseconds; the bounds taken around the call
    // show that it was made during it.
    EXPECT_EQ(parts[4].size(), 13);
    EXPECT_GE(parts[4].toLongLong(), before);
    EXPECT_LE(parts[4].toLongLong(), after);
    EXPECT_EQ(parts[6], "ann@example.com");

    // Even with equal input, and perhaps an equal time, the random bytes in the PKCS #1 padding
    // make the two results differ.
    EXPECT_NE(
        Crypto::encPass(QStringLiteral("nonce"), QStringLiteral("p"), QStringLiteral("u"), pair.modulus, pair.exponent),
        Crypto::encPass(
            QStringLiteral("nonce"), QStringLiteral("p"), QStringLiteral("u"), pair.modulus, pair.exponent));
}

TEST(Crypto, LongMessagesAreCutIntoBlocks)
{
    const KeyPair pair(512);
    // The padding takes 11 of the 64 bytes, and 200 is 3 * 53 + 41, so the last block is only
    // partly filled.
    const QByteArray message(200, 'm'); // 53 bytes per 64-byte block: four blocks
    const std::optional<QByteArray> cipher = Crypto::rsaEncrypt(message, pair.modulus, pair.exponent);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), 4 * 64);
    EXPECT_EQ(pair.decrypt(*cipher), message);
}

TEST(Crypto, UnusableKeysGiveNoCipherText)
{
    // The keys fail for different reasons: a missing number, text that is not hexadecimal, a zero
    // modulus, and lastly a valid number of only three bytes, which is too short to hold even the
    // padding.
    for (const auto& [modulus, exponent] : {std::pair<const char*, const char*>{"", "10001"}, {"zz", "10001"},
             {"00", "10001"}, {"c0ffee", ""}, {"c0ffee", "10001"}})
        EXPECT_TRUE(Crypto::encPass(QStringLiteral("n"), QStringLiteral("p"), QStringLiteral("u"),
            QString::fromLatin1(modulus), QString::fromLatin1(exponent))
                        .isEmpty())
            << modulus << " " << exponent;
}
