#pragma once

#include "base/Services.h"
#include "base/XmlIO.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/DocumentOperation.h"
#include "operations/OperationCanvas.h"
#include "operations/OperationPayload.h"
#include "operations/OperationRegistry.h"
#include "operations/UndoRedoManager.h"
#include "support/FakeScreen.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

/// The canvas as the operations see it: remembers what it was asked.
class FakeCanvas final : public OperationCanvas {
public:
    void showScreen(int index, bool, bool) override
    {
        shown = index;
        WFControlModel::instance().intCurrPageNum = index;
    }
    void select(const QStringList& ids) override { selection = ids; }
    void controlsChanged(int, const ControlChanges& changes) override { lastChanges = changes; }
    void screenChanged(int index) override { rebound.append(index); }
    ScreenViewPtr createScreenView(const XmlNode& page) override { return ScreenViewPtr(new FakeScreen(page)); }
    /// Like the editor, releasing the shown screen leaves none shown.
    void releaseScreen(ScreenView* view) override
    {
        WFControlModel& model = WFControlModel::instance();
        const int index = model.intCurrPageNum;
        if (index >= 0 && index < int(model.acPages.size()) && model.acPages[size_t(index)].get() == view)
            model.intCurrPageNum = -1;
    }
    void screensChanged() override { ++screenListRefreshes; }
    void operationComplete(bool) override { ++completions; }
    void notify(const QString& key) override { notices.append(key); }

    int shown = -1;
    QStringList selection;
    ControlChanges lastChanges;
    QList<int> rebound;
    int screenListRefreshes = 0;
    int completions = 0;
    QStringList notices;
};

class FakePublisher final : public OperationPublisher {
public:
    bool isLiveUpdate() const override { return live; }
    void sendOperation(const OperationPayload& payload) override { sent.append(payload); }

    bool live = true;
    QList<OperationPayload> sent;
};

#define EXPECT_SAME_XML(a, b)                                                                                          \
    EXPECT_TRUE((a).sameContentAs(b)) << qPrintable(writeXmlString(a)) << "\n" << qPrintable(writeXmlString(b))

inline XmlNode parseDocument(const QString& text)
{
    const XmlParseResult result = parseXml(text, {.keepWhitespace = false});
    EXPECT_TRUE(result.ok()) << qPrintable(result.errorString);
    return result.root;
}

/// Opens the document in a second, fresh application, replays the payloads there in turn, as a peer who follows
/// them does, and gives its content; `inspect` may look at the copy's model before it goes.
inline XmlNode replayOnCopy(const QString& document, const QList<OperationPayload>& payloads,
    const std::function<void(WFControlModel&)>& inspect = {})
{
    Services copy;
    WFControlModel& model = WFControlModel::instance();
    model.setDocument(parseDocument(document), parseDocument(QStringLiteral("<wfcomments/>")),
        parseDocument(QStringLiteral("<manifest/>")));
    for (const XmlNode& page : model.xmlPages.elements(u"page"))
        DataHelper::instance().addPage(ScreenViewPtr(new FakeScreen(page)));
    model.setIsDocumentRendered(true);
    for (const OperationPayload& payload : payloads) {
        QString error;
        EXPECT_TRUE(OperationRegistry::replay(payload, &error)) << qPrintable(error);
    }
    if (inspect)
        inspect(model);
    return model.xmlContent.deepCopy();
}

inline XmlNode replayOnCopy(
    const QString& document, const OperationPayload& payload, const std::function<void(WFControlModel&)>& inspect = {})
{
    return replayOnCopy(document, QList<OperationPayload>{payload}, inspect);
}

/// A fresh application with one rendered document, a fake canvas and a fake publisher.
class OperationTest : public ::testing::Test {
public:
    /// Also closes a document opened before, so a test can start again from the same text.
    void open(const QString& content, bool online = false, const QString& comments = QStringLiteral("<wfcomments/>"))
    {
        model.clear();
        manager.clearStack();
        publisher.sent.clear();
        model.setDocument(
            parseDocument(content), parseDocument(comments), parseDocument(QStringLiteral("<manifest/>")));
        model.isWebEnabled = online;
        for (const XmlNode& page : model.xmlPages.elements(u"page"))
            helper.addPage(ScreenViewPtr(new FakeScreen(page)));
        model.setIsDocumentRendered(true);
        model.hasDocChanges = false;
        OperationServices::instance().canvas = &canvas;
        OperationServices::instance().publisher = &publisher;
    }

    /// Opens the document and runs the operation recorded and published; it must change the document, and `check`
    /// looks at the result. Then undo must give back the document as it was (as `adjustUndone` leaves it), redo the
    /// result, and the one payload replayed on a fresh copy of the document the same result.
    void expectUndoRedoAndReplay(const QString& document,
        const std::function<std::shared_ptr<DocumentOperation>()>& make, const std::function<void()>& check,
        const std::function<void(XmlNode&)>& adjustUndone = {})
    {
        open(document);
        XmlNode before = snapshot();
        std::shared_ptr<DocumentOperation> operation = make();
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
        operation.reset();
        const XmlNode after = snapshot();
        EXPECT_FALSE(after.sameContentAs(before));
        if (check)
            check();
        ASSERT_EQ(publisher.sent.size(), 1);
        const OperationPayload published = publisher.sent.first();
        if (adjustUndone)
            adjustUndone(before);

        manager.undo();
        EXPECT_SAME_XML(content(), before);
        manager.redo();
        EXPECT_SAME_XML(content(), after);
        manager.undo();
        EXPECT_SAME_XML(content(), before);
        EXPECT_SAME_XML(replayOnCopy(document, published), after);
    }

    XmlNode content() const { return model.xmlContent; }
    XmlNode snapshot() const { return model.xmlContent.deepCopy(); }
    XmlNode control(const QString& id) const { return model.getControlXML(id); }
    QString attr(const QString& id, const QString& name) const
    {
        return control(id).firstElement(u"transform").attribute(name);
    }

    Services services;
    WFControlModel& model = WFControlModel::instance();
    DataHelper& helper = DataHelper::instance();
    UndoRedoManager& manager = UndoRedoManager::instance();
    FakeCanvas canvas;
    FakePublisher publisher;
};
