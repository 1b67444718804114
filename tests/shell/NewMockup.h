#pragma once

#include "base/XmlIO.h"
#include "model/WFControlModel.h"
#include "shell/CreateLayout.h"
#include "shell/PlandraAndroid.h"

#include <QPoint>
#include <QString>
#include <QTest>

/// Starts the application and opens a new mockup in its editor, as "Create new mockup" does; false when either
/// does not come.
[[nodiscard]] inline bool startWithNewMockup(PlandraAndroid& app)
{
    app.start();
    if (!QTest::qWaitFor([] { return CreateLayout::instance().hasStarted(); }))
        return false;
    CreateLayout::instance().commands().menu_New({}, true);
    return QTest::qWaitFor([] { return WFControlModel::instance().isDocumentRendered(); });
}

/// A Button 80 x 30 at `at`, its id also its label.
inline XmlNode buttonControl(const QString& id, const QPoint& at)
{
    return parseXml(QStringLiteral("<control name=\"Button\" id=\"%1\"><data><label>%1</label></data>"
                                   "<transform x=\"%2\" y=\"%3\" width=\"80\" height=\"30\" "
                                   "isAutoSize=\"false\"/></control>")
                        .arg(id)
                        .arg(at.x())
                        .arg(at.y()))
        .root;
}
