#pragma once

#include "storage/DataController.h"

/// The online document list request ("getDocumentsX.do"). Each sort key remembers the direction it asked
/// for last, and asking by the same key again reverses it. Whoever lists keeps one for as long as the list is
/// shown, and may set the flags before a request: both on makes the next listing descending, both inverted
/// makes it come in the order of the last one.
class DocumentListController final : public DataController {
    Q_OBJECT

public:
    using DataController::DataController;

    bool isDateDesc = false;
    bool isAuthorDesc = false;
    bool isNameDesc = false;

    /// Sends the request; its `result` carries the reply with the `documents` element.
    void getDocumentList(const QString& context = QStringLiteral("sharedByMe"), const QString& appType = {},
        const QString& sortKey = QStringLiteral("createdate"), const QString& workspaceId = {},
        const QString& favourite = {});
    /// The form fields of such a request, flags inverted as the request would.
    FormFields listForm(const QString& context, const QString& appType, const QString& sortKey,
        const QString& workspaceId = {}, const QString& favourite = {});
};
