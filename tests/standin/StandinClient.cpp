#include "StandinClient.h"

#include <QDateTime>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QTimer>
#include <QUrl>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

namespace {

// Names and values are both percent-encoded, so no character in them can be taken for a separator:
// the pair `a b` and `c&d` becomes `a%20b=c%26d`.
QByteArray encode(const StandinTest::Pairs& pairs)
{
    QByteArray out;
    for (const auto& [name, value] : pairs) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

// Makes an RSA public key from two hexadecimal numbers. The caller owns the result and releases it
// with EVP_PKEY_free.
EVP_PKEY* publicKey(const QString& modulusHex, const QString& exponentHex)
{
    BIGNUM* modulus = nullptr;
    BIGNUM* exponent = nullptr;
    BN_hex2bn(&modulus, modulusHex.toLatin1().constData());
    BN_hex2bn(&exponent, exponentHex.toLatin1().constData());
    OSSL_PARAM_BLD* builder = OSSL_PARAM_BLD_new();
    OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_N, modulus);
    OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_E, exponent);
    // The builder only refers to the two numbers until this call copies them, so they must not be
    // freed earlier.
    OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(builder);
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
    EVP_PKEY* key = nullptr;
    EVP_PKEY_fromdata_init(context);
    EVP_PKEY_fromdata(context, &key, EVP_PKEY_PUBLIC_KEY, params);
    EVP_PKEY_CTX_free(context);
    OSSL_PARAM_free(params);
    OSSL_PARAM_BLD_free(builder);
    BN_free(modulus);
    BN_free(exponent);
    return key;
}

} // namespace

namespace StandinTest {

// Accepts paths to attributes and to elements. If nothing matches, pugixml's null node yields an
// empty text, so callers can test for an empty string.
QString Response::text(const char* xpath) const
{
    const pugi::xpath_node found = xml->select_node(xpath);
    if (found.attribute())
        return QString::fromUtf8(found.attribute().value());
    return QString::fromUtf8(found.node().text().get());
}

QString cipherText(const QString& nonce, const QString& password, const QString& userName, const QString& modulusHex,
    const QString& exponentHex)
{
    // Seven lines: nonce, password, two empty ones, the time in milliseconds, another empty one
    // and the user name. The order and the empty lines are part of the format.
    const QByteArray plain = (nonce + u'\n' + password + QStringLiteral("\n\n\n")
        + QString::number(QDateTime::currentMSecsSinceEpoch()) + QStringLiteral("\n\n") + userName)
                                 .toUtf8();
    EVP_PKEY* key = publicKey(modulusHex, exponentHex);
    const int size = EVP_PKEY_get_size(key);
    // PKCS#1 padding takes at least 11 bytes of a block. With a 128-byte key, 117 bytes fit: a
    // text of 150 bytes is split into 117 and 33 and gives 256 bytes of cipher, or 512 hex digits.
    const int block = size - 11;
    QByteArray cipher;
    for (qsizetype at = 0; at < plain.size(); at += block) {
        const QByteArray piece = plain.mid(at, block);
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key, nullptr);
        EVP_PKEY_encrypt_init(context);
        EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING);
        QByteArray out(size, Qt::Uninitialized);
        // Holds the room in `out` before the call and the number of bytes written after it.
        size_t outSize = size_t(size);
        EVP_PKEY_encrypt(context, reinterpret_cast<unsigned char*>(out.data()), &outSize,
            reinterpret_cast<const unsigned char*>(piece.constData()), size_t(piece.size()));
        EVP_PKEY_CTX_free(context);
        cipher += out.left(qsizetype(outSize));
    }
    EVP_PKEY_free(key);
    return QString::fromLatin1(cipher.toHex());
}

Client::Client(QString base)
    : base(std::move(base))
{
}

Response Client::post(const QString& endpoint, const Pairs& query, const Pairs& form, int timeoutMs)
{
    QString address = base + endpoint;
    if (!query.isEmpty())
        address += u'?' + QString::fromLatin1(encode(query));
    // The query is already percent-encoded, so the address is parsed strictly rather than
    // corrected.
    QNetworkRequest request{QUrl(address, QUrl::StrictMode)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return finish(manager.post(request, encode(form)), timeoutMs);
}

Response Client::upload(const QString& sessionKey, const QString& name, const QByteArray& package)
{
    const QString address = base + QStringLiteral("secureDocumentNewDocAIRX.do;jsessionid=") + sessionKey
        + QStringLiteral("?docName=") + QString::fromLatin1(QUrl::toPercentEncoding(name))
        + QStringLiteral("&docType=wfp");
    auto* parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
        QByteArrayLiteral("form-data; name=\"PPTLFile\"; filename=\"upload.wfp\""));
    file.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    file.setBody(package);
    parts->append(file);
    QNetworkReply* reply = manager.post(QNetworkRequest{QUrl(address, QUrl::StrictMode)}, parts);
    // The parts are read while the request is being sent, so they must live as long as the reply;
    // `finish` deletes both together.
    parts->setParent(reply);
    return finish(reply, 15000);
}

Response Client::finish(QNetworkReply* reply, int timeoutMs)
{
    // Takes the reply from the manager, which leaves this method as its sole owner.
    reply->setParent(nullptr);
    QTimer timer;
    timer.setSingleShot(true);
    // An abort also emits `finished`, so the loop ends on a timeout too and the error is found in
    // the response.
    QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    timer.start(timeoutMs);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that is already finished won't signal again, and the loop would never quit.
    if (!reply->isFinished())
        loop.exec();
    Response response;
    response.error = reply->error();
    response.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted reply is closed, so there is nothing to read from it and the body stays empty.
    if (reply->isOpen())
        response.body = reply->readAll();
    response.xml->load_buffer(response.body.constData(), size_t(response.body.size()));
    delete reply;
    return response;
}

Response Client::signUp(const QString& email, const QString& password)
{
    const Response key = post(QStringLiteral("getAuthKeyX.do"), {{QStringLiteral("cet"), QStringLiteral("1")}});
    const QString nonce = key.text("/*/n");
    // The nonce goes out twice, in the clear as `n` and inside the encrypted text, and both must
    // come from the same key request.
    return post(QStringLiteral("registerMobileUserX.do"),
        {{QStringLiteral("email"), email},
            {QStringLiteral("pass"), cipherText(nonce, password, email, key.text("/*/pm"), key.text("/*/pe"))},
            {QStringLiteral("n"), nonce}, {QStringLiteral("mobileApp"), QStringLiteral("true")},
            {QStringLiteral("loginApp"), QStringLiteral("wfp")}});
}

Response Client::signIn(const QString& email, const QString& password)
{
    const Response key = post(QStringLiteral("getAuthKeyX.do"), {{QStringLiteral("cet"), QStringLiteral("1")}});
    const QString nonce = key.text("/*/n");
    // Unlike in `signUp`, the address isn't a field of its own here; it travels only as the last
    // line of the encrypted text.
    return post(QStringLiteral("loginX.do"),
        {{QStringLiteral("pass"), cipherText(nonce, password, email, key.text("/*/pm"), key.text("/*/pe"))},
            {QStringLiteral("n"), nonce}, {QStringLiteral("mobileApp"), QStringLiteral("true")},
            {QStringLiteral("loginApp"), QStringLiteral("wfp")}});
}

// The answer to the sign-up is dropped. The outcome shows in the sign-in: without a key in its
// answer, the result is empty.
QString Client::join(const QString& email, const QString& password)
{
    signUp(email, password);
    return signIn(email, password).text("/*/authKey");
}

} // namespace StandinTest
