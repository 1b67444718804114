/*
 * Loads the embedded tables from Qt resources, parses eight of them while the model is constructed
 * and keeps themes and actions as raw bytes. A parsed table passes through `tableData` and then
 * `getXML`; alert texts are later looked up in one of the parsed trees.
 */
#include "model/WFModel.h"

#include "base/XmlIO.h"
#include "model/WFControlModel.h"

#include <QFile>
#include <QtDebug>

// Outside any namespace, as resource registration requires.
static void loadTableResources()
{
    // The tables live in a static library, whose resource registration the linker would drop unasked.
    static const bool loaded = [] {
        Q_INIT_RESOURCE(tables);
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace {

XmlNode parseTable(const QString& fileName)
{
    loadTableResources();
    return WFModel::getXML(WFModel::tableData(fileName));
}

QString alertText(const XmlNode& table, const QString& key, QStringView attribute)
{
    if (key.isEmpty() || table.isNull())
        return key;
    // The key is itself the element name, so "savesuccess" selects the `savesuccess` element. A
    // missing row and an empty attribute both arrive here as an empty value.
    const QString value = table.firstElement(key).attribute(attribute);
    return value.isEmpty() ? key : value;
}

} // namespace

// `getXML` and `tableData` are static, so they can run before the members exist. The members are
// const: a table that failed to parse stays null for the model's lifetime.
WFModel::WFModel()
    : xmlComponents(parseTable(QStringLiteral("components.xml")))
    , xmlDefaultProperties(parseTable(QStringLiteral("defaultproperties.xml")))
    , xmlIcons(parseTable(QStringLiteral("icons.xml")))
    , xmlGestures(parseTable(QStringLiteral("gestures.xml")))
    , xmlComponentGestures(parseTable(QStringLiteral("componentgestures.xml")))
    , xmlGesturesHelp(parseTable(QStringLiteral("gestureshelp.xml")))
    , xmlUserAlerts(parseTable(QStringLiteral("useralerts.xml")))
    , xmlHelp(parseTable(QStringLiteral("help.xml")))
    , clsThemesXml(tableData(QStringLiteral("themes.xml")))
    , clsActionsXml(tableData(QStringLiteral("actions.xml")))
{
}

XmlNode WFModel::getXML(const QByteArray& data)
{
    XmlParseOptions options;
    options.keepWhitespace = false;
    XmlParseResult result = parseXml(data, options);
    // A failed parse is only logged; callers have to cope with a null root.
    if (!result.ok())
        qWarning("embedded table does not parse: %s (line %lld)", qPrintable(result.errorString), result.line);
    return result.root;
}

QByteArray WFModel::tableData(const QString& fileName)
{
    // The `:/tables/` path resolves only after registration, so this precedes the open.
    loadTableResources();
    QFile file(QStringLiteral(":/tables/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString WFModel::alertTitle(const QString& key) const
{
    return alertText(xmlUserAlerts, key, u"title");
}

QString WFModel::alertMessage(const QString& key) const
{
    return alertText(xmlUserAlerts, key, u"message");
}

void WFModel::clear()
{
    showGesturesHelp = true;
    WFControlModel::instance().clear();
}
