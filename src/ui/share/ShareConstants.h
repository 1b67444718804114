#pragma once

#include <QString>

/// Event names, texts, endpoints and pseudo-users of the sharing panels.
struct ShareConstants {
    ShareConstants() = delete;

    static inline const QString STR_ENTER_EMAIL_TEXT = QStringLiteral("<enter e-mail id>");
    static inline const QString PERMSET_LIST_INVALID_USERS
        = QStringLiteral("Invalid email address present in the list");
    static inline const QString STR_URL_GET_DOC_SHARED_USERS = QStringLiteral("getDocSharedUsersX.do");
    static inline const QString STR_URL_UPDATE_DOC_PERMISSIONS = QStringLiteral("updateDocSharedUsersX.do");
    static inline const QString STR_URL_ALL_CONTACTS = QStringLiteral("getMyContactsX.do");
    static inline const QString STR_URL_ADD_CONTACTS = QStringLiteral("addMyContactsX.do");
    static inline const QString STR_URL_DELETE_CONTACT = QStringLiteral("deleteMyContactsX.do");
    static inline const QString STR_URL_GET_PROFILE_IMAGE = QStringLiteral("getProfileImage.do");
    static inline const QString STR_URL_OPEN_WEB_DOCUMENT = QStringLiteral("openWebDoc.do");

    static inline const QString STR_USER_PUBLIC = QStringLiteral("Internet (Anyone)");
    /// The user name of the public account: the setting `publicuser`, read by `ShareSettings::load`.
    static inline QString STR_USER_PUBLIC_ID = QStringLiteral("public@plandra.invalid");
    static inline const QString STR_USER_REGISTERED = QStringLiteral("Registered Users");
    static inline const QString STR_USER_REGISTERED_ID = QStringLiteral("*@*");

    static bool isPseudoUser(const QString& address)
    {
        return address == STR_USER_PUBLIC_ID || address == STR_USER_REGISTERED_ID;
    }
    /// The label shown for an address: a pseudo-user's name, or the address itself.
    static QString label(const QString& address);
};

/// Addresses and sizes of the share options.
struct ShareOptionsConstants {
    ShareOptionsConstants() = delete;

    /// The starts of the post addresses; the service addresses are the settings `twitterurl` and `facebookurl`.
    static QString STR_URL_TWITTER_SHARE();
    static QString STR_URL_FACEBOOK_SHARE();
    static inline const QString STR_URL_INVITE = QStringLiteral("sendInviteToViewDocX.do");

    static constexpr int INT_POPUP_WIDTH = 300;
    static constexpr int INT_POPUP_HEIGHT = 260;
    /// Scaled by every share panel's construction, from the unscaled values.
    static inline int INT_SHARE_ADDED_CONTCATS_LIST_WIDTH = 250;
    static inline int INT_SHARE_CONTACTITEMS_WIDTH = 120;
    static inline int INT_SHARE_CONTACTITEMS_HEIGHT = 80;
    static void scaleSizes(int scaleFactor);
};

/// The installation's sharing settings from "config/config.xml": the public account's user name and the
/// addresses of the two post services. Missing ones keep their defaults.
struct ShareSettings {
    ShareSettings() = delete;

    static inline QString twitterAddress;
    static inline QString facebookAddress;
    /// Reads the settings of that configuration file.
    static void load(const QString& configFile);
};
