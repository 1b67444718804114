#pragma once

#include <QString>

/// Fixed values that many parts share: document names and defaults, limits, editor modes, command words,
/// state names, colours, export words and the layout sizes.
///
/// The layout sizes and the two fonts hold their unscaled values until start-up, when
/// `applyScaleFactor` multiplies them once; after that they are read as plain values.
class Constants {
public:
    // Document XML names and defaults.
    static constexpr const char* STR_XML_BW_VERSION = "1.0";
    static constexpr const char* STR_CONTENT_PAGES_NODE = "pages";
    static constexpr const char* STR_CONTENT_MASTERCOMPONENTS_NODE = "masterComponents";
    static constexpr const char* STR_WF_CONTROLS = "controls";
    static constexpr const char* STR_PAGE_NOTES = "pagenotes";
    static constexpr const char* STR_PAGE_DESCRIPTION = "description";
    static constexpr const char* STR_PAGE_PURPOSE = "purpose";
    static constexpr const char* STR_PAGE_STATUS = "status";
    static constexpr const char* STR_DEFAULT_DOC_NAME = "Untitled";
    static constexpr const char* STR_DEFAULT_PAGE_NAME = "Mockup";
    static constexpr const char* STR_ADD_MASTERCONTROL_ID = "linkedmastercreateid";
    static constexpr const char* STR_CREATE_GROUP_CHILDREN = "createchildren";

    // Limits and input rules.
    static constexpr unsigned INT_MAX_CHARS_FILENAME = 50;
    /// Character class of what may be typed into a master or notes name: letters, digits, blank, underscore.
    static constexpr const char* STR_RESTRICT_DOC_NAME = "A-Za-z 0-9_ ";
    /// A zoom factor is accepted only strictly below this.
    static constexpr double INT_ZOOM_MAX = 4;

    // Editor modes and names of views.
    static constexpr const char* MODE_NORMAL_EDIT = "NormalEditMode";
    static constexpr const char* MODE_MULTIPLE_SELECTION = "MultipleSelectionMode";
    static constexpr const char* STR_PAGE_CONTROLS_CONTAINER = "PageControlsContainerHolder";
    static constexpr const char* STR_NESTED_SCOPE_BG = "nestedScopeBackgroudComponent";

    // Edit command words.
    static constexpr const char* STR_EDIT_UNDO = "Undo";
    static constexpr const char* STR_EDIT_REDO = "Redo";
    static constexpr const char* STR_EDIT_CUT = "Cut";
    static constexpr const char* STR_EDIT_COPY = "Copy";
    static constexpr const char* STR_EDIT_PASTE = "Paste";
    static constexpr const char* STR_EDIT_DUPLICATE = "Duplicate";
    static constexpr const char* STR_EDIT_DELETE = "Delete";
    static constexpr const char* STR_EDIT_RENAME = "Rename";
    static constexpr const char* STR_EDIT_GROUP = "Group";
    static constexpr const char* STR_EDIT_UNGROUP = "UnGroup";
    static constexpr const char* STR_EDIT_LOCK = "Lock";
    static constexpr const char* STR_EDIT_UNLOCK = "UnLock";

    // State names of the application's own buttons.
    static constexpr const char* STR_COMPONENT_STATE_DOWN = "down";
    static constexpr const char* STR_COMPONENT_STATE_DISABLED = "disabled";
    static constexpr const char* STR_COMPONENT_STATE_UP_SELECTED = "upAndSelected";
    static constexpr const char* STR_COMPONENT_STATE_DOWN_SELECTED = "downAndSelected";

    // Colours, 24-bit RGB.
    static constexpr quint32 COLOR_DEFAULT_PAGE_BG = 0xFFFFFF;
    static constexpr quint32 COLOR_CONTAINER_BG = 0xFFFFFF;
    static constexpr quint32 COLOR_APP_NORMAL_BLUE = 0x3374C8;
    static constexpr quint32 COLOR_APP_DARK_BLUE = 0x184B8F;
    static constexpr quint32 COLOR_APP_SELECTION_BLUE = 0x184B8F;
    static constexpr quint32 COLOR_APP_DEFAULT_BORDER = 0xC8C8C8;
    static constexpr quint32 COLOR_COMPONENT_BG = 0xE4E4E4;
    static constexpr quint32 COLOR_COMPONENT_BG_DOWN = 0xEFEFEF;
    static constexpr quint32 COLOR_COMPONENT_BORDER = 0xA8A8A8;
    static constexpr quint32 COLOR_TRANSFORMTOOL_NORMAL = 0x000000;
    static constexpr quint32 COLOR_TRANSFORMTOOL_LOCKED = 0xFF0000;
    static constexpr quint32 COLOR_TRANSFORMTOOL_GROUP = 0x66B6F3;
    static constexpr quint32 COLOR_TRANSFORMTOOL_MASTERCOMP = 0x64AC24;

    // Layout sizes in pixels; scaled once at start-up unless marked otherwise.
    static constexpr int INT_APP_PADDING = 0; ///< Not scaled.
    static inline int INT_PROP_BUTTON_SIZE = 40;
    static inline int INT_PAD_1 = 1;
    static inline int INT_PAD_2 = 2;
    static inline int INT_PAD_5 = 5;
    static inline int INT_PAD_10 = 10;
    static inline int INT_PAD_12 = 12;
    static inline int INT_PAD_15 = 15;
    static inline int INT_PAD_PROP_BOTTOM = 15;
    static inline int INT_PROPERTIES_VGAP = 10;
    static inline int INT_PROPERTIES_HGAP = 5;
    static inline int INT_CORNER_RADIUS_2 = 2;
    static inline int INT_CORNER_RADIUS_4 = 4;
    static inline double INT_PAD_ROUND_RECT = 0.5; ///< Scaled without rounding.
    static inline int INT_UNSCALED_GRID_SPACE = 24;
    static inline int INT_MAINMENU_HEIGHT = 42;
    static inline int INT_DOCLISTMENU_HEIGHT = 70;
    static inline int INT_DOCLIST_ITEM_HEIGHT = 60;
    static inline int INT_DOCLIST_FOOTER_HEIGHT = 80;
    static inline int INT_COMPONENTLIST_HEIGHT = 95;
    static inline int INT_COMPONENT_ITEM_WIDTH = 90;
    static inline int INT_CONTROL_ICONS_HEIGHT = 60;
    static inline int INT_PAGES_TAB_WIDTH = 120;
    static inline int INT_OPTIONS_ITEM_HEIGHT = 34;
    static inline int INT_PROPERTIES_TOOLBAR_HEIGHT = 42;
    static inline int INT_PROPERTIES_PANEL_WIDTH = 280;
    static inline int INT_SEARCH_WIDTH = 190;
    static inline int INT_MENU_VIEWHIDE_WIDTH = 150;
    static inline int INT_MENU_MODE_WIDTH = 150;
    static inline int INT_CUSTOMLIST_ROW_HEIGHT = 40;
    static inline int INT_ADVANCED_PROP_ITEM_HEIGHT = 42;
    static inline int INT_COMMENTS_TOOLBAR_WIDTH = 190;
    static inline int INT_DIMENSIONSVIEWER_WIDTH = 220;
    static inline int INT_DIMENSIONSVIEWER_HEIGHT = 40;
    static inline int INT_VISUALAID_HEIGHT = 42;
    static inline int INT_USER_ALERT_WIDTH = 260;
    static inline int INT_COLORPICKER_BOX_HEIGHT = 290;
    static inline int INT_TOP_DIALOG_WIDTH = 280;
    /// The export dialogs multiply these by the scale factor themselves.
    static constexpr int INT_EXPORT_POP_WIDTH = 250;
    static constexpr int INT_EXPORT_POP_BOX_WIDTH = 560;
    static inline int INT_FONT_14 = 14; ///< floor(14 x scale).
    static inline int INT_FONT_18 = 18; ///< floor(18 x scale).

    // Export words.
    static constexpr const char* EXPORT_TO_DOCUMENTS = "My Documents";
    static constexpr const char* EXPORT_TO_BOXNET = "Box.net";
    static constexpr const char* EXPORT_TO_DROPBOX = "Dropbox";
    static constexpr const char* EXPORT_FILE_NAME = "fileName";
    static constexpr const char* EXPORT_FILE_BYTEARRAY = "fileData";

    // Cloud service keys: settings supplied with the installation, empty until the shell reads them.
    static inline QString BOX_NET_KEY;
    static inline QString DROPBOX_KEY;
    static inline QString DROPBOX_SECRET_KEY;

    /// Sets every scaled size and font to its unscaled value times the factor (at least 1). Called once at
    /// start-up; computing from the unscaled values keeps a second call from compounding.
    static void applyScaleFactor(int scale);

    Constants() = delete;
};

/// Sizes of the dialog frame's buttons and title strip, and the sign-up reply text.
class BWConstants {
public:
    static inline int INT_BUTTON_HEIGHT = 40;
    static inline int INT_PANEL_HEADER_HEIGHT = 40;
    /// The sign-up reply's `message` must hold exactly this, full stop included.
    static constexpr const char* REGISTER_SUCCESS_MESSAGE = "User added successfully.";

    BWConstants() = delete;
};

/// Fixed alert texts, shown as notifications keyed "Share".
class AlertMessageConstants {
public:
    static constexpr const char* STR_PERMISSIONS_UPDATE_SUCCESS = "Permissions updated successfully";
    static constexpr const char* STR_SHARE_CONTACT_AUTHOR_ERROR = "You cannot add yourself to the contact list";

    AlertMessageConstants() = delete;
};
