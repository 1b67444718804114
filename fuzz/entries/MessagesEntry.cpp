#include "FuzzEntries.h"

#include "base/ManageModel.h"
#include "base/Services.h"
#include "base/XmlIO.h"
#include "collab/DocCollabrations.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/OperationCanvas.h"
#include "platform/messaging/MessagingFrames.h"

#include <QCoreApplication>

namespace {

const char kDocument[] = R"(<wfcontent><pages><page id="A" name="One"><controls>)"
                         R"(<control name="Label" id="c1"><transform x="5" y="5" width="30" height="20"/></control>)"
                         R"(<control name="Button" id="c2"><transform x="50" y="5" width="60" height="20"/></control>)"
                         R"(</controls></page><page id="B" name="Two"><controls/></page></pages>)"
                         R"(<masterComponents/></wfcontent>)";

/// A screen view that only keeps its `page` element.
class DataScreen final : public ScreenView {
public:
    explicit DataScreen(XmlNode page)
        : page(std::move(page))
    {
    }
    XmlNode dataProvider() const override { return page; }
    void showHideMarkupComponents(bool, bool) override { }
    QRectF getContentRect() const override { return {}; }
    void render(QPainter&) override { }
    void removeAllItems() override { }

private:
    XmlNode page;
};

/// The editor as replayed operations see it, without drawing anything.
class DataCanvas final : public OperationCanvas {
public:
    void showScreen(int index, bool, bool) override { WFControlModel::instance().intCurrPageNum = index; }
    void select(const QStringList&) override { }
    void controlsChanged(int, const ControlChanges&) override { }
    void screenChanged(int) override { }
    ScreenViewPtr createScreenView(const XmlNode& page) override { return ScreenViewPtr(new DataScreen(page)); }
    void releaseScreen(ScreenView* view) override
    {
        WFControlModel& model = WFControlModel::instance();
        const int index = model.intCurrPageNum;
        if (index >= 0 && index < int(model.acPages.size()) && model.acPages[size_t(index)].get() == view)
            model.intCurrPageNum = -1;
    }
    void screensChanged() override { }
    void operationComplete(bool) override { }
    void notify(const QString&) override { }
};

} // namespace

void FuzzEntries::messages(const QByteArray& bytes)
{
    const std::optional<QCborMap> frame = MessagingFrames::decode(bytes);
    if (!frame)
        return;
    MessagingFrames::op(*frame);
    const std::optional<MessagingMessage> message = MessagingFrames::messageOf(*frame);
    if (!message)
        return;

    Services services;
    DataCanvas canvas;
    WFControlModel& model = WFControlModel::instance();
    model.setDocument(parseXml(QByteArray(kDocument), {.keepWhitespace = false}).root,
        parseXml(QByteArrayLiteral("<wfcomments/>")).root, parseXml(QByteArrayLiteral("<manifest/>")).root);
    model.isWebEnabled = true;
    for (const XmlNode& page : model.xmlPages.elements(u"page"))
        DataHelper::instance().addPage(ScreenViewPtr(new DataScreen(page)));
    model.setIsDocumentRendered(true);
    ManageModel& session = ManageModel::instance();
    session.strUserName = QStringLiteral("me@example.org");
    session.strDocId = QStringLiteral("D1");
    // An unreachable channel: the service is connected for D1, and what it publishes goes nowhere.
    session.arrChannels = {{QStringLiteral("stream"), QStringLiteral("ws://127.0.0.1:9/messaging/stream")}};
    DocCollabrations& collab = DocCollabrations::instance();
    collab.startBlazeDS();
    OperationServices::instance().canvas = &canvas;
    OperationServices::instance().publisher = &collab;
    collab.handleMessage(*message);
    collab.stopBlazeDS();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OperationServices::instance().canvas = nullptr;
    OperationServices::instance().publisher = nullptr;
}
