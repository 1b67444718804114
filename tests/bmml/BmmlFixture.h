#pragma once

#include "base/Services.h"
#include "base/XmlIO.h"
#include "bmml/ImportSourceReader.h"
#include "bmml/ManagerConversion.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace BmmlFixture {

inline XmlNode parse(const QString& text)
{
    const XmlParseResult result = parseXml(text, {.keepWhitespace = false});
    EXPECT_TRUE(result.ok()) << result.errorString.toStdString();
    return result.root;
}

inline QString write(const XmlNode& node)
{
    return writeXmlString(node);
}

/// The text as the tree writes it, so that expected XML may be written in any equal form.
inline QString normal(const QString& xml)
{
    return write(parse(xml));
}

/// Runs the event loop until the condition holds or two seconds have passed.
inline bool waitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(2000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

/// Serves files of the test data and fixed bytes by location; a location it does not know fails, and a
/// stalled one never answers.
class FakeReader final : public ImportSourceReader {
public:
    QHash<QString, QByteArray> served;
    QStringList stalled;
    QStringList requested;

    void read(const SourceRequest& request, QObject* context, std::function<void(const SourceReply&)> done) override
    {
        const QString location = request.location.toString();
        requested.append(location);
        if (stalled.contains(location))
            return;
        SourceReply reply;
        if (served.contains(location)) {
            reply = {.ok = true, .data = served.value(location), .error = {}};
        } else if (request.location.isLocalFile()) {
            QFile file(request.location.toLocalFile());
            if (file.open(QIODevice::ReadOnly))
                reply = {.ok = true, .data = file.readAll(), .error = {}};
        }
        QTimer::singleShot(0, context, [done, reply] { done(reply); });
    }
};

/// The converted controls of a BMML text, read beside `path` through the reader.
inline XmlNode importBmml(const QString& bmml, ImportSourceReader* reader = nullptr, const QString& path = {})
{
    ManagerConversion manager;
    manager.path = path;
    manager.reader = reader;
    XmlNode controls;
    QObject::connect(
        &manager, &ManagerConversion::parserCompleteEvent, [&](const XmlNode& result) { controls = result; });
    manager.parseToMockUP(parse(bmml));
    EXPECT_TRUE(waitFor([&] { return !controls.isNull(); }));
    return controls;
}

/// The BMML `controls` of a screen whose `controls` hold the given elements.
inline XmlNode exportControls(const QString& controls, const QString& masters = QStringLiteral("<masterComponents/>"))
{
    ManagerConversion manager;
    manager.xmlMasterComponents = parse(masters);
    const XmlNode page = parse(QStringLiteral("<page id=\"p\" name=\"Mockup 1\"><controls>") + controls
        + QStringLiteral("</controls></page>"));
    return manager.convertToVezizuzae(page).firstElement(u"controls");
}

/// One BMML control of a type, without prefix, holding the given properties.
inline QString bmmlControl(const QString& type, const QString& properties,
    const QString& geometry = QStringLiteral("x=\"10\" y=\"20\" w=\"100\" h=\"30\""))
{
    return QStringLiteral("<control controlID=\"1\" zOrder=\"0\" controlTypeID=\"com.vezizuza.mockups::%1\" %2>"
                          "<controlProperties>%3</controlProperties></control>")
        .arg(type, geometry, properties);
}

inline QString bmmlDocument(const QString& controls)
{
    return QStringLiteral("<mockup version=\"1.0\" skin=\"sketch\"><controls>") + controls
        + QStringLiteral("</controls></mockup>");
}

} // namespace BmmlFixture
