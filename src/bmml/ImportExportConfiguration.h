#pragma once

#include "bmml/WFParserControl.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <vector>

using ConverterFactory = std::function<std::unique_ptr<WFParserControl>()>;

/// One converter kind of the registry. `importType` is the BMML type it imports, without the
/// "com.vezizuza.mockups::" prefix ("__group__" stands whole; empty for an export-only converter);
/// `exportNames` are the control names of the document model it exports, the first being the one it creates.
struct ConverterRow {
    QString importType;
    QStringList exportNames;
    ConverterFactory make;
};

/// The converter rows of each family. Each family's file defines its own function; a new family declares
/// it here and adds it to the list in `ImportExportConfiguration::rows`.
std::vector<ConverterRow> structureConverterRows();
/// Charts, sliders, rules, windows, annotations, text, fields, buttons, lists, menus, trees, tables, tabs and
/// pickers.
std::vector<ConverterRow> kindConverterRows();

/// The registry of one direction: which converter kind serves a key. Keys match exactly, case included.
class ImportExportConfiguration {
public:
    /// The import table, keyed by the BMML `controlTypeID`.
    static inline const QString MOCKUP_FORMAT = QStringLiteral("mockupFormat");
    /// The export table, keyed by the document model's control `name`.
    static inline const QString VEZIZUZA_FORMAT = QStringLiteral("vezizuzaFormat");

    /// `MOCKUP_FORMAT` gives the import table; any other value the export table.
    explicit ImportExportConfiguration(const QString& format);

    /// A new converter of the kind registered for the key, or null.
    std::unique_ptr<WFParserControl> getImporter(const QString& key) const;

    QStringList keys() const { return table.keys(); }

    /// Every converter row of every family.
    static const std::vector<ConverterRow>& rows();

private:
    QHash<QString, const ConverterFactory*> table;
};
