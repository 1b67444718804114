#pragma once

#include "base/Services.h"
#include "base/XmlIO.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "support/FakeScreen.h"

#include <gtest/gtest.h>

inline XmlNode parse(const QString& text)
{
    const XmlParseResult result = parseXml(text, {.keepWhitespace = false});
    EXPECT_TRUE(result.ok()) << qPrintable(result.errorString);
    return result.root;
}

inline QString write(const XmlNode& node)
{
    return writeXmlString(node);
}

/// A fresh application with one open document.
class DocumentTest : public ::testing::Test {
protected:
    /// Opens the document, builds a view for every stored screen as rendering does, and marks it rendered.
    void open(const QString& content, const QString& comments = QStringLiteral("<wfcomments/>"),
        const QString& manifest = QStringLiteral("<manifest/>"), bool online = true)
    {
        model.setDocument(parse(content), parse(comments), parse(manifest));
        model.isWebEnabled = online;
        for (const XmlNode& page : model.xmlPages.elements(u"page"))
            helper.addPage(ScreenViewPtr(new FakeScreen(page)));
        model.setIsDocumentRendered(true);
    }

    XmlNode page(int index) const { return helper.getPageByOrder(index); }
    QString action(const XmlNode& node) const { return node.attribute(u"action"); }

    /// The ids of the screens in document order.
    QStringList pageIds(const QString& selector = WFConstants::STR_PAGE_NORMAL) const
    {
        QStringList ids;
        for (const XmlNode& page : helper.getDocumentPages(selector))
            ids.append(page.attribute(u"id"));
        return ids;
    }

    Services services;
    WFControlModel& model = WFControlModel::instance();
    DataHelper& helper = DataHelper::instance();
};
