/*
 * Supplies the keys and fixed values with which control data is written and read back, so that
 * both sides agree on the text. Some constants name an attribute, others a value that an attribute
 * may hold, and a few are commands or element names. All have the same type, so the compiler
 * cannot tell a key from a value. Some texts occur more than once, here or in WFConstants, and get
 * their meaning from the place they are used in. Changing a text breaks the match with documents
 * stored under the old one.
 */
#pragma once

#include <QString>

/// The property vocabulary of control elements: actions, transform, text, fill, border and icon attributes,
/// the properties of the control kinds, layer commands, comment and notes attributes, and advanced-property types.
/// The texts are part of the stored format and compare case-sensitively.
struct WFPropertyConstants {
    // Only the static members are meant to be used. They are const and shared by the whole
    // program, so a caller that needs a variant of a text has to build its own string.
    WFPropertyConstants() = delete;

    // Action attributes on a data item and keys of the action record.
    static inline const QString ACTION_NAVIGATE = QStringLiteral("navigateTo");
    static inline const QString ACTION_PAGE_POPUP = QStringLiteral("pagePopup");
    static inline const QString ACTION_LAST_VIEWED_SCREEN = QStringLiteral("lastViewedScreen");
    static inline const QString ACTION_MESSAGE_ALERT = QStringLiteral("messageAlert");
    // The key messageAlert is a prefix of this one, so keys must be compared whole. A test for
    // texts starting with messageAlert would take the title for the message.
    static inline const QString ACTION_MESSAGE_ALERT_TITLE = QStringLiteral("messageAlertTitle");
    static inline const QString ACTION_OPEN_URL = QStringLiteral("openUrl");
    static inline const QString ACTION_SHOW_CONTROL = QStringLiteral("showControl");
    static inline const QString ACTION_HIDE_CONTROL = QStringLiteral("hideControl");
    static inline const QString ACTION_TOGGLE_CONTROL = QStringLiteral("toggleControl");
    static inline const QString ACTION_STATES_CONTROL_ID = QStringLiteral("actionStatesControlID");
    // State and control are held under two keys, so code that copies or clears this kind of action
    // has to treat both. The key is also distinct from stateID, which WFConstants uses for control
    // states.
    static inline const QString ACTION_STATES_STATE_ID = QStringLiteral("actionStatesStateID");
    static inline const QString ACTION_SCENARIOS = QStringLiteral("scenarios");
    // Distinct from scenarios, which is a prefix of this text; the two keys can stand side by side
    // without one replacing the other.
    static inline const QString ACTION_SCENARIOS_LIST = QStringLiteral("scenariosList");
    static inline const QString ACTION_SCENARIO_NAME = QStringLiteral("scenarioName");
    // Not the pending action described in WFConstants: that one is stored under the attribute
    // action and takes values such as insert, while this key is actionType.
    static inline const QString ACTION_TYPE = QStringLiteral("actionType");

    // Style that carries the theme name to a control and its skin.
    static inline const QString STYLE_THEME_NAME = QStringLiteral("themeName");

    // Attributes of transform.
    static inline const QString PROP_X = QStringLiteral("x");
    static inline const QString PROP_Y = QStringLiteral("y");
    // The short constant name stands for the full word width in the stored data; a lookup for w
    // finds nothing.
    static inline const QString PROP_W = QStringLiteral("width");
    static inline const QString PROP_H = QStringLiteral("height");
    static inline const QString PROP_X_GROUP = QStringLiteral("xgroup");
    // The group coordinates have their own keys, as do actualX and actualY, so writing y leaves
    // ygroup and actualY as they were. Code that moves a control must choose the pair it means to
    // change.
    static inline const QString PROP_Y_GROUP = QStringLiteral("ygroup");
    static inline const QString PROP_ACTUAL_X = QStringLiteral("actualX");
    static inline const QString PROP_ACTUAL_Y = QStringLiteral("actualY");
    static inline const QString PROP_AUTO_SIZE = QStringLiteral("isAutoSize");
    static inline const QString PROP_EDIT_LOCKED = QStringLiteral("isLocked");
    // The four limits are written entirely in lower case, unlike isAutoSize and isLocked. A lookup
    // for minWidth does not find minwidth.
    static inline const QString PROP_MIN_WIDTH = QStringLiteral("minwidth");
    static inline const QString PROP_MAX_WIDTH = QStringLiteral("maxwidth");
    static inline const QString PROP_MIN_HEIGHT = QStringLiteral("minheight");
    static inline const QString PROP_MAX_HEIGHT = QStringLiteral("maxheight");
    static inline const QString PROP_ASPECT_RATIO = QStringLiteral("aspectratio");

    // Attributes of a control element for groups, masters and tabbed containers.
    static inline const QString PROP_ISGROUP = QStringLiteral("isGroup");
    // The constant says control but the stored text says component, isMasterComponent. The two id
    // keys that follow are all lower case, masterid and masterchildid, in contrast to parentID in
    // WFConstants.
    static inline const QString PROP_IS_MASTERCONTROL = QStringLiteral("isMasterComponent");
    static inline const QString MASTER_COMPONENT_ID = QStringLiteral("masterid");
    static inline const QString MASTER_CHILD_ID = QStringLiteral("masterchildid");
    static inline const QString PROP_LIST_CHILD_INDEX = QStringLiteral("listChildIndex");

    // Attributes of text, and the defaults attribute saying a kind supports the text markup.
    static inline const QString PROP_TEXT_FONT_FAMILY = QStringLiteral("fontFamily");
    static inline const QString PROP_TEXT_COLOR = QStringLiteral("color");
    static inline const QString PROP_TEXT_SIZE = QStringLiteral("fontSize");
    // The key is the general attribute fontWeight, not a flag called bold. In the same way italic
    // is kept under fontStyle and underline under textDecoration, so the constant names the effect
    // and the text names the attribute.
    static inline const QString PROP_TEXT_BOLD = QStringLiteral("fontWeight");
    static inline const QString PROP_TEXT_ITALIC = QStringLiteral("fontStyle");
    static inline const QString PROP_TEXT_UNDERLINE = QStringLiteral("textDecoration");
    static inline const QString PROP_TEXT_ALIGN = QStringLiteral("textAlign");
    // Belongs to the component defaults and not to the text element, so it describes a kind of
    // control and not one control's text.
    static inline const QString PROP_TEXT_WIKI_SUPPORT = QStringLiteral("haswikisupport");

    // Fill, border and theme colours of style and of the theme table; the fill kinds.
    static inline const QString PROP_FILL_BG_FILL_STYLE = QStringLiteral("bgFillStyle");
    // The four fill kinds are values of bgFillStyle, not keys, and begin with a capital. With
    // bgFillStyle at Solid, a test against PROP_FILL_BG_TYPE_SOLID is true, while a test against
    // solid is false.
    static inline const QString PROP_FILL_BG_TYPE_NONE = QStringLiteral("None");
    static inline const QString PROP_FILL_BG_TYPE_SOLID = QStringLiteral("Solid");
    static inline const QString PROP_FILL_BG_TYPE_GRADIENT = QStringLiteral("Gradient");
    // Image with a capital is the fill kind; image in lower case is ADVANCED_TYPE_IMAGE. Using one
    // for the other compiles but never matches.
    static inline const QString PROP_FILL_BG_TYPE_IMAGE = QStringLiteral("Image");
    // The picture of a fill is kept under imagePath, whereas the picture property of image
    // controls, ADVANCED_PROP_PATH, is path.
    static inline const QString PROP_FILL_BG_IMAGE_PATH = QStringLiteral("imagePath");
    static inline const QString PROP_FILL_BG_COLOR = QStringLiteral("backgroundColor");
    static inline const QString PROP_FILL_BG_ALPHA = QStringLiteral("backgroundAlpha");
    static inline const QString PROP_FILL_BG_GRADIENT_COLORS = QStringLiteral("gradientColors");
    static inline const QString PROP_FILL_BG_GRADIENT_RATIOS = QStringLiteral("gradientRatios");
    // Colours, ratios and alphas of a gradient are three separate keys, so replacing a gradient
    // means looking at each of them; writing only the colours leaves the earlier ratios and alphas
    // in place.
    static inline const QString PROP_FILL_BG_GRADIENT_ALPHAS = QStringLiteral("gradientAlphas");
    static inline const QString PROP_FILL_BG_GRADIENT_ANGLE = QStringLiteral("gradientAngle");
    static inline const QString PROP_FILL_BG_GRADIENT_TYPE = QStringLiteral("gradientType");
    // Rollover has a small o here, but rollOverColor, the single colour, has a capital one.
    // Neither key can be derived from the other by adding or removing the word gradient.
    static inline const QString PROP_FILL_BG_GRADIENT_ROLLOVER_COLORS = QStringLiteral("gradientRolloverColors");
    static inline const QString PROP_FILL_BG_GRADIENT_SELECTION_COLORS = QStringLiteral("gradientSelectionColors");
    static inline const QString PROP_FILL_BG_GRADIENT_HEADER_COLORS = QStringLiteral("gradientHeaderColors");
    static inline const QString PROP_CHROME_COLOR = QStringLiteral("chromeColor");
    static inline const QString PROP_ROLLOVER_COLOR = QStringLiteral("rollOverColor");
    static inline const QString PROP_SELECTION_COLOR = QStringLiteral("selectionColor");
    static inline const QString PROP_HEADER_COLOR = QStringLiteral("headerColor");
    static inline const QString PROP_BORDER_COLOR = QStringLiteral("borderColor");
    static inline const QString PROP_BORDER_ALPHA = QStringLiteral("borderAlpha");
    static inline const QString PROP_CORNER_RADIUS = QStringLiteral("cornerRadius");

    // Icon properties and the four icon size names.
    static inline const QString PROP_ICON = QStringLiteral("icon");
    static inline const QString PROP_ICON_SIZE = QStringLiteral("iconSize");
    // The size names are values for iconSize and are words, not pixel counts; converting one
    // straight to a number fails.
    static inline const QString PROP_ICON_XSMALL = QStringLiteral("xsmall");
    static inline const QString PROP_ICON_SMALL = QStringLiteral("small");
    static inline const QString PROP_ICON_MEDIUM = QStringLiteral("medium");
    static inline const QString PROP_ICON_LARGE = QStringLiteral("large");
    static inline const QString PROP_ICON_ROTATION = QStringLiteral("iconRotation");
    static inline const QString PROP_ICON_POSITION = QStringLiteral("iconPosition");
    static inline const QString PROP_ICON_COLOR = QStringLiteral("iconColor");
    // Written in lower case without a separator, as is deleteimage for pictures; deleteIcon would
    // not match.
    static inline const QString PROP_ICON_DELETE = QStringLiteral("deleteicon");

    // Properties of control kinds, stored in advancedproperties.
    static inline const QString PROP_POSITION = QStringLiteral("position");
    static inline const QString PROP_VSCROLL_BAR = QStringLiteral("vScrollBar");
    static inline const QString PROP_VSCROLL_BAR_POSITION = QStringLiteral("vScrollBarPosition");
    static inline const QString PROP_MENU_SELECTED_INDEX = QStringLiteral("menuSelectedIndex");
    static inline const QString PROP_SELECTED_INDEX = QStringLiteral("selectedIndex");
    // A key of its own beside selectedIndex and menuSelectedIndex. Setting one does not change the
    // others, so a reader must use the same key as the writer.
    static inline const QString PROP_SELECTED_INDICES = QStringLiteral("selectedIndices");
    // Same text as STR_PROPERTY_SELECTED in WFConstants, which is an attribute of list data items.
    // The element it is read from decides whether the whole control or one item is meant.
    static inline const QString PROP_SELECTED = QStringLiteral("selected");
    // Shares its text with STR_CONTENT_STATE_NODE, the element name used for control states. Here
    // it is a property key, so a search for the bare word state finds both uses.
    static inline const QString PROP_STATE = QStringLiteral("state");
    static inline const QString PROP_TAB_POSITION = QStringLiteral("tabPosition");
    static inline const QString PROP_TAB_H_POSITION = QStringLiteral("tabHPosition");
    static inline const QString PROP_LABEL = QStringLiteral("label");
    static inline const QString PROP_TITLE = QStringLiteral("title");
    static inline const QString PROP_MESSAGE = QStringLiteral("message");
    static inline const QString PROP_LINK = QStringLiteral("link");
    static inline const QString PROP_SEARCH = QStringLiteral("search");
    static inline const QString PROP_SOURCE = QStringLiteral("source");
    static inline const QString PROP_LEFT_ARROW = QStringLiteral("leftArrow");
    static inline const QString PROP_RIGHT_ARROW = QStringLiteral("rightArrow");
    static inline const QString PROP_SHAPE_TYPE = QStringLiteral("shapeType");
    static inline const QString PROP_STAMP_TYPE = QStringLiteral("stampType");
    static inline const QString PROP_CHART_TYPE = QStringLiteral("chartType");
    static inline const QString PROP_CURSOR_TYPE = QStringLiteral("cursorType");
    static inline const QString PROP_TOOLTIP_DIRECTION = QStringLiteral("tooltipDirection");
    static inline const QString PROP_HEADER_HEIGHT = QStringLiteral("headerHeight");
    static inline const QString PROP_HAS_HEADER = QStringLiteral("hasHeader");
    static inline const QString PROP_CONTROLBAR_HEIGHT = QStringLiteral("controlBarHeight");
    static inline const QString PROP_CLOSE_VISIBLE = QStringLiteral("isCloseVisible");
    static inline const QString PROP_MAXIMIZE_VISIBLE = QStringLiteral("isMaximizeVisible");
    static inline const QString PROP_MINIMIZE_VISIBLE = QStringLiteral("isMinimizeVisible");
    static inline const QString PROP_DRAG_VISIBLE = QStringLiteral("isDragVisible");
    static inline const QString PROP_ROW_HEIGHT = QStringLiteral("rowHeight");
    // The spelling Seperator is part of the stored key, here and in isRowSeperator. Any other
    // spelling in the text would miss the values already stored.
    static inline const QString PROP_COLUMN_SEPERATOR = QStringLiteral("isColumnSeperator");
    static inline const QString PROP_ROW_SEPERATOR = QStringLiteral("isRowSeperator");
    static inline const QString PROP_MAXIMUM = QStringLiteral("maximum");
    static inline const QString PROP_MINIMUM = QStringLiteral("minimum");
    static inline const QString PROP_VALUE = QStringLiteral("value");
    static inline const QString PROP_ORIENTATION = QStringLiteral("orientation");
    static inline const QString PROP_PATTERN = QStringLiteral("pattern");
    static inline const QString PROP_TOP_BAR = QStringLiteral("topBar");
    static inline const QString PROP_BG_TRANSPARENT = QStringLiteral("bgTransparent");
    static inline const QString PROP_TEXT_ORIENTATION = QStringLiteral("textOrientation");
    // The words up, down and right are values of textOrientation; no constant for left is defined
    // with them.
    static inline const QString PROP_TEXT_ORIENTATION_UP = QStringLiteral("up");
    static inline const QString PROP_TEXT_ORIENTATION_DOWN = QStringLiteral("down");
    static inline const QString PROP_TEXT_ORIENTATION_RIGHT = QStringLiteral("right");
    static inline const QString PROP_ENABLED = QStringLiteral("enabled");
    static inline const QString PROP_PROGRESS_BAR_TYPE = QStringLiteral("progressBarType");

    // Layer commands of the property panel.
    static inline const QString PROP_LAYER_FRONT = QStringLiteral("bringToFront");
    static inline const QString PROP_LAYER_BACK = QStringLiteral("sendToBack");
    static inline const QString PROP_LAYER_FORWARD = QStringLiteral("bringForward");
    // These four are command names, not stored attributes like most of their neighbours. Forward
    // and backward are separate commands from front and back, so a handler has to tell all four
    // apart.
    static inline const QString PROP_LAYER_BACKWARD = QStringLiteral("sendBackward");

    // Attributes of comment threads and comments; the thread title uses PROP_TITLE.
    static inline const QString PROP_TEXT = QStringLiteral("text");
    static inline const QString PROP_USER_NAME = QStringLiteral("userName");
    static inline const QString PROP_TIME = QStringLiteral("time");
    static inline const QString PROP_POPUPX = QStringLiteral("popupX");
    static inline const QString PROP_POPUPY = QStringLiteral("popupY");

    // Types of an advanced property: where a changed value goes.
    static inline const QString ADVANCED_TYPE_PROPERTY = QStringLiteral("property");
    static inline const QString ADVANCED_TYPE_STYLE = QStringLiteral("style");
    static inline const QString ADVANCED_TYPE_IMAGE = QStringLiteral("image");
    // Equal in text to PROP_ICON, but this one is a destination type and PROP_ICON is a property
    // key. A comparison cannot reveal a mix-up, since both strings are icon.
    static inline const QString ADVANCED_TYPE_ICON = QStringLiteral("icon");

    // Picture properties of image controls, and the indeterminate progress kind.
    static inline const QString ADVANCED_PROP_PATH = QStringLiteral("path");
    static inline const QString ADVANCED_PROP_IMAGE_SCALE_TYPE = QStringLiteral("scaleType");
    static inline const QString ADVANCED_PROP_IMAGE_TILE = QStringLiteral("tile");
    // A scale value, although normal is also the text of STR_PAGE_NORMAL, the name of a screen
    // set. The two should stay separate constants, because changing one must not alter the other.
    static inline const QString ADVANCED_PROP_IMAGE_NORMAL_SCALE = QStringLiteral("normal");
    static inline const QString ADVANCED_PROP_IMAGE_STRETCH = QStringLiteral("stretch");
    static inline const QString ADVANCED_PROP_IMAGE_CLIP = QStringLiteral("clip");
    // The value is sketch, which is not the theme name sketchtheme of THEME_SKETCH.
    static inline const QString ADVANCED_PROP_IMAGE_SKETCH = QStringLiteral("sketch");
    static inline const QString ADVANCED_PROP_IMAGE_DELETE = QStringLiteral("deleteimage");
    static inline const QString ADVANCED_PROP_INDETERMINATE = QStringLiteral("indeterminate");

    // Attributes of notes.
    static inline const QString NOTES_NAME = QStringLiteral("name");
    static inline const QString NOTES_TOOLTIP = QStringLiteral("tooltip");
    static inline const QString NOTES_DESC = QStringLiteral("desc");

    // Screen background flag, the multi-line data capability of a defaults row, and the table data elements.
    static inline const QString PAGE_APPLY_BG_TO_ALL_SCREENS = QStringLiteral("applyBGToAll");
    // All lower case, unlike capability attributes such as hasIndent and editData in WFConstants,
    // so isMultiline does not match.
    static inline const QString MULTILINE_DATA = QStringLiteral("ismultiline");
    static inline const QString DATAGRID_DATA_PROVIDER = QStringLiteral("dataprovider");
    // An element name in lower case, like dataprovider; columnOrder would not be found. The header
    // and row element names of table data are in WFConstants.
    static inline const QString DATAGRID_COLUMN_ORDER = QStringLiteral("columnorder");
};
