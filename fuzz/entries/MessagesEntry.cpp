/*
 * Replays one collaboration message, decoded from the input bytes, against a small document held
 * in memory. The bytes must first decode to a CBOR map and then to a message, and input that fails
 * either step returns before any state is built. Otherwise a new set of services is filled with
 * the document, one view for each page, the session identity and a started collaboration service.
 * A canvas that draws nothing stands in for the editor while the message is handled. Teardown then
 * stops the service, runs postponed deletions and clears the shared pointers to the canvas and the
 * publisher.
 */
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

/// Plain controls, a group, a container with inner components, a table, a list and a master instance on the
/// first screen, a second screen: something for every replayed operation to work on.
const char kDocument[] = R"(<wfcontent><pages><page id="A" name="One"><style/><controls>
<control name="Label" id="c1"><transform x="5" y="5" width="30" height="20"/><data><label>One</label></data><style/></control>
<control name="Button" id="c2"><transform x="50" y="5" width="60" height="20"/><data><label>Two</label></data><style/></control>
<control name="Image" id="img"><transform x="40" y="60" width="200" height="100"/><advancedproperties path="Pictures/a.png" clip="1,2,30,40"/></control>
<control name="Group" id="g1" isGroup="true"><transform x="200" y="200" width="100" height="70"/><groupcontrols>
 <control name="Label" id="m1"><transform x="200" y="200" width="50" height="20" xgroup="0" ygroup="0"/><data><label>m1</label></data><style/></control>
 <control name="Label" id="m2"><transform x="260" y="230" width="40" height="40" xgroup="60" ygroup="30"/><data><label>m2</label></data><style/></control>
</groupcontrols></control>
<control name="Panel" id="box" isContainer="true"><transform x="400" y="300" width="300" height="200"/><components>
 <control name="Button" id="i1" isInnerComponent="true" parentID="box"><transform x="5" y="5" width="50" height="20"/><data><label>i1</label></data><style/></control>
</components></control>
<control name="Table" id="t1" isRowColumn="true"><transform x="10" y="400" width="200" height="90"/><data><columnorder><column name="col1"/><column name="col2"/></columnorder><dataprovider><header col1="Name" col2="Age"/><row col1="Ann" col2="30"/></dataprovider></data><style/></control>
<control name="List" id="l1"><transform x="10" y="100" width="80" height="90"/><data><label>A</label><label>B</label></data><advancedproperties selectedIndex="0"/><style/></control>
<control name="Master Component" id="mi" isMasterComponent="true" masterid="M"><data><label/></data><style/><transform x="600" y="10" width="100" height="30"/><masterControls>
 <control name="Button" id="mib" masterchildid="k1"><transform x="600" y="10" width="100" height="30" xgroup="0" ygroup="0"/><data><label>mib</label></data><style/></control>
</masterControls></control>
</controls></page><page id="B" name="Two"><style/><controls/></page></pages><masterComponents>
<control name="Master Component" id="M" isMasterComponent="true"><data><label/></data><style/><transform x="0" y="0" width="100" height="30"/><masterControls>
 <control name="Button" masterchildid="k1"><transform x="0" y="0" width="100" height="30" xgroup="0" ygroup="0"/><data><label>mib</label></data><style/></control>
</masterControls></control>
</masterComponents></wfcontent>)";

/// A screen view that only keeps its `page` element.
class DataScreen final : public ScreenView {
public:
    explicit DataScreen(XmlNode page)
        : page(std::move(page))
    {
    }
    // The only override with content to give. The rest are empty or return an empty rectangle,
    // because nothing is laid out here.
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
    // Stores the index without checking it and ignores both flags, so the current page number may
    // be out of range afterwards. Code that indexes the pages with it has to test it first, as
    // releaseScreen does.
    void showScreen(int index, bool, bool) override { WFControlModel::instance().intCurrPageNum = index; }
    void select(const QStringList&) override { }
    void controlsChanged(int, const ControlChanges&) override { }
    void screenChanged(int) override { }
    ScreenViewPtr createScreenView(const XmlNode& page) override { return ScreenViewPtr(new DataScreen(page)); }
    void releaseScreen(ScreenView* view) override
    {
        // Releasing the view of the current page leaves no page current, marked by -1; releasing
        // another view changes nothing. With two views and index 1, releasing the second sets -1,
        // while releasing the first keeps 1.
        WFControlModel& model = WFControlModel::instance();
        const int index = model.intCurrPageNum;
        // The range tests must come before the element access: after an earlier release the index
        // is -1, which as a size_t would read far outside the vector.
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
    // The result is dropped. The call comes before the message test, so it also runs for maps that
    // hold no message.
    MessagingFrames::op(*frame);
    const std::optional<MessagingMessage> message = MessagingFrames::messageOf(*frame);
    if (!message)
        return;

    // ManageModel::instance() looks the model up in the current Services, so this object must
    // exist before the session is taken below. Locals are destroyed in reverse order, so it also
    // outlives the canvas.
    Services services;
    DataCanvas canvas;
    WFControlModel& model = WFControlModel::instance();
    // Dropping whitespace keeps the line breaks and indentation of the literal from becoming text
    // nodes between the controls. The comments and the manifest are bare root elements.
    model.setDocument(parseXml(QByteArray(kDocument), {.keepWhitespace = false}).root,
        parseXml(QByteArrayLiteral("<wfcomments/>")).root, parseXml(QByteArrayLiteral("<manifest/>")).root);
    model.isWebEnabled = true;
    // Runs after setDocument because it walks the model's own pages. The document above has two, A
    // and B, so two views are added, in that order.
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
    // Both are plain pointers to objects owned elsewhere, and they are set before the message is
    // handled so that replayed operations find them.
    OperationServices::instance().canvas = &canvas;
    OperationServices::instance().publisher = &collab;
    collab.handleMessage(*message);
    collab.stopBlazeDS();
    // No event loop runs in this function, so objects given to deleteLater would otherwise stay
    // behind. The null receiver means every object, and the canvas and services still exist while
    // the deletions run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The canvas is a local that ends with this function, so the shared pointer must not outlive
    // it.
    OperationServices::instance().canvas = nullptr;
    OperationServices::instance().publisher = nullptr;
}
