/*
 * Turns special addresses into readable labels, builds the starts of the post links, and fills the
 * shared settings they depend on from a configuration file.
 */
#include "ui/share/ShareConstants.h"

#include "base/XmlIO.h"

#include <QFile>

QString ShareConstants::label(const QString& address)
{
    if (address == STR_USER_PUBLIC_ID)
        return STR_USER_PUBLIC;
    if (address == STR_USER_REGISTERED_ID)
        return STR_USER_REGISTERED;
    return address;
}

QString ShareOptionsConstants::STR_URL_TWITTER_SHARE()
{
    return ShareSettings::twitterAddress + QStringLiteral("/home/?status=Check+this+out+");
}

QString ShareOptionsConstants::STR_URL_FACEBOOK_SHARE()
{
    return ShareSettings::facebookAddress + QStringLiteral("/sharer.php?t=Check this out &u=");
}

// Multiplies fixed base values, so repeated calls do not compound: factor 2 gives a list width of
// 500 however often it is applied.
void ShareOptionsConstants::scaleSizes(int scaleFactor)
{
    INT_SHARE_ADDED_CONTCATS_LIST_WIDTH = 250 * scaleFactor;
    INT_SHARE_CONTACTITEMS_WIDTH = 120 * scaleFactor;
    INT_SHARE_CONTACTITEMS_HEIGHT = 80 * scaleFactor;
}

void ShareSettings::load(const QString& configFile)
{
    QFile file(configFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const XmlParseResult parsed = parseXml(file.readAll(), {.keepWhitespace = false});
    if (!parsed.ok())
        return;
    const auto setting = [&](QStringView name) { return parsed.root.firstElement(name).text().trimmed(); };
    twitterAddress = setting(u"twitterurl");
    facebookAddress = setting(u"facebookurl");
    // An empty name must not replace the default, or `label` and `isPseudoUser` would take an
    // empty address for the public account.
    if (const QString publicUser = setting(u"publicuser"); !publicUser.isEmpty())
        ShareConstants::STR_USER_PUBLIC_ID = publicUser;
}
