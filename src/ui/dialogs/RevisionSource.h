#pragma once

#include "base/Services.h"
#include "storage/RequestResult.h"

#include <QObject>
#include <QString>

#include <functional>

/// What the revision history needs of the document server: the stored versions of one screen of the open
/// online document, as the reply's text (one `page` element per version, each perhaps after an XML
/// declaration).
class RevisionSource {
public:
    virtual ~RevisionSource() = default;

    /// Asks for the versions of the screen with that id. `done` runs once, later, with the outcome and the
    /// reply's text, and never after `context` is destroyed.
    virtual void fetchRevisions(const QString& pageId, QObject* context,
        std::function<void(const RequestResult& result, const QString& text)> done)
        = 0;
};

/// Where the revision history finds the installed source; the shell installs one, which it owns.
class RevisionSources {
public:
    static RevisionSources& instance() { return Services::current().get<RevisionSources>(); }

    RevisionSource* source() const { return installed; }
    void install(RevisionSource* source) { installed = source; }

private:
    friend class ::Services;
    RevisionSources() = default;

    RevisionSource* installed = nullptr;
};
