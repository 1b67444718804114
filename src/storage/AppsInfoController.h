#pragma once

#include "base/XmlNode.h"
#include "storage/DataController.h"

/// Asks the server for its application information once per run ("getAppsInfoX.do") and keeps what it
/// says in the session state: the base and static addresses, the upload wait, the largest profile picture
/// and the messaging channels. A failure changes nothing.
class AppsInfoController final : public DataController {
    Q_OBJECT

public:
    using DataController::DataController;

    void init();
    /// Stores the values of an `appsinfo` element. An https address is never replaced by a plain one.
    static void populateAppsInfo(const XmlNode& appsInfo);
    /// The largest profile picture in kilobytes, from the last reply.
    static inline int intProfileImageSize = 0;

Q_SIGNALS:
    /// After every reply or failure; the `appsinfo` element of a good reply, else null.
    void appsInfoComplete(const XmlNode& appsInfo);
};
