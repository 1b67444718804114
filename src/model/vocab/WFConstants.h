#pragma once

#include <QString>

/// Names of the document model: themes, application states, the children and flags of a control element,
/// capability attributes of the component defaults, pending-action values, manifest and asset kinds, and states.
/// The texts are part of the stored format and compare case-sensitively.
struct WFConstants {
    WFConstants() = delete;

    // Themes: the theme table's one theme, also the default of the current theme.
    static inline const QString THEME_SKETCH = QStringLiteral("sketchtheme");
    static inline const QString THEME_NORMAL = QStringLiteral("normaltheme");

    // Application states: values of the document state's strAppState and of every view's mode.
    static inline const QString STR_APP_STATE_NORMAL = QStringLiteral("NormalMode");
    static inline const QString STR_APP_STATE_PREVIEW = QStringLiteral("PreviewMode");

    // Child elements of a control element.
    static inline const QString STR_PROPERTY_TRANSFORM = QStringLiteral("transform");
    static inline const QString STR_PROPERTY_STYLE = QStringLiteral("style");
    static inline const QString STR_PROPERTY_TEXT = QStringLiteral("text");
    static inline const QString STR_PROPERTY_DATA = QStringLiteral("data");
    static inline const QString STR_PROPERTY_NOTES = QStringLiteral("notes");
    static inline const QString STR_PROPERTY_ADVANCED = QStringLiteral("advancedproperties");

    // Element name of annotation controls, used in place of "control".
    static inline const QString STR_MARKUP = QStringLiteral("markup");

    // Attributes of list data items (property panels).
    static inline const QString STR_PROPERTY_INDENT = QStringLiteral("indent");
    static inline const QString STR_PROPERTY_PREFIX_ICON = QStringLiteral("prefixIcon");
    static inline const QString STR_PROPERTY_POSTFIX_ICON = QStringLiteral("suffixIcon");
    static inline const QString STR_PROPERTY_SUFFIX_LABEL = QStringLiteral("suffixLabel");
    static inline const QString STR_PROPERTY_ENABLED = QStringLiteral("enabled");
    static inline const QString STR_PROPERTY_SELECTED = QStringLiteral("selected");

    // Target of an advanced-property editor that edits the number of data items.
    static inline const QString STR_PROPERTY_DATA_LENGTH = QStringLiteral("dataLength");

    // Flags and links on a control element.
    static inline const QString STR_ISLIST_CONTROL = QStringLiteral("isList");
    static inline const QString STR_ROWCOLUMN_CONTROL = QStringLiteral("isRowColumn");
    static inline const QString STR_IS_CONTAINER = QStringLiteral("isContainer");
    static inline const QString STR_INNER_COMPONENT = QStringLiteral("isInnerComponent");
    static inline const QString STR_PARENT_ID = QStringLiteral("parentID");

    // Element names of table data.
    static inline const QString STR_DATAGRID_HEADER = QStringLiteral("header");
    static inline const QString STR_DATAGRID_ROW = QStringLiteral("row");

    // Capability attributes of a component defaults row, read by the property panels.
    static inline const QString STR_CONTROL_EVENTS = QStringLiteral("events");
    static inline const QString STR_CONTROL_EDITDATA = QStringLiteral("editData");
    static inline const QString STR_CONTROL_INDENT = QStringLiteral("hasIndent");
    static inline const QString STR_CONTROL_PREFIX_ICON = QStringLiteral("hasPrefixIcon");
    static inline const QString STR_CONTROL_POSTFIX_ICON = QStringLiteral("hasPostfixIcon");
    static inline const QString STR_CONTROL_ENABLED = QStringLiteral("hasEnabled");
    static inline const QString STR_CONTROL_SUFFIX_LABEL = QStringLiteral("hasSuffixLabel");
    static inline const QString STR_CONTROL_SELECTED = QStringLiteral("hasSelected");
    static inline const QString STR_CONTROL_TEXT_ALIGN = QStringLiteral("hasTextAlign");
    static inline const QString STR_CONTROL_HASSTATES = QStringLiteral("hasStates");

    // Comment thread and comment element names of the comments document.
    static inline const QString STR_CONTROL_COMMENTS = QStringLiteral("comments");
    static inline const QString STR_CONTROL_COMMENT = QStringLiteral("comment");

    // Event a control raises in preview when tapped and it or an enclosing group carries an action.
    static inline const QString EVENT_CONTROL_CLICK = QStringLiteral("controlClickEvent");

    // Values of the pending action, the attribute action that tells the next online save what to send.
    static inline const QString ACTION_TYPE_INSERT = QStringLiteral("insert");
    static inline const QString ACTION_TYPE_UPDATE = QStringLiteral("update");
    static inline const QString ACTION_TYPE_DELETE = QStringLiteral("delete");
    static inline const QString ACTION_TYPE_MOVED = QStringLiteral("moved");
    static inline const QString ACTION_TYPE_APPEND = QStringLiteral("append");

    // The two screen sets: the document's screens, and the screens deleted since the last online save.
    static inline const QString STR_PAGE_NORMAL = QStringLiteral("normal");
    static inline const QString STR_PAGE_DELETED = QStringLiteral("deleted");

    // Manifest entry kinds.
    static inline const QString STR_MANIFEST_IMAGE = QStringLiteral("image/jpeg");
    static inline const QString STR_MANIFEST_ICON = QStringLiteral("icon");
    static inline const QString STR_MANIFEST_TYPE_EXTERNAL = QStringLiteral("external");
    static inline const QString STR_MANIFEST_TYPE_RESOURCE = QStringLiteral("resource");

    // Asset kinds of the picture loaders.
    static inline const QString STR_ASSET_TYPE_IMAGE = QStringLiteral("image");
    static inline const QString STR_ASSET_TYPE_ICON = QStringLiteral("icon");

    // Name of the skin part of a nested container that accepts dropped controls.
    static inline const QString STR_SKIN_NESTED_CONTAINER = QStringLiteral("skinNestedContainer");

    // Size of the comment marker in preview, in document units; the action marker sits beside it.
    static constexpr int INT_COMMENT_DISPLAY_ICON_SIZE = 27;

    // Control states.
    static inline const QString STR_CONTENT_STATES_NODE = QStringLiteral("states");
    static inline const QString STR_CONTENT_STATE_NODE = QStringLiteral("state");
    static inline const QString STR_STATE_ID = QStringLiteral("stateID");
    static inline const QString STR_STATE_NAME = QStringLiteral("stateName");
};
