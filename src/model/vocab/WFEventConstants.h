/*
 * Gives views, panels and screens one shared set of event texts, so that a sender and a listener
 * meet by using the same constant. The struct has no behaviour and no changing state: an event
 * matches when two strings are equal, upper and lower case included. A mistyped constant name
 * fails to compile, while a mistyped literal simply never matches. Several texts differ from their
 * constant names, so a search for an event has to cover both. The events that control views send
 * are kept apart in WFControlEventConstants.
 */
#pragma once

#include <QString>

/// Names of the application events that views, panels and screens exchange.
struct WFEventConstants {
    // With the default constructor deleted, a plain object declaration does not compile; the
    // struct serves as a named scope. The members are inline, so many source files can include
    // this header and still share one object per constant.
    WFEventConstants() = delete;

    // Build completion of screen and group views, counted by the operations.
    static inline const QString EVENT_PAGE_CHILDREN_CREATED = QStringLiteral("pageChildrenCreated");
    static inline const QString EVENT_GROUP_CHILDREN_CREATED = QStringLiteral("groupChildrenCreated");
    // The text is singular, controlUngrouped, although the constant name is plural.
    static inline const QString EVENT_CONTROLS_UNGROUPED = QStringLiteral("controlUngrouped");

    // Editor workspace, screens list and property toolbar.
    static inline const QString EVENT_EDIT_OPTIONS = QStringLiteral("optionEdit");
    static inline const QString EVENT_LISTITEM_EDIT_COMPLETE = QStringLiteral("listItemEditComplete");
    static inline const QString EVENT_LIST_CLOSE = QStringLiteral("listClosed");
    static inline const QString EVENT_LIST_OPEN = QStringLiteral("listOpened");
    static inline const QString EVENT_RESET_MODE = QStringLiteral("resetDefaultMode");
    static inline const QString EVENT_LINK_DUPLICATE_PAGE_COMPLETE = QStringLiteral("linkDuplicatePageComplete");

    // Selection in thumbnail and search lists.
    static inline const QString EVENT_LIST_ITEM_SELECT = QStringLiteral("listItemClick");
    // Separate from selection: a listener for listItemClick, the text of EVENT_LIST_ITEM_SELECT,
    // does not match this event.
    static inline const QString EVENT_LIST_ITEM_TOGGLED = QStringLiteral("listItemToggled");

    // Action editor rows.
    static inline const QString EVENT_ADD_ACTION_CLICKED = QStringLiteral("addClicked");
    static inline const QString EVENT_DELETE_ACTION_CLICKED = QStringLiteral("deleteClicked");

    // Comment panel.
    static inline const QString EVENT_COMMENT_REPLY_ADD = QStringLiteral("addReplyComment");
    static inline const QString EVENT_COMMENT_REPLY_DELETE = QStringLiteral("deleteReplyComment");
    static inline const QString EVENT_COMMENTS_USERNAME_UPDATED = QStringLiteral("commentsUserNameUpdated");

    // Preview top bar and footer.
    static inline const QString EVENT_PREVIEW_EXIT = QStringLiteral("exitPreview");
    static inline const QString EVENT_PREVIEW_DISPLAY_PAGE_CHANGE = QStringLiteral("changeDisplayPage");
    static inline const QString EVENT_PREVIEW_SHOW_ALL_COMMENTS = QStringLiteral("showAllPreviewComments");
    // This text has no Preview in it, unlike showAllPreviewComments and showAllPreviewEvents, so
    // the three cannot be built from one pattern.
    static inline const QString EVENT_PREVIEW_SHOW_ALL_MARKUPS = QStringLiteral("showAllMarkups");
    static inline const QString EVENT_PREVIEW_SHOW_ALL_EVENTS = QStringLiteral("showAllPreviewEvents");

    // Data editors and the table header editor.
    static inline const QString EVENT_DATA_EDIT_START = QStringLiteral("dataEditStart");
    static inline const QString EVENT_DATAGRID_HEADERCHANGE = QStringLiteral("datagridHeaderChange");

    // Document lists; also the three values of currentDoclistType of WFModel.
    static inline const QString EVENT_OPEN_RECENT_DOCS = QStringLiteral("openRecentDocs");
    static inline const QString EVENT_OPEN_ONLINE_DOCS = QStringLiteral("openOnlineDocs");
    // Each of these texts is compared in two roles, as event name and as stored list type. With
    // currentDoclistType at openImportDocs, a test against this constant is true and one against
    // EVENT_OPEN_RECENT_DOCS is false.
    static inline const QString EVENT_OPEN_IMPORT_DOCS = QStringLiteral("openImportDocs");

    // Import and export completion.
    static inline const QString EVENT_IMAGE_BA_LOAD_COMPLETE = QStringLiteral("imageBaLoadComplete");
    static inline const QString EVENT_FILE_EXPORT_COMPLETE = QStringLiteral("fileExportComplete");
    static inline const QString EVENT_BOX_EXPORT_COMPLETE = QStringLiteral("boxExportComplete");

    // Kept for stored documents and outside callers; nothing here raises them.
    static inline const QString EVENT_MENU_CLICK = QStringLiteral("menuClick");
    static inline const QString EVENT_PERMISSION_LOADED = QStringLiteral("permissionLoaded");
    static inline const QString EVENT_NO_PERMISSION = QStringLiteral("noPermission");
    static inline const QString EVENT_DOC_XML_LOADED = QStringLiteral("docXMLLoaded");
    static inline const QString EVENT_SAVE_FAILED = QStringLiteral("saveFailed");
    static inline const QString EVENT_SAVE_COMPLETE = QStringLiteral("saveComplete");
    static inline const QString EVENT_CLOSE_ACTION_TYPE = QStringLiteral("closeActionType");
    static inline const QString EVENT_SEARCH_COMPLETE = QStringLiteral("searchComplete");
    static inline const QString EVENT_DELETE_LIST_ITEM = QStringLiteral("deleteListItem");
    static inline const QString EVENT_ICON_SELECTED = QStringLiteral("iconSelected");
    static inline const QString EVENT_IMAGE_SELECTED = QStringLiteral("imageSelected");
    static inline const QString EVENT_PREVIEW_SHOW_DISCUSSIONSPANEL = QStringLiteral("showPreviewDiscussionsPanel");
    static inline const QString EVENT_PAGELIST_EXPAND_COLLAPSE_EFFECT_COMPLETE
        = QStringLiteral("pageExpandCollapseEffectComplete");
    static inline const QString EVENT_CREATE_NEW = QStringLiteral("createNew");
    static inline const QString EVENT_LIST_ITEM_REORDER = QStringLiteral("listItemReorder");
    static inline const QString EVENT_PREVIEW_HAND_TOOL = QStringLiteral("previewHandTool");
    static inline const QString EVENT_ANNOTATION_WIDTH_CHANGE = QStringLiteral("markerWidthChange");
    static inline const QString EVENT_ANNOTATION_COLOR_CHANGE = QStringLiteral("markerColorChange");
    static inline const QString EVENT_ANNOTATION_ERASER = QStringLiteral("eraserClick");
    static inline const QString EVENT_SHOW_ANNOTATION = QStringLiteral("markerClick");
    // This text and CustomDialogMenuSelected start with a capital, unlike the rest of the struct;
    // editorViewActivated would not match.
    static inline const QString EVENT_EDITOR_VIEW_ACTIVATED = QStringLiteral("EditorViewActivated");
    static inline const QString EVENT_DIALOG_MENU_SELECTED = QStringLiteral("CustomDialogMenuSelected");
    // Not to be swapped with EVENT_IMAGE_BA_LOAD_COMPLETE, whose text is imageBaLoadComplete; the
    // compiler accepts either constant.
    static inline const QString EVENT_IMAGE_LOAD_COMPLETE = QStringLiteral("helpImageLoadComplete");
};
