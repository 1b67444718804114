/*
 * Gathers the converter rows of the families into one list and indexes it twice, by BMML type for
 * import and by control name for export. A configuration picks one index, and a lookup runs the
 * factory found there.
 */
#include "bmml/ImportExportConfiguration.h"

#include "bmml/BmmlNames.h"

const std::vector<ConverterRow>& ImportExportConfiguration::rows()
{
    static const std::vector<ConverterRow> all = [] {
        std::vector<ConverterRow> rows;
        for (auto family : {&structureConverterRows, &kindConverterRows}) {
            std::vector<ConverterRow> part = family();
            rows.insert(rows.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
        }
        return rows;
    }();
    return all;
}

namespace {

// The tables store pointers into the list from rows(), which must therefore stay static and
// unchanged. If two rows share a key, the later one wins.
QHash<QString, const ConverterFactory*> buildTable(bool import)
{
    QHash<QString, const ConverterFactory*> table;
    for (const ConverterRow& row : ImportExportConfiguration::rows()) {
        if (import) {
            if (!row.importType.isEmpty())
                table.insert(BmmlNames::typeId(row.importType), &row.make);
            continue;
        }
        for (const QString& name : row.exportNames)
            table.insert(name, &row.make);
    }
    return table;
}

} // namespace

ImportExportConfiguration::ImportExportConfiguration(const QString& format)
{
    // Both tables are built once, at the first construction, and shared by later ones.
    static const QHash<QString, const ConverterFactory*> importTable = buildTable(true);
    static const QHash<QString, const ConverterFactory*> exportTable = buildTable(false);
    table = format == MOCKUP_FORMAT ? importTable : exportTable;
}

std::unique_ptr<WFParserControl> ImportExportConfiguration::getImporter(const QString& key) const
{
    const ConverterFactory* make = table.value(key);
    return make ? (*make)() : nullptr;
}
