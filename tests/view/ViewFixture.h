#pragma once

#include "base/Services.h"
#include "base/XmlIO.h"
#include "controls/ControlFixture.h"
#include "controls/core/ControlFactory.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "skinning/Fonts.h"
#include "toolkit/UIScene.h"
#include "view/IWFControlHost.h"
#include "view/Page.h"
#include "view/PageHost.h"

#include <QCoreApplication>
#include <QEvent>

#include <span>

#include <gtest/gtest.h>

inline XmlNode parseNode(const QString& text)
{
    const XmlParseResult result = parseXml(text, {.keepWhitespace = false});
    EXPECT_TRUE(result.ok()) << qPrintable(result.errorString);
    return result.root;
}

/// Records what the views ask of the editor and the shell.
class RecordingHost : public PageHost {
public:
    bool editable = true;
    QStringList calls;
    QList<XmlNode> threads;

    bool isEditPermission() const override { return editable; }
    void updateScope(const XmlNode& group, bool adding) override
    {
        calls << (u"scope "_qs + (group ? group.attribute(u"id") : u"-"_qs) + (adding ? u" +"_qs : u" -"_qs));
    }
    void clearSelection() override { }
    void textChanged(
        int, const QStringList& ids, const QString& text, const QString& property, const QString&, int) override
    {
        calls << (u"text "_qs + ids.join(u',') + u' ' + property + u' ' + text);
    }
    void showIconPopup(UIComponent*) override { calls << u"icon"_qs; }
    void showImagePopup(const QString& id) override { calls << (u"image "_qs + id); }
    void showPreview(int index) override { calls << (u"preview "_qs + QString::number(index)); }
    void showPageAsPopup(int index) override { calls << (u"popup "_qs + QString::number(index)); }
    void addNewTip(const QString& key) override { calls << (u"tip "_qs + key); }
    void showAlert(const QString& text, const QString& title) override
    {
        calls << (u"alert "_qs + title + u'/' + text);
    }
    void openUrl(const QString& address) override { calls << (u"url "_qs + address); }
    QList<XmlNode> commentThreads() const override { return threads; }
    void selectCommentThread(const QString& refId) override { calls << (u"thread "_qs + refId); }
};

/// Fresh services with the shipped tables and kinds, a document, a recording host and a scene for screen views.
class ViewFixture : public ::testing::Test {
protected:
    ViewFixture()
    {
        installShippedKinds();
        PageHosting::instance().install(&host);
    }

    ~ViewFixture() override
    {
        for (ScreenViewPtr& view : WFControlModel::instance().acPages)
            pages.append(dynamic_cast<Page*>(view.release()));
        WFControlModel::instance().acPages.clear();
        for (Page* page : pages)
            delete page;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Registers a kind that only the test knows: its view classes, and its default properties under the control
    /// name, for the view class named by `source`.
    static void registerTestKind(std::span<const ControlKind> kinds, const QString& name, const QString& source)
    {
        ControlFactory::instance().registerKinds(kinds);
        XmlNode(WFModel::instance().xmlDefaultProperties)
            .appendChild(parseNode(u"<prop name=\""_qs + name + u"\" source=\""_qs + source
                + u"\" minwidth=\"10\" minheight=\"10\" maxwidth=\"-1\" maxheight=\"-1\"/>"_qs));
    }

    /// Opens a document of that content and shows its screen at the index in a new screen view.
    Page* open(const QString& content, int index = 0)
    {
        document = parseNode(content);
        WFControlModel::instance().setDocument(document, {}, {});
        WFControlModel::instance().setIsDocumentRendered(true);
        return show(index);
    }

    /// Lends the screen view to the document, as the screen list holds it.
    void registerPage(Page* page)
    {
        pages.removeAll(page);
        WFControlModel::instance().acPages.push_back(ScreenViewPtr(page));
    }

    Page* show(int index)
    {
        auto* page = new Page;
        page->setSize(800, 600);
        scene.addItem(page);
        pages.append(page);
        page->setDataProvider(document.firstElement(u"pages").elements().at(index));
        page->validateNow();
        return page;
    }

    static QStringList idsOf(const QList<UIComponent*>& views)
    {
        QStringList ids;
        for (UIComponent* view : views)
            ids << view->id();
        return ids;
    }

    static QStringList elementIds(const XmlNode& list)
    {
        QStringList ids;
        for (const XmlNode& child : list.elements())
            ids << child.attribute(u"id");
        return ids;
    }

    static QString transform(const XmlNode& element, QStringView name)
    {
        return element.firstElement(u"transform").attribute(name);
    }

    Services services;
    RecordingHost host;
    UIScene scene;
    XmlNode document;
    QList<Page*> pages;
};

/// A screen of plain buttons b0, b1, ... at 10 units apart, each 40 x 20, and the content around it.
inline QString buttonsScreen(int count, const QString& extra = {})
{
    QString controls;
    for (int i = 0; i < count; ++i) {
        controls += QStringLiteral("<control name=\"Button\" id=\"b%1\"><data><label>B%1</label></data>"
                                   "<transform x=\"%2\" y=\"%2\" width=\"40\" height=\"20\"/></control>")
                        .arg(i)
                        .arg(i * 10);
    }
    return u"<wfcontent><pages><page id=\"P1\" name=\"One\"><style bgFillStyle=\"Solid\" backgroundColor=\"0xFFFFFF\" "
           "backgroundAlpha=\"1\"/><controls>"_qs
        + controls + extra + u"</controls></page></pages></wfcontent>"_qs;
}
