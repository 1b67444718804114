#pragma once

/// Shared event names of requests, loaders, uploads, the account, file pickers, user alerts, closing and the
/// colour pickers. Qt signals carry the same names; only what bubbles through the scene is a `UIEvent`.
namespace BWEventConstants {

inline constexpr const char* EVENT_XML_LOAD_COMPLETE = "xmlLoaded";
inline constexpr const char* EVENT_REQ_RESULT = "result";
inline constexpr const char* EVENT_REQ_UPLOADING = "uploading";
inline constexpr const char* EVENT_REQ_PROCESSING = "processing";
inline constexpr const char* EVENT_REQ_TIMEOUT = "timeOut";
inline constexpr const char* EVENT_REQ_FAULT = "fault";
inline constexpr const char* EVENT_LOGIN_SUCCESS = "loginSuccess";
inline constexpr const char* EVENT_LOGIN_FAILURE = "loginFailure";
inline constexpr const char* EVENT_LOGOUT_SUCCESS = "logoutSuccess";
inline constexpr const char* EVENT_FILE_SELECTED = "fileSelected";
inline constexpr const char* EVENT_SELECTED_FILE_LOAD_COMPLETE = "selectedFileLoadComplete";
inline constexpr const char* EVENT_USER_ALERT = "userAlert";
inline constexpr const char* EVENT_CONTACTS_LOADED = "contactsLoaded";
inline constexpr const char* EVENT_APPS_INFO_COMPLETE = "appsInfoComplete";
inline constexpr const char* EVENT_SUBSCRIPTION = "subscription";
inline constexpr const char* EVENT_RENAME_DOC_COMPLETE = "renameComplete";
inline constexpr const char* EVENT_CLOSE = "close";
inline constexpr const char* EVENT_STD_COLOR_ITEM_MOUSE_CLICK = "standardColorItemMouseClick";
inline constexpr const char* EVENT_STD_COLOR_ITEM_MOUSE_OVER = "standardColorItemMouseOver";
inline constexpr const char* EVENT_STD_COLOR_ITEM_MOUSE_OUT = "standardColorItemMouseOut";
inline constexpr const char* EVENT_MORE_COLOR_ITEM_CHANGED = "moreColorItemChanged";
inline constexpr const char* EVENT_APPLY_COLOR_CHANGE = "applyColorChange";
inline constexpr const char* EVENT_COLOR_CHANGED = "colorChanged";
inline constexpr const char* EVENT_ALPHA_CHANGED = "alphaChanged";
/// The colour box's screen-picking tool took a colour.
inline constexpr const char* EVENT_COLOR_PICKER_CHANGED = "colorPickerToolPicked";

} // namespace BWEventConstants
