#pragma once

#include "platform/messaging/MessagingFrames.h"

/// A user's message about a shared document, as every client sends it: to the "Mockup" destination, with the
/// document's id as its header and, in its body, beside the action and the sender's id.
inline MessagingMessage documentMessage(const QString& docId, const QString& userId, const QString& action)
{
    MessagingMessage message;
    message.destination = QStringLiteral("Mockup");
    message.headers.insert(QStringLiteral("docId"), docId);
    message.body.insert(QStringLiteral("action"), action);
    message.body.insert(QStringLiteral("docId"), docId);
    message.body.insert(QStringLiteral("userId"), userId);
    return message;
}
