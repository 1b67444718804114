#pragma once

#include "DocumentStore.h"
#include "ZipArchive.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// Applies an online change set to a document's XML files, whole or not at all, with pugixml's XPath.
///
/// Each `resource` names a file; its `action` elements run in order against a working copy. Deleting a node that is
/// not there succeeds. A comments file names a new node by its own path, so "insertaschild" there adds under the
/// parent of that path. Inserting an element whose id the parent already holds replaces that element, since
/// collaborators each send a replayed screen as an insert. Any other missing target refuses the whole set.
namespace ChangeSet {

struct Outcome {
    bool applied = false;
    QString error;
    /// The new text of every file the set touched.
    QList<ZipArchive::Entry> files;
    /// The replaced screens and masters whose replace asked for a revision, as they stood before.
    QList<DocumentStore::Revision> revisions;
};

using FileSource = std::function<std::optional<QByteArray>(const QString& path)>;

Outcome apply(const QByteArray& setXml, const FileSource& current, const QStringList& allowedFiles);

/// The path without its last step, minding brackets and quoted literals; empty for a one-step path.
QString parentPath(const QString& path);

} // namespace ChangeSet
