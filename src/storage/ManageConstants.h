/*
 * Holds the fixed strings of the server protocol as static members of two types that serve only as
 * scopes. One has the request side, with endpoint names that are joined to the session's base
 * address, and the other has the values and texts used when a reply is judged. Being inline, the
 * strings have one definition however many sources include them.
 */
#pragma once

#include <QString>

/// The server protocol's endpoint names, result words, status values, codes and failure texts.
struct ManageConstants {
    ManageConstants() = delete;

    // RequestResult::ok() compares with this word as literal text, so a change here must be made
    // there and in validateEnvelope() too.
    static inline const QString STR_SUCCESS = QStringLiteral("Success");
    static inline const QString STR_FAULT = QStringLiteral("Fault");
    // ServerStorage::listDocuments() passes this as the application type of the online list.
    static inline const QString APP_TYPE_MOCKUP = QStringLiteral("wfp");

    static inline const QString SORT_CREATE_DATE = QStringLiteral("createdate");
    static inline const QString SORT_AUTHOR = QStringLiteral("author");
    static inline const QString SORT_DOC_NAME = QStringLiteral("name");

    // ServerStorage appends such names directly to the base address, so that address must bring
    // its own closing slash.
    static inline const QString STR_URL_APPS_INFO = QStringLiteral("getAppsInfoX.do");
    static inline const QString STR_URL_AUTHKEY = QStringLiteral("getAuthKeyX.do");
    static inline const QString STR_URL_USER_LOGIN = QStringLiteral("loginX.do");
    static inline const QString STR_URL_REGISTER_REQUEST = QStringLiteral("registerMobileUserX.do");
    static inline const QString STR_URL_USER_LOGOUT = QStringLiteral("logoutX.do");
    static inline const QString STR_URL_DOCLIST = QStringLiteral("getDocumentsX.do");
    static inline const QString STR_URL_GET_DOC_UNIFIEDDETAILS = QStringLiteral("getDocumentUnifiedDetailsX.do");
    static inline const QString STR_RENAME_DOC = QStringLiteral("renameX.do");
    static inline const QString STR_URL_DELETE_DOCUMENT = QStringLiteral("deleteDocsX.do");
    static inline const QString STR_URL_GET_USER_ACCOUNT_INFO = QStringLiteral("getAccountDetailsX.do");
    static inline const QString STR_URL_SAVE_COMMENTS = QStringLiteral("updateDocComments.do");
    static inline const QString STR_URL_PURGE_DOC_REVISIONS = QStringLiteral("purgeDocRevisions.do");

    /// The sign-up reply's text when the account was made.
    static inline const QString REGISTER_SUCCESS_MESSAGE = QStringLiteral("User added successfully.");
};

/// Status values, codes and texts of the server's reply envelope.
struct SessionConstants {
    SessionConstants() = delete;

    // Kept as text because the envelope's status attribute is compared as text.
    static inline const QString STR_RESPONSE_STATUS_SUCCESS = QStringLiteral("0");
    static inline const QString STR_RESPONSE_STATUS_FAILURE = QStringLiteral("1");
    static inline const QString STR_RESPONSE_STATUS_CONSTRAINT_VIOLATION = QStringLiteral("2");
    // Under status "1", validateEnvelope() turns this code into the type "sessionTimeOut" and the
    // next one into "duplicateLogin".
    static inline const QString STR_RESPONSE_CODE_SESSION_TIMEOUT = QStringLiteral("IGN019");
    static inline const QString STR_RESPONSE_CODE_DUPLICATE_LOGIN = QStringLiteral("IGN020");
    // validateEnvelope() has no type of its own for this code, so it comes out as "serverFailure"
    // with the reply's message.
    static inline const QString STR_RESPONSE_CODE_NO_PERMISSION = QStringLiteral("IGN028");
    static inline const QString STR_MSG_CHECK_CONNECTION = QStringLiteral("Please check your internet connection");
    static inline const QString STR_MSG_CHECK_SERVER_CONNECTION
        = QStringLiteral("Server failure. Please try after some time");
};
