#pragma once

#include "base/XmlNode.h"

#include <QImage>
#include <QSize>

/// The pictures of the component library's rows: each kind drawn from its own library template by the
/// control framework, fitted into the row's picture band; a kind without a view falls back to the picture
/// that the defaults table names for it. Drawings are kept per kind and size.
namespace LibraryPictures {

/// The row's picture at most `band` pixels large; a null image when there is none.
QImage forRow(const XmlNode& row, const QSize& band);

} // namespace LibraryPictures
