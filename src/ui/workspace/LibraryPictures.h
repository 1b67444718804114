#pragma once

#include "base/XmlNode.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <utility>

/// The pictures of the component library's rows: each kind drawn from its own library template by the
/// control framework, fitted into the row's picture band; a kind without a view falls back to the picture
/// that the defaults table names for it. Drawings are kept per kind and size.
namespace LibraryPictures {

/// The row's picture at most `band` pixels large; a null image when there is none.
QImage forRow(const XmlNode& row, const QSize& band);

/// The palette picture of each kind ("wf_accordion", "wf_login"...), keyed by picture name: the kind whose
/// library template draws it.
const QList<std::pair<QString, QString>>& paletteKinds();

/// Adds to the picture registry every palette picture it does not hold yet, each drawn from its kind's
/// library template. Call once the control catalogue and the library templates are installed.
void registerPalettePictures();

} // namespace LibraryPictures
