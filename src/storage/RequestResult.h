#pragma once

#include "base/XmlNode.h"

#include <QString>

/// The outcome of a server request or of a step that stands in for one: "Success" or "Fault", on failure
/// a type word and a text for the user, and the reply's root element when there was one.
struct RequestResult {
    QString result;
    QString type;
    QString message;
    XmlNode xmlResult;

    bool ok() const { return result == QLatin1String("Success"); }
};

/// Reads a reply envelope: status "1" fails with the code's type word, "2" is a constraint violation,
/// anything else succeeds. A null root is a server failure.
RequestResult validateEnvelope(const XmlNode& root);
