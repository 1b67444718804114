#pragma once

#include <QString>

/// The storage vocabulary: start-up result codes, open failure words and the storage endpoints.
struct AIRWebConstants {
    AIRWebConstants() = delete;

    // Start-up result codes.
    static inline const QString STR_SHOW_SPLASH_SCREEN = QStringLiteral("showSplashScreen");
    static inline const QString STR_INIT_FILE_PARAM = QStringLiteral("initFileParam");

    // Words of a failed open.
    static inline const QString STR_NO_READ_PERMISSION = QStringLiteral("noPermission");
    static inline const QString STR_DOC_NOT_AVAILABLE = QStringLiteral("docNotAvailable");
    /// The package is not a readable archive, lacks its content, or unpacks to more than a package may.
    static inline const QString STR_PACKAGE_UNREADABLE = QStringLiteral("packageUnreadable");
    /// A part of the package is not well-formed XML; the failure carries the parser's message.
    static inline const QString STR_PACKAGE_MALFORMED = QStringLiteral("packageMalformed");

    static inline const QString STR_CHARACTER_ENCODING
        = QStringLiteral("application/x-www-form-urlencoded;charset=UTF-8");

    // Storage endpoints, appended to the server base address.
    static inline const QString URL_DOWNLOAD_DOCUMENT_RESOURCEZIP = QStringLiteral("downloadDocumentResourceZip.do");
    static inline const QString URL_FIRST_UPLOAD_AIR_DOC = QStringLiteral("secureDocumentNewDocAIRX.do");
    static inline const QString URL_UPDATE_DOC_XML_RESOURCES = QStringLiteral("updateDocXMLResources.do");
    static inline const QString URL_COPY_COMMON_DOC_RESOURCES = QStringLiteral("copyCommonDocResources.do");
    static inline const QString URL_SAVE_DOCUMENT_RESOURCE_ZIP = QStringLiteral("saveDocResourceZip.do");
    static inline const QString URL_GET_DOC_RESOURCE = QStringLiteral("getDocResource.do");
    static inline const QString URL_DOCALERT = QStringLiteral("docAlertX.do");

    // Files of the private storage folder.
    static inline const QString FILE_APP_INFO = QStringLiteral("appInfo.xml");
    static inline const QString FILE_USER_INFO = QStringLiteral("userData.xml");
    static inline const QString FILE_DOC_INFO = QStringLiteral("docInfo.xml");
    static inline const QString FOLDER_WORK = QStringLiteral("liveTemp");
    static inline const QString FOLDER_OLD_DOCS = QStringLiteral("docs");
    static inline const QString FOLDER_RESOURCES = QStringLiteral("projectResources");
    static inline const QString FOLDER_COMMON_RESOURCES = QStringLiteral("projectResources/common");
    static inline const QString FILE_NEW_TEMPLATE = QStringLiteral("assets/templates/NewTemplate.zip");
};
