#pragma once

#include <QStringList>

class AppSkinList;
class QStandardItemModel;
class QWidget;

/// The list of the dark dialogs (icon categories, stored versions): rows of 45 units, 1 unit apart and 1 unit
/// inside the top and bottom, white text on a dark row, the selected row blue. No border, no side margins.
namespace DialogList {

inline constexpr int kRowUnits = 45;

/// A list over its own model of plain text rows.
AppSkinList* create(QWidget* parent);
QStandardItemModel* model(AppSkinList* list);
void setRows(AppSkinList* list, const QStringList& texts);
/// Selects the row (or none for -1) without announcing it.
void select(AppSkinList* list, int row);
int selectedRow(const AppSkinList* list);

} // namespace DialogList
