#pragma once

#include <QString>

/// Names of the events that control views send, and the document-resource endpoint.
struct WFControlEventConstants {
    WFControlEventConstants() = delete;

    // In-place text editing ended with a changed text; data property, text, numRowIndex, numColumnIndex, strColumnName;
    // the screen view answers with a text change operation.
    static inline const QString EVENT_LABEL_UPDATED = QStringLiteral("labelUpdated");

    // In-place text editing started (data true) or ended (data false).
    static inline const QString EVENT_TEXT_EDIT = QStringLiteral("textEdit");

    // The screen view listens for it on list and row-and-column controls to move to the next item;
    // no control raises it.
    static inline const QString EVENT_TAB_KEY_PRESSED = QStringLiteral("tabKeyPressed");

    // An image or icon control was double-tapped; the screen view opens the image or icon picker.
    static inline const QString EVENT_DOUBLE_CLICK = QStringLiteral("doubleClicked");

    // An image control has redrawn its picture; picture operations wait for it.
    static inline const QString EVENT_IMAGE_UPDATED = QStringLiteral("imageUpdated");

    // A control has laid out its changed text; the text change operation waits for it.
    static inline const QString EVENT_TEXT_UPDATED = QStringLiteral("textCreated");

    // A picture loader finished; also raised by the document state when the document is rendered and no image load is
    // pending.
    static inline const QString EVENT_ASSET_LOAD_COMPLETE = QStringLiteral("assetLoadComplete");

    // A picture loader failed.
    static inline const QString EVENT_ASSET_LOAD_ERROR = QStringLiteral("assetLoadError");

    // A control changed its own size to its natural size; bubbles.
    static inline const QString EVENT_AUTO_SIZE_UPDATED = QStringLiteral("autoSizeUpdated");

    // A comment marker was tapped in preview; data: the thread id.
    static inline const QString EVENT_DISPLAY_COMMENT = QStringLiteral("commentIndicatorDisplay");

    // Endpoint name of the document-resource download.
    static inline const QString STR_URL_GET_DOC_RESOURCE = QStringLiteral("getDocResource.do");

    // A container asks its host view to build one nested control; data xmlComponent, index, isOperation.
    static inline const QString EVENT_ADD_INNER_COMPONENT = QStringLiteral("addInnerComponent");

    // A container finished building all its nested controls.
    static inline const QString EVENT_CONTAINER_CREATION_COMPLETE = QStringLiteral("containerCreationComplete");
};
