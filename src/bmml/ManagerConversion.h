#pragma once

#include "base/XmlNode.h"
#include "bmml/ImportSourceReader.h"
#include "bmml/WFParserControl.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

/// Converts one BMML document into controls of the document model (import), or one screen into a BMML
/// document (export), control by control through the converters of the registry. One object serves one
/// import or one exported screen.
class ManagerConversion final : public QObject {
    Q_OBJECT

public:
    explicit ManagerConversion(QObject* parent = nullptr);
    ~ManagerConversion() override;

    /// The location of the imported file (a "file:" URL); symbol libraries are read beside it. Empty: none.
    QString path;
    /// The document's `masterComponents`, for the export of master-component instances.
    XmlNode xmlMasterComponents;
    /// Reads the symbol libraries; borrowed. Without one no library is read.
    ImportSourceReader* reader = nullptr;
    /// How long one library read may take.
    int timeoutMs = ImportSource::kDefaultTimeoutMs;

    /// Starts the import of a parsed BMML document (its root element). `parserCompleteEvent` follows, before
    /// this returns when no library has to be read.
    void parseToMockUP(const XmlNode& root);

    /// The BMML `mockup` of a screen (its `page` element, of which only `controls` is read). Converters may
    /// write into the controls, so pass a copy.
    XmlNode convertToVezizuzae(const XmlNode& page);

Q_SIGNALS:
    /// The import has ended; `controls` holds the converted controls in z-order.
    void parserCompleteEvent(const XmlNode& controls);

private:
    /// The `src` of every symbol instance, in groups too.
    void collectReferences(const XmlNode& controls);
    void readLibraries();
    void libraryRead(const QString& location, const SourceReply& reply);
    void resolveSymbols(ConversionRun& run) const;
    void convertControls();
    void expandMasters(const XmlNode& holder, QStringList& expanding, int depth) const;
    XmlNode groupFromMaster(const XmlNode& instance) const;

    XmlNode xmlImport;
    XmlNode xmlControls;
    QStringList arrReferences;
    /// Library location of each reference; empty when it names none.
    QHash<QString, QString> referenceLocation;
    QHash<QString, XmlNode> libraries;
    int pendingReads = 0;
    bool started = false;
};
