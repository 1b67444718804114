/*
 * Imports a BMML tree into controls and, when that yields any, exports them again from a page
 * built around them, so that one input exercises both directions of the conversion.
 */
#include "FuzzEntries.h"

#include "base/Services.h"
#include "base/XmlIO.h"
#include "bmml/ManagerConversion.h"

void FuzzEntries::bmml(const QByteArray& bytes)
{
    Services services;
    const XmlParseResult parsed = parseXml(bytes, {.keepWhitespace = false});
    if (!parsed.ok())
        return;
    XmlNode controls;
    {
        ManagerConversion manager;
        QObject::connect(&manager, &ManagerConversion::parserCompleteEvent,
            [&controls](const XmlNode& result) { controls = result; });
        manager.parseToMockUP(parsed.root);
    }
    // Still null when no result was signalled before the importing manager went out of scope.
    if (!controls)
        return;
    // What was imported must also export again, as a screen of the document does.
    XmlNode page = parseXml(QByteArrayLiteral("<page id=\"p\" name=\"Mockup 1\"/>")).root;
    page.appendChild(controls);
    ManagerConversion manager;
    manager.xmlMasterComponents = parseXml(QByteArrayLiteral("<masterComponents/>")).root;
    writeXmlString(manager.convertToVezizuzae(page.deepCopy()));
}
