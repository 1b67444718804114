#pragma once

#include <QString>

/// The two cloud services and the fixed paths of their addresses. Every address is
/// "https://" + a host setting (`CloudSettings`) + one of these paths.
struct CloudHopConstants {
    CloudHopConstants() = delete;

    static inline const QString STR_APP_TYPE_BOXNET = QStringLiteral("boxNet");
    static inline const QString STR_APP_TYPE_DROPBOX = QStringLiteral("dropBox");

    static inline const QString URL_GET_BOX_TICKET = QStringLiteral("/api/1.0/rest?action=get_ticket&api_key=");
    static inline const QString URL_GET_BOX_AUTHORIZE_URL = QStringLiteral("/api/1.0/auth/");
    static inline const QString URL_GET_BOX_AUTH_TOKEN = QStringLiteral("/api/1.0/rest?action=get_auth_token&api_key=");
    static inline const QString URL_GET_BOX_FOLDER_TREE
        = QStringLiteral("/api/1.0/rest?action=get_account_tree&api_key=");
    static inline const QString URL_GET_BOX_FILE_UPLOAD = QStringLiteral("/api/1.0/upload/");
    static inline const QString URL_DROPBOX_REQUST_TOKEN = QStringLiteral("/1/oauth/request_token?");
    static inline const QString URL_DROPBOX_AUTHORIZE_TOKEN = QStringLiteral("/1/oauth/authorize?oauth_token=");
    static inline const QString URL_DROPBOX_ACCESS_TOKEN = QStringLiteral("/1/oauth/access_token");
    static inline const QString URL_DROPBOX_FOLDER_TREE = QStringLiteral("/1/metadata/dropbox/");
    static inline const QString URL_DROPBOX_FILE_UPLOAD = QStringLiteral("/1/files/dropbox/");
};
