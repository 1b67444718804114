#pragma once

#include <QByteArray>
#include <QString>

/// The entry functions that take hostile bytes into the program, one per kind of outside input. Each builds a
/// fresh application state, runs the input through to its end (a model, drawn views, a replayed edit) and
/// leaves nothing behind. The libFuzzer targets and the regression runner call the same functions.
namespace FuzzEntries {

/// A package file (.wfp, a zip archive) opened as a document and given to the document model.
void package(const QByteArray& bytes);
/// A content.xml: parsed, made the open document, every screen built into views and drawn offscreen.
void content(const QByteArray& bytes);
/// A BMML file imported into controls of the document model.
void bmml(const QByteArray& bytes);
/// A control text in the wiki markup: parsed, formatted and laid out at a width.
void wikitext(const QByteArray& bytes);
/// A server reply: the first byte chooses which reader of the storage code gets the rest.
void replies(const QByteArray& bytes);
/// A messaging frame (CBOR) delivered to the collaboration service of a small open document.
void messages(const QByteArray& bytes);

/// The entry function of that target name, or null.
using Entry = void (*)(const QByteArray&);
Entry byName(const QString& name);

} // namespace FuzzEntries
