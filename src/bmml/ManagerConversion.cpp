/*
 * Drives the conversion of whole BMML documents and screens, leaving each single control to a
 * converter from the registry. An import gathers the symbol references, reads the libraries they
 * name, and converts once the last read has been answered; with nothing to read it converts at
 * once. References, library locations and parsed libraries stay in members between those steps,
 * while a `ConversionRun` exists only during the conversion itself. An export first replaces
 * master-component instances by groups, inside the page it was given, and then converts the
 * top-level controls in order.
 */
#include "bmml/ManagerConversion.h"

#include "base/StringUtils.h"
#include "base/XmlIO.h"
#include "bmml/BmmlNames.h"
#include "bmml/ConstantConversion.h"
#include "bmml/ImportExportConfiguration.h"

#include <QLoggingCategory>
#include <QSet>

#include <vector>

namespace {

Q_LOGGING_CATEGORY(lcBmml, "plandra.bmml")

const QString kMasterComponent = QStringLiteral("Master Component");

// The library file of a reference: "lib.bmml#Button" gives "lib.bmml", and a reference without "#"
// comes back whole.
QString filePart(const QString& reference)
{
    return reference.section(u'#', 0, 0);
}

/// The symbol name of a reference: the text after the first "#", up to a second one.
QString symbolName(const QString& reference)
{
    return reference.section(u'#', 1, 1);
}

// Escaped and plain spellings of one name count as equal, since either the reference or the
// library may hold the escaped form.
bool sameName(const QString& a, const QString& b)
{
    return a == b || StringUtils::unescapeText(a) == StringUtils::unescapeText(b);
}

} // namespace

ManagerConversion::ManagerConversion(QObject* parent)
    : QObject(parent)
    , xmlControls(XmlNode::element(BmmlNames::CONTROLS))
{
}

ManagerConversion::~ManagerConversion() = default;

void ManagerConversion::parseToMockUP(const XmlNode& root)
{
    xmlImport = root;
    collectReferences(root.firstElement(BmmlNames::CONTROLS));
    if (arrReferences.isEmpty() || path.isEmpty() || !reader) {
        convertControls();
        return;
    }
    readLibraries();
}

void ManagerConversion::collectReferences(const XmlNode& controls)
{
    ConversionRun::forEachControl(controls, [this](const XmlNode& control) {
        if (control.attribute(BmmlNames::CONTROL_TYPE_ID) != BmmlNames::TYPE_SYMBOL)
            return;
        for (const XmlNode& src : control.firstElement(BmmlNames::CONTROL_PROPERTIES).elements(BmmlNames::SRC))
            arrReferences.append(ConstantConversion::getTextValue(src));
    });
}

void ManagerConversion::readLibraries()
{
    // Two symbols of one library, such as "lib.bmml#A" and "lib.bmml#B", share one location and so
    // cause a single read.
    QSet<QString> requested;
    for (const QString& reference : std::as_const(arrReferences)) {
        const QUrl location = ImportSource::besideFile(path, filePart(reference), true);
        const QString key = location.isValid() ? location.toString() : QString();
        // Recorded even when the location is empty: no library is stored under an empty key, so
        // `resolveSymbols` finds nothing for such a reference and skips it.
        referenceLocation.insert(reference, key);
        if (key.isEmpty() || requested.contains(key))
            continue;
        requested.insert(key);
        // Counted before the read starts, so that a reply arriving while `read` is still running
        // has something to subtract from.
        ++pendingReads;
        ImportSource::read(reader, {.location = location, .maxBytes = ImportSource::kMaxLibraryBytes}, timeoutMs, this,
            [this, key](const SourceReply& reply) { libraryRead(key, reply); });
    }
    // Until this is set `libraryRead` does not convert, even when the count drops to 0 between two
    // requests; otherwise a reader that answers at once would start the conversion after the first
    // library. If every answer is already in, the check below converts instead.
    started = true;
    if (pendingReads == 0)
        convertControls();
}

void ManagerConversion::libraryRead(const QString& location, const SourceReply& reply)
{
    // A library that does not parse, or holds no controls, counts as unread.
    const XmlParseResult parsed = reply.ok ? parseXml(reply.data, {.keepWhitespace = false}) : XmlParseResult{};
    if (parsed.ok() && !parsed.root.firstElement(BmmlNames::CONTROLS).isNull())
        libraries.insert(location, parsed.root);
    else
        qCDebug(lcBmml) << "Error loading URL." << location << reply.error << parsed.errorString;
    // A failed read is counted down too: its symbols stay unresolved, but the import still ends.
    if (--pendingReads == 0 && started)
        convertControls();
}

void ManagerConversion::resolveSymbols(ConversionRun& run) const
{
    for (const QString& reference : arrReferences) {
        const XmlNode library = libraries.value(referenceLocation.value(reference));
        if (library.isNull())
            continue;
        if (!reference.contains(u'#')) {
            run.arrSymbolXML.insert(reference, library);
            continue;
        }
        const QString name = symbolName(reference);
        // Only the direct children of the library's `controls` are searched, and the first one
        // with a matching name wins.
        for (const XmlNode& control : library.firstElement(BmmlNames::CONTROLS).elements()) {
            const XmlNode controlName
                = control.firstElement(BmmlNames::CONTROL_PROPERTIES).firstElement(BmmlNames::CONTROL_NAME);
            if (!controlName.isNull() && sameName(ConstantConversion::getTextValue(controlName), name)) {
                // A copy, so that the symbol is a tree of its own, apart from the library that
                // other references still search.
                run.arrSymbolXML.insert(reference, control.deepCopy());
                break;
            }
        }
    }
}

void ManagerConversion::convertControls()
{
    const ImportExportConfiguration config(ImportExportConfiguration::MOCKUP_FORMAT);
    ConversionRun run;
    run.config = &config;
    resolveSymbols(run);

    // The children of all lists under the root go into one list, so that the sort by z-order in
    // `importControls` covers them together.
    QList<XmlNode> controls;
    for (const XmlNode& list : xmlImport.elements())
        controls.append(list.elements());
    // The results are added to what `xmlControls` already holds, so a second import with the same
    // object would mix with the first.
    for (const XmlNode& control : run.importControls(controls, nullptr))
        xmlControls.appendChild(control);
    Q_EMIT parserCompleteEvent(xmlControls);
}

XmlNode ManagerConversion::convertToVezizuzae(const XmlNode& page)
{
    XmlNode mockup = XmlNode::element(BmmlNames::MOCKUP);
    mockup.setAttributes(
        {{QStringLiteral("version"), QStringLiteral("1.0")}, {QStringLiteral("skin"), QStringLiteral("sketch")},
            {QStringLiteral("measuredW"), QStringLiteral("345")}, {QStringLiteral("measuredH"), QStringLiteral("171")},
            {QStringLiteral("mockupW"), QStringLiteral("285")}, {QStringLiteral("mockupH"), QStringLiteral("151")}});
    XmlNode controls = XmlNode::element(BmmlNames::CONTROLS);
    mockup.appendChild(controls);

    const ImportExportConfiguration config(ImportExportConfiguration::VEZIZUZA_FORMAT);
    ConversionRun run;
    run.config = &config;
    const XmlNode screenControls = page.firstElement(BmmlNames::CONTROLS);
    QStringList expanding;
    // Has to come before the loop below, which would otherwise meet the instances instead of the
    // groups that replace them.
    expandMasters(screenControls, expanding, 0);

    int counter = 0;
    for (const XmlNode& control : screenControls.elements()) {
        std::unique_ptr<WFParserControl> converter = config.getImporter(control.attribute(u"name"));
        if (!converter) {
            qCDebug(lcBmml) << "Exception thrown no equivalent control..." << control.attribute(u"name");
            continue;
        }
        if (!run.admitControl())
            break;
        converter->setRun(&run);
        controls.appendChild(converter->convertToVezizuza(control, counter));
        // Only converted controls are counted, so a skipped one leaves no gap in the numbers.
        ++counter;
    }
    return mockup;
}

void ManagerConversion::expandMasters(const XmlNode& holder, QStringList& expanding, int depth) const
{
    if (holder.isNull() || depth > ConversionRun::kMaxDepth)
        return;
    for (XmlNode control : holder.elements()) {
        QString masterId;
        if (control.attribute(u"name") == kMasterComponent) {
            masterId = control.attribute(u"masterid");
            // A master that holds an instance of itself is not expanded inside itself.
            if (expanding.contains(masterId))
                continue;
            // An instance whose master is not found stays in the page as it is.
            const XmlNode group = groupFromMaster(control);
            if (group.isNull())
                continue;
            control.replaceWith(group);
            // Going on with the group lets the call below expand master instances among its
            // members.
            control = group;
            expanding.append(masterId);
        }
        expandMasters(control.firstElement(u"groupcontrols"), expanding, depth + 1);
        // The master is closed again after its members, so two instances side by side both expand;
        // only nesting inside itself is barred.
        if (!masterId.isEmpty())
            expanding.removeLast();
    }
}

XmlNode ManagerConversion::groupFromMaster(const XmlNode& instance) const
{
    const QString masterId = instance.attribute(u"masterid");
    for (const XmlNode& master : xmlMasterComponents.elements()) {
        if (master.attribute(u"id") != masterId)
            continue;
        // The master itself must stay unchanged, because further instances are built from it.
        XmlNode group = master.deepCopy();
        group.setAttribute(QStringLiteral("id"), instance.attribute(u"id"));
        group.setAttribute(QStringLiteral("name"), QStringLiteral("Group"));
        group.setAttribute(QStringLiteral("isGroup"), QStringLiteral("true"));
        group.removeAttribute(u"isMasterComponent");
        group.removeAttribute(u"masterid");
        group.removeAttribute(u"isMasterUpdated");
        XmlNode transform = group.firstElement(u"transform");
        const XmlNode placed = instance.firstElement(u"transform");
        if (!transform.isNull()) {
            // The instance decides the place; the other transform attributes remain those of the
            // master.
            transform.setAttribute(QStringLiteral("x"), placed.attribute(u"x"));
            transform.setAttribute(QStringLiteral("y"), placed.attribute(u"y"));
            for (const QString& name : {QStringLiteral("xgroup"), QStringLiteral("ygroup")}) {
                if (placed.hasAttribute(name))
                    transform.setAttribute(name, placed.attribute(name));
            }
        }
        XmlNode members = group.firstElement(u"masterControls");
        // Under this name `expandMasters` finds the members and descends into them.
        if (!members.isNull())
            members.setName(QStringLiteral("groupcontrols"));
        return group;
    }
    return {};
}
