#include "cloudhop/CloudSettings.h"

#include "base/Constants.h"
#include "base/XmlIO.h"
#include "cloudhop/CloudHopConstants.h"
#include "platform/Folders.h"

#include <QFile>
#include <QRegularExpression>

namespace {

struct Field {
    const char16_t* element;
    QString CloudSettings::*member;
};

constexpr Field kFields[] = {
    {u"boxnetkey", &CloudSettings::boxNetKey},
    {u"boxnetapihost", &CloudSettings::boxNetApiHost},
    {u"boxnetuploadhost", &CloudSettings::boxNetUploadHost},
    {u"dropboxkey", &CloudSettings::dropBoxKey},
    {u"dropboxsecret", &CloudSettings::dropBoxSecret},
    {u"dropboxapihost", &CloudSettings::dropBoxApiHost},
    {u"dropboxcontenthost", &CloudSettings::dropBoxContentHost},
    {u"dropboxwebhost", &CloudSettings::dropBoxWebHost},
    {u"flickrkey", &CloudSettings::flickrKey},
    {u"flickrapihost", &CloudSettings::flickrApiHost},
    {u"flickrphotohost", &CloudSettings::flickrPhotoHost},
    {u"cloudtrust", &CloudSettings::trustedCertificates},
};

bool allValidHosts(std::initializer_list<const QString*> hosts)
{
    return std::all_of(
        hosts.begin(), hosts.end(), [](const QString* host) { return CloudSettings::isValidHost(*host); });
}

} // namespace

CloudSettings CloudSettings::fromConfig()
{
    CloudSettings settings;
    QFile file(Folders::configFile());
    if (file.open(QIODevice::ReadOnly)) {
        const XmlParseResult parsed = parseXml(file.readAll(), {.keepWhitespace = false});
        if (parsed.ok() && parsed.root.name() == u"tessaroot") {
            for (const Field& field : kFields)
                settings.*field.member = parsed.root.firstElement(field.element).text().trimmed();
        }
    }
    Constants::BOX_NET_KEY = settings.boxNetKey;
    Constants::DROPBOX_KEY = settings.dropBoxKey;
    Constants::DROPBOX_SECRET_KEY = settings.dropBoxSecret;
    return settings;
}

bool CloudSettings::isValidHost(const QString& host)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]{1,5})?$"));
    return form.match(host).hasMatch();
}

bool CloudSettings::isBoxNetSetUp() const
{
    return !boxNetKey.isEmpty() && allValidHosts({&boxNetApiHost, &boxNetUploadHost});
}

bool CloudSettings::isDropBoxSetUp() const
{
    return !dropBoxKey.isEmpty() && !dropBoxSecret.isEmpty()
        && allValidHosts({&dropBoxApiHost, &dropBoxContentHost, &dropBoxWebHost});
}

bool CloudSettings::isFlickrSetUp() const
{
    return !flickrKey.isEmpty() && allValidHosts({&flickrApiHost, &flickrPhotoHost});
}

bool CloudSettings::isSetUp(const QString& appType) const
{
    if (appType == CloudHopConstants::STR_APP_TYPE_BOXNET)
        return isBoxNetSetUp();
    if (appType == CloudHopConstants::STR_APP_TYPE_DROPBOX)
        return isDropBoxSetUp();
    return false;
}
