/*
 * Sorts a reply into success or failure by its root's status attribute; the code attribute only
 * refines the type of a status "1" failure.
 */
#include "storage/RequestResult.h"

RequestResult validateEnvelope(const XmlNode& root)
{
    // Without a root there is no msg attribute to show, so a fixed text takes its place.
    if (!root) {
        return {.result = QStringLiteral("Fault"),
            .type = QStringLiteral("serverFailure"),
            .message = QStringLiteral("Server failure. Please try after some time"),
            .xmlResult = {}};
    }
    const QString status = root.attribute(u"status");
    if (status == u"1") {
        const QString code = root.attribute(u"code");
        // Stays in force for other codes: "IGN028" gives "serverFailure".
        QString type = QStringLiteral("serverFailure");
        if (code == u"IGN020")
            type = QStringLiteral("duplicateLogin");
        else if (code == u"IGN019")
            type = QStringLiteral("sessionTimeOut");
        return {.result = QStringLiteral("Fault"), .type = type, .message = root.attribute(u"msg"), .xmlResult = root};
    }
    if (status == u"2") {
        return {.result = QStringLiteral("Fault"),
            .type = QStringLiteral("constraintViolation"),
            .message = root.attribute(u"msg"),
            .xmlResult = root};
    }
    // A root with no status attribute also lands here, so success doesn't prove that an expected
    // child element is present.
    return {.result = QStringLiteral("Success"), .type = {}, .message = {}, .xmlResult = root};
}
