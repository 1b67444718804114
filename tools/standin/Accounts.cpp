/*
 * Keeps user accounts in users.xml, decrypts sign-in data with an RSA key and tracks sessions.
 * load() has to succeed first, because it fills the key that open() decrypts with and the user map
 * that sign-up and password checks share. A sign-in takes a value from issueNonce(), which open()
 * uses up while it recovers name and password; check() or addUser() works on such a pair, and
 * startSession() gives out the key that session() later looks up. Users and the RSA key are on
 * disk, while nonces and sessions live in memory and end with the object.
 */
#include "Accounts.h"

#include "DataFiles.h"

#include <QFile>

#include <sstream>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <pugixml.hpp>

namespace {

constexpr int kKeyBits = 2048;
// The round count is not stored with the users, so changing it makes every hash already in
// users.xml fail in check().
constexpr int kHashRounds = 20000;
constexpr qint64 kNonceLifeSeconds = 600;
constexpr qint64 kSessionIdleSeconds = 4ll * 3600;
// The count at which issueNonce() starts to clear out old values; those still within their life
// are kept even then.
constexpr int kMaxNonces = 10000;

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count);
    return bytes;
}

QString bigNumberHex(const EVP_PKEY* key, const char* name)
{
    BIGNUM* number = nullptr;
    // OpenSSL allocates the number because the pointer starts as null, so it has to be freed here.
    // An empty result tells loadKey() that the key lacks this part.
    if (!EVP_PKEY_get_bn_param(key, name, &number))
        return {};
    char* hex = BN_bn2hex(number);
    // BN_bn2hex() writes capitals, hence the conversion to lower case. Its buffer belongs to
    // OpenSSL's allocator and needs OPENSSL_free().
    QString text = QString::fromLatin1(hex).toLower();
    OPENSSL_free(hex);
    BN_free(number);
    return text;
}

QString sessionKey()
{
    return QString::fromLatin1(randomBytes(24).toHex());
}

bool isEmailLike(const QString& email)
{
    const qsizetype at = email.indexOf(u'@');
    return at > 0 && at == email.lastIndexOf(u'@') && email.indexOf(u'.', at) > at + 1 && !email.endsWith(u'.')
        && email.size() <= 254 && !email.contains(u' ');
}

} // namespace

// The key starts out null with EVP_PKEY_free as its deleter, and stays null until load() fills it.
Accounts::Accounts(QString folder)
    : folder(std::move(folder))
    , key(nullptr, EVP_PKEY_free)
{
}

Accounts::~Accounts() = default;

bool Accounts::load(QString& error)
{
    if (!loadKey(error))
        return false;
    const std::optional<QByteArray> bytes = DataFiles::readWhole(folder + u"/users.xml");
    // No bytes means that there are no users yet, which is a valid start: the map stays empty and
    // numbering begins at 1.
    if (!bytes)
        return true;
    pugi::xml_document document;
    if (!document.load_buffer(bytes->constData(), size_t(bytes->size()))) {
        error = QStringLiteral("users.xml is not readable");
        return false;
    }
    const pugi::xml_node users = document.child("users");
    nextUserNumber = std::max(1, users.attribute("next").as_int(1));
    for (const pugi::xml_node node : users.children("user")) {
        User user;
        user.id = QString::fromUtf8(node.attribute("id").value());
        user.email = QString::fromUtf8(node.attribute("email").value());
        user.salt = QByteArray::fromHex(node.attribute("salt").value());
        user.hash = QByteArray::fromHex(node.attribute("hash").value());
        // The map key is in lower case so that look-ups ignore case, while the user keeps the
        // address as it was typed.
        usersByEmail.insert(user.email.toLower(), user);
    }
    return true;
}

// A key file that is present but cannot be parsed is an error and is not replaced by a new key. A
// newly made key must reach the disk before load() can succeed, so that the next start finds the
// same one.
bool Accounts::loadKey(QString& error)
{
    const QString path = folder + u"/server-key.pem";
    if (const std::optional<QByteArray> pem = DataFiles::readWhole(path)) {
        // The memory BIO reads straight from the bytes of `pem` without a copy, so these must
        // outlive it.
        BIO* bio = BIO_new_mem_buf(pem->constData(), int(pem->size()));
        key.reset(PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr));
        BIO_free(bio);
    } else {
        key.reset(EVP_RSA_gen(kKeyBits));
        if (key) {
            BIO* bio = BIO_new(BIO_s_mem());
            PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            char* data = nullptr;
            const long size = BIO_get_mem_data(bio, &data);
            // `data` points into the BIO, so the bytes are copied into the array before BIO_free()
            // releases them.
            const bool written = DataFiles::writeWhole(path, QByteArray(data, size));
            BIO_free(bio);
            if (!written) {
                error = QStringLiteral("cannot write the server key");
                return false;
            }
            // The PEM text is written without a passphrase, so the file is limited to its owner.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    if (!key) {
        error = QStringLiteral("the server key is not readable");
        return false;
    }
    modulus = bigNumberHex(key.get(), OSSL_PKEY_PARAM_RSA_N);
    exponent = bigNumberHex(key.get(), OSSL_PKEY_PARAM_RSA_E);
    return !modulus.isEmpty();
}

QString Accounts::issueNonce()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Clearing out walks the whole map, so it waits until the map is large. Until then an outdated
    // value just stays, and open() refuses it by its age.
    if (nonces.size() >= kMaxNonces) {
        // erase() already returns the next entry, so the loop header must not advance the iterator
        // itself.
        for (auto it = nonces.begin(); it != nonces.end();)
            it = it.value().secsTo(now) > kNonceLifeSeconds ? nonces.erase(it) : std::next(it);
    }
    QString nonce = QString::fromLatin1(randomBytes(16).toHex());
    nonces.insert(nonce, now);
    return nonce;
}

std::optional<Accounts::Credentials> Accounts::open(const QString& cipherHex, const QString& nonce)
{
    const auto issued = nonces.constFind(nonce);
    if (issued == nonces.constEnd())
        return std::nullopt;
    // The age has to be read before the erase, which invalidates the iterator. It is measured from
    // the server's own time of issue.
    const bool fresh = issued.value().secsTo(QDateTime::currentDateTimeUtc()) <= kNonceLifeSeconds;
    // The value is removed before anything is decrypted, so a failed attempt uses it up just as a
    // successful one does.
    nonces.erase(issued);
    const QByteArray cipher = QByteArray::fromHex(cipherHex.toLatin1());
    const int block = EVP_PKEY_get_size(key.get());
    // The text arrives as whole RSA blocks. A 2048-bit key has blocks of 256 bytes, so at most 64
    // * 256 = 16384 bytes are accepted.
    if (!fresh || cipher.isEmpty() || cipher.size() % block != 0 || cipher.size() > 64ll * block)
        return std::nullopt;

    QByteArray plain;
    for (qsizetype at = 0; at < cipher.size(); at += block) {
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key.get(), nullptr);
        QByteArray out(block, Qt::Uninitialized);
        // Goes in as the room in the buffer and comes out as the length of the decrypted part,
        // which is shorter than the block because of the padding.
        size_t outSize = size_t(out.size());
        const bool ok = context && EVP_PKEY_decrypt_init(context) > 0
            && EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING) > 0
            && EVP_PKEY_decrypt(context, reinterpret_cast<unsigned char*>(out.data()), &outSize,
                   reinterpret_cast<const unsigned char*>(cipher.constData() + at), size_t(block))
                > 0;
        // Freed before the result is looked at, so the failure path does not leak; a null context
        // is allowed here.
        EVP_PKEY_CTX_free(context);
        if (!ok)
            return std::nullopt;
        plain.append(out.constData(), qsizetype(outSize));
    }

    // one-time value \n password \n\n\n time \n\n user name
    const QString text = QString::fromUtf8(plain);
    // The breaks after the password are searched from the end, so a password may itself contain
    // line breaks. For `ab\npw\n\n\n9\n\nme` first is 2, nameBreak 9 and timeBreak 5, which gives
    // the password `pw` and the name `me`.
    const qsizetype first = text.indexOf(u'\n');
    const qsizetype nameBreak = text.lastIndexOf(QStringLiteral("\n\n"));
    const qsizetype timeBreak = text.lastIndexOf(QStringLiteral("\n\n\n"), nameBreak - 1);
    // Comparing the decrypted value with the given one ties the cipher text to this nonce, so an
    // old cipher text cannot be sent again with a new one.
    if (first < 0 || nameBreak < 0 || timeBreak < first || timeBreak + 3 > nameBreak || text.left(first) != nonce)
        return std::nullopt;
    Credentials credentials;
    credentials.password = text.mid(first + 1, timeBreak - first - 1);
    credentials.userName = text.mid(nameBreak + 2);
    return credentials;
}

QByteArray Accounts::derive(const QString& password, const QByteArray& salt)
{
    const QByteArray secret = password.toUtf8();
    QByteArray hash(32, Qt::Uninitialized);
    PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
        int(salt.size()), kHashRounds, EVP_sha256(), int(hash.size()), reinterpret_cast<unsigned char*>(hash.data()));
    return hash;
}

Accounts::SignUp Accounts::addUser(const QString& email, const QString& password)
{
    if (!isEmailLike(email) || password.isEmpty())
        return SignUp::Invalid;
    if (usersByEmail.contains(email.toLower()))
        return SignUp::Exists;
    User user;
    // The number is used up even if saving fails below, which can leave a gap but never gives one
    // id to two users.
    user.id = QString::number(nextUserNumber++);
    user.email = email;
    user.salt = randomBytes(16);
    user.hash = derive(password, user.salt);
    usersByEmail.insert(email.toLower(), user);
    // The new user is taken out again when the file cannot be written, so that memory does not
    // hold an account that a restart would lose.
    if (!saveUsers()) {
        usersByEmail.remove(email.toLower());
        return SignUp::Unsaved;
    }
    return SignUp::Added;
}

std::optional<QString> Accounts::check(const QString& email, const QString& password) const
{
    const auto user = usersByEmail.constFind(email.toLower());
    if (user == usersByEmail.constEnd())
        return std::nullopt;
    const QByteArray hash = derive(password, user->salt);
    // The lengths must agree before CRYPTO_memcmp() reads both buffers. Its running time does not
    // depend on where the first difference lies.
    if (hash.size() != user->hash.size()
        || CRYPTO_memcmp(hash.constData(), user->hash.constData(), size_t(hash.size())) != 0)
        return std::nullopt;
    return user->id;
}

QString Accounts::userIdOf(const QString& email) const
{
    // An unknown address yields a default user and thus an empty id.
    return usersByEmail.value(email.toLower()).id;
}

QString Accounts::emailOf(const QString& userId) const
{
    for (const User& user : usersByEmail) {
        if (user.id == userId)
            return user.email;
    }
    return {};
}

// Writes the complete user list each time, in the form that load() reads back.
bool Accounts::saveUsers() const
{
    pugi::xml_document document;
    pugi::xml_node users = document.append_child("users");
    // Storing the next number keeps ids from being given out again after a restart.
    users.append_attribute("next").set_value(nextUserNumber);
    for (const User& user : usersByEmail) {
        pugi::xml_node node = users.append_child("user");
        node.append_attribute("id").set_value(user.id.toUtf8().constData());
        node.append_attribute("email").set_value(user.email.toUtf8().constData());
        node.append_attribute("salt").set_value(user.salt.toHex().constData());
        node.append_attribute("hash").set_value(user.hash.toHex().constData());
    }
    std::ostringstream out;
    document.save(out);
    return DataFiles::writeWhole(folder + u"/users.xml", QByteArray::fromStdString(out.str()));
}

QString Accounts::startSession(const QString& userId)
{
    QString keyText = sessionKey();
    sessions.insert(keyText, {userId, QDateTime::currentDateTimeUtc(), false});
    return keyText;
}

Accounts::Session Accounts::session(const QString& keyText, QString& userId)
{
    const auto found = sessions.find(keyText);
    if (keyText.isEmpty() || found == sessions.end())
        return Session::Unknown;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Expiry is sticky: the record stays, marked, so later calls keep answering Expired rather
    // than Unknown until endSession() removes it.
    if (found->lastUse.secsTo(now) > kSessionIdleSeconds)
        found->expired = true;
    if (found->expired)
        return Session::Expired;
    // Each successful look-up restarts the four idle hours. `userId` is written only on this path.
    found->lastUse = now;
    userId = found->userId;
    return Session::Active;
}

void Accounts::endSession(const QString& keyText)
{
    sessions.remove(keyText);
}

void Accounts::expireSessions(const QString& userId)
{
    // Records are marked through the reference and not removed, so that their holders are told of
    // a time-out.
    for (SessionRecord& record : sessions) {
        if (userId.isEmpty() || record.userId == userId)
            record.expired = true;
    }
}
