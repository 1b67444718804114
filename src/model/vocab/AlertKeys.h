#pragma once

#include <QString>

/// The keys of the alert table, for notifications, message boxes and help texts; `WFModel` gives their title
/// and message. No key reaches the screen as it stands: every one of them has both texts in the table.
struct AlertKeys {
    AlertKeys() = delete;

    // Notifications with the table's title and message.
    static inline const QString AUTO_RESIZE_SINGLE = QStringLiteral("autoresizesingle");
    static inline const QString COMMENT_ADD_EMPTY = QStringLiteral("commentaddempty");
    static inline const QString COMMENT_REPLY_EMPTY = QStringLiteral("commentreplyempty");
    static inline const QString CONFIRM_PASSWORD_EMPTY = QStringLiteral("confirmpasswordempty");
    static inline const QString COLLAB_LOST = QStringLiteral("collablost");
    static inline const QString CONNECTION_FAILURE_ONLINE_SAVE = QStringLiteral("connectionfailureonlinesave");
    static inline const QString DELETE_FAILED = QStringLiteral("deletefailed");
    static inline const QString DELETE_SUCCESS = QStringLiteral("deletesuccess");
    static inline const QString DOCUMENT_DELETED = QStringLiteral("documentdeleted");
    static inline const QString DUPLICATE_MASTER_NAME = QStringLiteral("duplicatmastername");
    static inline const QString EDIT_RIGHT_WITHDRAWN = QStringLiteral("editrightwithdrawn");
    static inline const QString EMAIL_EMPTY = QStringLiteral("emailempty");
    static inline const QString EMPTY_DOC_NAME = QStringLiteral("emptydocname");
    static inline const QString EMPTY_MASTER_NAME = QStringLiteral("emptymastername");
    static inline const QString EMPTY_PAGE_NAME = QStringLiteral("emptypagename");
    static inline const QString EVENT_CURRENT_SCREEN = QStringLiteral("eventcurrentscreen");
    static inline const QString EXPORT_FAILURE = QStringLiteral("exportfailure");
    static inline const QString EXPORT_SUCCESS = QStringLiteral("exportsuccess");
    static inline const QString EXPORT_SUCCESS_IMAGE = QStringLiteral("exportsuccessimage");
    static inline const QString FILE_NAME_EXISTS = QStringLiteral("filenameexists");
    static inline const QString IMAGE_FLICKR_EMPTY = QStringLiteral("imageflickrempty");
    static inline const QString IMAGE_FLICKR_NO_MATCH = QStringLiteral("imageflickrnomatch");
    static inline const QString IMAGE_FLICKR_USER_NOT_FOUND = QStringLiteral("imageflickrusernotfound");
    static inline const QString IMAGE_SIZE_EXCEED = QStringLiteral("imagesizeexceed");
    static inline const QString INVALID_EMAIL = QStringLiteral("invalidemail");
    static inline const QString LOCAL_IMPORT_FAILED = QStringLiteral("localimportfailed");
    static inline const QString LOGIN_EMPTY = QStringLiteral("loginempty");
    static inline const QString MASTER_IN_MASTER = QStringLiteral("masterinmaster");
    static inline const QString MULTIPLE_SELECTION_CONTAINER = QStringLiteral("multipleselectioncontainer");
    static inline const QString NO_ACTION_CONTROL = QStringLiteral("noactionControl");
    static inline const QString NO_INTERNET_CONNECTION = QStringLiteral("nointernetconnection");
    static inline const QString NO_LINK_SCREEN = QStringLiteral("nolinkscreen");
    static inline const QString NO_PERMISSION_REVISIONS = QStringLiteral("nopermissionrevisions");
    static inline const QString NO_REVISIONS = QStringLiteral("norevisions");
    static inline const QString NOTES_EMPTY_NAME = QStringLiteral("notesemptyname");
    static inline const QString NOT_WEB_ENABLED_PUBLISH = QStringLiteral("notwebenabledpublish");
    static inline const QString NOT_WEB_ENABLED_REVISIONS = QStringLiteral("notwebenabledrevisions");
    static inline const QString PASSWORD_EMPTY = QStringLiteral("passwordempty");
    static inline const QString PASSWORD_MATCH = QStringLiteral("passwordmatch");
    static inline const QString PERMISSION_OPERATION = QStringLiteral("permissionoperation");
    static inline const QString RENAME_FAILURE = QStringLiteral("renamefailure");
    static inline const QString RENAME_SUCCESS = QStringLiteral("renamesuccess");
    static inline const QString REQUEST_PERMISSION = QStringLiteral("requestpermission");
    static inline const QString SAVE_SUCCESS = QStringLiteral("savesuccess");
    static inline const QString SELECT_DOC = QStringLiteral("selectdoc");
    static inline const QString SHARED_DOC_DELETE = QStringLiteral("shareddocdelete");
    static inline const QString SHARED_DOC_RENAME = QStringLiteral("shareddocrename");

    // Notifications whose message begins with a blank: the caller puts the other user's id, in single quotes,
    // before it.
    static inline const QString COLLAB_CLOSE = QStringLiteral("collabclose");
    static inline const QString COLLAB_MISSED = QStringLiteral("collabmissed");
    static inline const QString COLLAB_OPEN = QStringLiteral("collabopen");
    static inline const QString INVITE_ACCEPT = QStringLiteral("inviteaccept");
    static inline const QString INVITE_REJECT = QStringLiteral("invitereject");

    // Notifications whose message ends so that the caller can append the cloud service's name.
    static inline const QString BOXNET_AUTHENTICATE = QStringLiteral("boxnetauthenticate");
    static inline const QString EXPORT_BOX_SUCCESS = QStringLiteral("exportboxsuccess");

    // Server failures: the caller passes the server's message, and the table's shows only when that is empty.
    // SERVER_SESSION also stands for a sign-in on another device.
    static inline const QString SERVER_CONSTRAINT = QStringLiteral("serverconstraint");
    static inline const QString SERVER_FAILURE = QStringLiteral("serverfailure");
    static inline const QString SERVER_SESSION = QStringLiteral("serversession");

    // Message-box prompts. REMOTE_INVITE's message begins with a blank and follows the inviting user's id.
    static inline const QString DELETE_MASTER_SOURCE = QStringLiteral("deletemastersource");
    static inline const QString DELETE_SCREEN = QStringLiteral("deletescreen");
    static inline const QString INSERT_NESTED_OBJECT = QStringLiteral("insertnestedobject");
    static inline const QString PURGE_REVISIONS = QStringLiteral("purgerevisions");
    static inline const QString PURGE_REVISIONS_EMPTY = QStringLiteral("purgerevisionsempty");
    static inline const QString REMOTE_INVITE = QStringLiteral("remoteinvite");
    static inline const QString SAVE_CONFIRM = QStringLiteral("saveconfirm");

    // Headings of the name entry and texts of the editor's help bubble; callers read the message.
    static inline const QString NEW_DOC_HEAD = QStringLiteral("newdochead");
    static inline const QString RENAME_DOC_HEAD = QStringLiteral("renamedochead");
    static inline const QString SKETCH_MODE = QStringLiteral("sketchmode");
    static inline const QString TAP_EDITOR_ADD = QStringLiteral("tapeditoradd");
};
