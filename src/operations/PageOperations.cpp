/*
 * Adds and removes whole screens, keeping the document's page elements, the list of screen views
 * and the shown index in step. Each of the two operations undoes itself by building and running
 * the other, so a screen's position and its XML text are what they hand over. `run` checks its
 * input first and returns nullopt before adding or deleting anything. `fromPayload` and
 * `writeFields` are the two ends of the same payload and must agree on field names.
 */
#include "operations/PageOperations.h"

#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/CollabConstants.h"

#include "base/XmlIO.h"

namespace {

const QStringList kPageRoot{QStringLiteral("page")};

/// Runs a screen operation inside another one: unrecorded and unpublished.
void runInside(const std::shared_ptr<DocumentOperation>& operation)
{
    operation->doOperation();
}

// Finds a page by id because its index can shift between a delete and its undo; -1 when no page
// has that id.
int pageIndexById(const QString& id)
{
    const QList<XmlNode> pages = DataHelper::instance().getDocumentPages();
    for (int i = 0; i < pages.size(); ++i) {
        if (pages[i].attribute(u"id") == id)
            return i;
    }
    return -1;
}

} // namespace

AddPageOperation::AddPageOperation(
    XmlNode xmlPage, Callback callBackFunction, QJsonArray callBackArgs, int intPageNumber)
    : xmlPage(std::move(xmlPage))
    , callBackFunction(std::move(callBackFunction))
    , callBackArgs(std::move(callBackArgs))
    , intPageNumber(intPageNumber)
{
}

// Reads argument 0 as the index, 2 and 3 as the flags of `showScreen`; argument 1 is not used
// here. A missing flag counts as false, and without a numeric index nothing happens.
AddPageOperation::Callback AddPageOperation::showScreenCallback()
{
    return [](const QJsonArray& args) {
        OperationCanvas* host = OperationServices::instance().canvas;
        if (host && !args.isEmpty() && args[0].isDouble())
            host->showScreen(args[0].toInt(), args.size() > 2 && args[2].toBool(), args.size() > 3 && args[3].toBool());
    };
}

std::shared_ptr<DocumentOperation> AddPageOperation::fromPayload(PayloadReader& reader)
{
    const XmlNode page = reader.element(QStringLiteral("xmlPage"), kPageRoot);
    const int index = reader.integer(QStringLiteral("intAddIndex"), -1);
    const QJsonArray args
        = reader.has(QStringLiteral("callBackArgs")) ? reader.array(QStringLiteral("callBackArgs")) : QJsonArray();
    // Called only for its check, since the callback later takes this argument as a screen index.
    if (!args.isEmpty())
        reader.integerValue(args[0], QStringLiteral("callBackArgs"), 0);
    return std::make_shared<AddPageOperation>(page, showScreenCallback(), args, index);
}

QString AddPageOperation::name() const
{
    return CollabConstants::OPERATION_ADD_PAGE;
}

void AddPageOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("xmlPage"), Payload::xmlText(xmlPage)},
        {QStringLiteral("intAddIndex"), intPageNumber}, {QStringLiteral("callBackArgs"), callBackArgs}};
}

std::optional<DocumentOperation::Finish> AddPageOperation::run()
{
    OperationCanvas* host = canvas();
    if (!host || !xmlPage || xmlPage.name() != u"page")
        return std::nullopt;
    ScreenViewPtr view = host->createScreenView(xmlPage);
    if (!view)
        return std::nullopt;
    DataHelper& helper = DataHelper::instance();
    // The view is created before the page is added, so a failed creation leaves the document's
    // page list as it was.
    helper.addPage(std::move(view), intPageNumber);
    // Turns a requested -1 into the real position: appended to three screens, it becomes 3. `undo`
    // deletes at this index and `redo` adds there again.
    intPageNumber = helper.getPageNumber(xmlPage);
    host->screensChanged();
    if (callBackFunction)
        callBackFunction(callBackArgs);
    return Finish{};
}

void AddPageOperation::undo()
{
    isUndoable = false;
    auto inverse = std::make_shared<DeletePageOperation>(intPageNumber);
    inverse->isCollaboration = true;
    inverse->doOperation();
}

void AddPageOperation::redo()
{
    isUndoable = false;
    doOperation();
}

DeletePageOperation::DeletePageOperation(int intPageNumber)
    : intPageNumber(intPageNumber)
{
}

std::shared_ptr<DocumentOperation> DeletePageOperation::fromPayload(PayloadReader& reader)
{
    return std::make_shared<DeletePageOperation>(reader.integer(QStringLiteral("intPageNumber"), 0));
}

QString DeletePageOperation::name() const
{
    return CollabConstants::OPERATION_DELETE_PAGE;
}

void DeletePageOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber}};
}

std::optional<DocumentOperation::Finish> DeletePageOperation::run()
{
    DataHelper& helper = DataHelper::instance();
    WFControlModel& model = WFControlModel::instance();
    ScreenView* view = helper.getPageInstance(intPageNumber);
    const XmlNode page = helper.getPageByOrder(intPageNumber);
    if (!view || !page)
        return std::nullopt;
    // The text must be taken while the page is still in the document; `undo` parses it back.
    strDeletedPageXML = writeXmlString(page);
    // Releasing the shown screen forgets which one was shown.
    const bool wasShown = model.intCurrPageNum == intPageNumber;
    OperationCanvas* host = canvas();
    if (host)
        host->releaseScreen(view);
    const ScreenViewPtr removed = helper.deletePage(intPageNumber);

    strBlankPageId.clear();
    if (helper.intTotalPages() == 0 && host) {
        XmlNode blank = WFControlModel::makeFromTemplate(WFControlModel::strDefaultPage);
        strBlankPageId = DataHelper::newId();
        blank.setAttribute(QStringLiteral("id"), strBlankPageId);
        // The blank is added without a callback, so it is shown by the `showScreen` call below.
        runInside(std::make_shared<AddPageOperation>(blank));
    }

    // Deleting shown screen 3 shows 2, and deleting 0 or 1 shows 0. If screen 3 is shown and 1 is
    // deleted, the same screen stays and its index drops to 2.
    if (wasShown || model.intCurrPageNum == intPageNumber) {
        model.intCurrPageNum = -1;
        if (host)
            host->showScreen(intPageNumber - 1 > 0 ? intPageNumber - 1 : 0, false, true);
    } else if (model.intCurrPageNum > intPageNumber) {
        --model.intCurrPageNum;
    }
    if (host) {
        host->screensChanged();
        host->closeCommentsPanel();
    }
    return Finish{};
}

void DeletePageOperation::undo()
{
    isUndoable = false;
    const XmlParseResult parsed = parseXml(strDeletedPageXML);
    if (!parsed.ok())
        return;
    auto add = std::make_shared<AddPageOperation>(parsed.root, AddPageOperation::showScreenCallback(),
        QJsonArray{intPageNumber, QJsonValue(), true, true}, intPageNumber);
    add->isCollaboration = true;
    add->doOperation();
    // The restored screen goes in before the blank leaves; the other way round the document would
    // be empty for a moment and the inner delete would add another blank. With screen 0 restored,
    // the blank has moved from 0 to 1, hence the search by id.
    if (!strBlankPageId.isEmpty()) {
        if (const int blank = pageIndexById(strBlankPageId); blank >= 0)
            runInside(std::make_shared<DeletePageOperation>(blank));
    }
}

void DeletePageOperation::redo()
{
    isUndoable = false;
    doOperation();
}
