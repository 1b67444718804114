/*
 * Changes screens that already exist: their order, name, notes, background, or whole content from
 * an earlier revision. Each `run` looks up the view and the page element by index, returns nullopt
 * if what it needs is not there, and saves the old state before it overwrites it. The order of
 * steps matters where views and page elements are changed separately, as both lists must end with
 * the same screen at the same index. The canvas is told once the model is up to date.
 */
#include "operations/ScreenOperations.h"

#include "base/XmlIO.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/CollabConstants.h"
#include "operations/ControlTree.h"

namespace {

const QString kUpdate = WFConstants::ACTION_TYPE_UPDATE;
// The only attributes a note change may write. `strNotesProp` is used directly as an attribute
// name, so both `fromPayload` and `run` check it against this list.
const QStringList kNotesProps{QStringLiteral("status"), QStringLiteral("purpose"), QStringLiteral("description")};
// A background copy touches these attributes and no others, so the rest of a screen's style,
// `applyBGToAll` included, stays its own.
const QString kBackground[] = {QStringLiteral("bgFillStyle"), QStringLiteral("backgroundColor"),
    QStringLiteral("backgroundAlpha"), QStringLiteral("imagePath")};

// Looks the view up at the moment of the call, so the index has to fit the screen order of that
// moment.
DocumentOperation::Recording screenRecording(int index)
{
    return {.screen = DataHelper::instance().getPageInstance(index), .action = kUpdate, .markChanged = true};
}

} // namespace

DocumentOperation::Recording OneScreenOperation::recording() const
{
    return screenRecording(intPageNumber);
}

ReorderPageOperation::ReorderPageOperation(int intExistingIndex, int intChangedIndex)
    : intExistingIndex(intExistingIndex)
    , intChangedIndex(intChangedIndex)
{
}

std::shared_ptr<DocumentOperation> ReorderPageOperation::fromPayload(PayloadReader& reader)
{
    const int from = reader.integer(QStringLiteral("intExistingIndex"), 0);
    const int to = reader.integer(QStringLiteral("intChangedIndex"), 0);
    return std::make_shared<ReorderPageOperation>(from, to);
}

QString ReorderPageOperation::name() const
{
    return CollabConstants::OPERATION_REORDER_PAGE;
}

DocumentOperation::Recording ReorderPageOperation::recording() const
{
    // The moved screen stands at the new index once `run` is done; the old index then belongs to
    // another screen.
    return screenRecording(intChangedIndex);
}

void ReorderPageOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {
        {QStringLiteral("intExistingIndex"), intExistingIndex}, {QStringLiteral("intChangedIndex"), intChangedIndex}};
}

std::optional<DocumentOperation::Finish> ReorderPageOperation::run()
{
    DataHelper& helper = DataHelper::instance();
    WFControlModel& model = WFControlModel::instance();
    // The new index must fit both the view list and the page count, as both are changed below.
    // Moving a screen onto its own place counts as nothing done.
    const int count = int(model.acPages.size());
    if (!helper.getPageInstance(intExistingIndex) || intChangedIndex < 0 || intChangedIndex >= count
        || intChangedIndex >= helper.intTotalPages() || intExistingIndex == intChangedIndex)
        return std::nullopt;
    // The new index is the final position, counted after the screen has been taken out. With A B C
    // D, moving 1 to 3 leaves A C D and then gives A C D B; moving 3 to 1 gives A D B C.
    ScreenViewPtr view = std::move(model.acPages[size_t(intExistingIndex)]);
    model.acPages.erase(model.acPages.begin() + intExistingIndex);
    model.acPages.insert(model.acPages.begin() + intChangedIndex, std::move(view));
    // Page elements are placed relative to the one at the new index, so the side depends on the
    // direction. In A B C D, 1 to 3 puts B after D, and 3 to 1 puts D before B, which matches the
    // order of the views.
    helper.reOrderPage(intExistingIndex, intChangedIndex,
        intExistingIndex < intChangedIndex ? DataHelper::Placement::After : DataHelper::Placement::Before);
    if (OperationCanvas* host = canvas()) {
        host->screensChanged();
        // Forced: the shown index may already equal the new one while another screen stands there now.
        host->showScreen(intChangedIndex, true);
    }
    return Finish{};
}

RenamePageOperation::RenamePageOperation(int intPageNumber, QString strChangedName)
    : OneScreenOperation(intPageNumber)
    , strChangedName(std::move(strChangedName))
{
}

std::shared_ptr<DocumentOperation> RenamePageOperation::fromPayload(PayloadReader& reader)
{
    const int page = reader.integer(QStringLiteral("intPageNumber"), 0);
    return std::make_shared<RenamePageOperation>(page, reader.text(QStringLiteral("strChangedName")));
}

QString RenamePageOperation::name() const
{
    return CollabConstants::OPERATION_RENAME_PAGE;
}

void RenamePageOperation::writeFields(OperationPayload& payload) const
{
    payload.fields
        = {{QStringLiteral("intPageNumber"), intPageNumber}, {QStringLiteral("strChangedName"), strChangedName}};
}

std::optional<DocumentOperation::Finish> RenamePageOperation::run()
{
    DataHelper& helper = DataHelper::instance();
    XmlNode page = helper.getPageByOrder(intPageNumber);
    if (!helper.getPageInstance(intPageNumber) || !page)
        return std::nullopt;
    // Read before the overwrite, otherwise the new name would be saved as the old one. A page
    // without a name saves an empty text.
    strExistingName = page.attribute(u"name");
    page.setAttribute(QStringLiteral("name"), strChangedName);
    if (OperationCanvas* host = canvas())
        host->screensChanged();
    return Finish{};
}

PageDescriptionOperation::PageDescriptionOperation(int intPageNumber, QString strNotesProp, QString strCurrentValue)
    : OneScreenOperation(intPageNumber)
    , strNotesProp(std::move(strNotesProp))
    , strCurrentValue(std::move(strCurrentValue))
{
}

std::shared_ptr<DocumentOperation> PageDescriptionOperation::fromPayload(PayloadReader& reader)
{
    const int page = reader.integer(QStringLiteral("intPageNumber"), 0);
    const QString prop = reader.text(QStringLiteral("strNotesProp"));
    if (!kNotesProps.contains(prop))
        reader.fail(QStringLiteral("strNotesProp names no note"));
    return std::make_shared<PageDescriptionOperation>(page, prop, reader.text(QStringLiteral("strCurrentValue")));
}

QString PageDescriptionOperation::name() const
{
    return CollabConstants::OPERATION_PAGE_NOTES_OPERATION;
}

void PageDescriptionOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber}, {QStringLiteral("strNotesProp"), strNotesProp},
        {QStringLiteral("strCurrentValue"), strCurrentValue}};
}

std::optional<DocumentOperation::Finish> PageDescriptionOperation::run()
{
    DataHelper& helper = DataHelper::instance();
    XmlNode page = helper.getPageByOrder(intPageNumber);
    if (!helper.getPageInstance(intPageNumber) || !page || !kNotesProps.contains(strNotesProp))
        return std::nullopt;
    if (OperationCanvas* host = canvas())
        host->showScreen(intPageNumber);
    // Creates the notes element for a screen that has none; the old value saved next is then
    // empty.
    XmlNode notes = page.firstOrAppendElement(QStringLiteral("pagenotes"));
    strExistingValue = notes.attribute(strNotesProp);
    notes.setAttribute(strNotesProp, strCurrentValue);
    Finish finish;
    finish.selection = QStringList();
    return finish;
}

ApplyBGToAllPagesOperation::ApplyBGToAllPagesOperation(int intSrcPageNum, QStringList arrChange, bool isApplyToAll)
    : intSrcPageNum(intSrcPageNum)
    , arrChange(std::move(arrChange))
    , isApplyToAll(isApplyToAll)
{
}

std::shared_ptr<DocumentOperation> ApplyBGToAllPagesOperation::fromPayload(PayloadReader& reader)
{
    const QStringList styles = reader.texts(QStringLiteral("arrXmlStyles"));
    // Each text is checked as a `style` element and the parsed result dropped, because the
    // operation keeps texts and parses them when it runs.
    for (const QString& style : styles)
        reader.elementValue(style, QStringLiteral("arrXmlStyles"), {QStringLiteral("style")});
    const int source = reader.integer(QStringLiteral("intSrcPageNum"), 0);
    const bool all = reader.flag(QStringLiteral("isApplyToAll"), true);
    return std::make_shared<ApplyBGToAllPagesOperation>(source, styles, all);
}

QString ApplyBGToAllPagesOperation::name() const
{
    return CollabConstants::OPERATION_APPLY_BG_TO_ALL_SCREENS;
}

void ApplyBGToAllPagesOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("arrXmlStyles"), Payload::texts(arrChange)},
        {QStringLiteral("intSrcPageNum"), intSrcPageNum}, {QStringLiteral("isApplyToAll"), isApplyToAll}};
}

// Works in two modes. With `isApplyToAll` the first text goes to every screen; otherwise text i
// goes to screen i, which is how `undo` gives each screen its own background back.
std::optional<DocumentOperation::Finish> ApplyBGToAllPagesOperation::run()
{
    DataHelper& helper = DataHelper::instance();
    const int count = helper.intTotalPages();
    ScreenView* source = helper.getPageInstance(intSrcPageNum);
    if (!source || arrChange.isEmpty())
        return std::nullopt;
    // Only the source screen carries this mark. It is set ahead of the loop, and the loop does not
    // touch it because `kBackground` does not name it.
    source->dataProvider()
        .firstOrAppendElement(QStringLiteral("style"))
        .setAttribute(QStringLiteral("applyBGToAll"), isApplyToAll ? QStringLiteral("true") : QStringLiteral("false"));
    source->setActionUpdate(kUpdate);

    arrExisting.clear();
    for (int i = 0; i < count; ++i) {
        const QString text = isApplyToAll ? arrChange.first() : arrChange.value(i);
        ScreenView* view = helper.getPageInstance(i);
        const XmlParseResult parsed = parseXml(text);
        XmlNode style = view ? view->dataProvider().firstOrAppendElement(QStringLiteral("style")) : XmlNode();
        // One entry is added for every index, even an empty one for a screen without a view, and
        // before the `continue` below. Otherwise the later entries would shift and `undo` would
        // give screens each other's backgrounds.
        arrExisting.append(style ? writeXmlString(style) : QString());
        if (!view || !parsed.ok())
            continue;
        // An attribute that the style lacks goes, so that undo gives every screen its very own style back.
        for (const QString& attribute : kBackground) {
            // If the new style has only `backgroundColor`, the screen takes that color and loses
            // its own `imagePath`, `bgFillStyle` and `backgroundAlpha`.
            if (parsed.root.hasAttribute(attribute))
                style.setAttribute(attribute, parsed.root.attribute(attribute));
            else
                style.removeAttribute(attribute);
        }
        view->setActionUpdate(kUpdate);
        if (OperationCanvas* host = canvas())
            host->screenChanged(i);
    }
    Finish finish;
    finish.selection = QStringList();
    return finish;
}

// Runs the same code in the mode with one text per screen. `arrExisting` is copied first because
// `run` clears and refills it, this time with the backgrounds being taken away, which `redo`
// needs.
void ApplyBGToAllPagesOperation::undo()
{
    isUndoable = false;
    isApplyToAll = false;
    arrChange = arrExisting;
    doOperation();
}

// Depends on `undo` having run just before. `arrExisting` then holds the styles from after the
// apply, and as these share one background, the first entry serves for all screens.
void ApplyBGToAllPagesOperation::redo()
{
    isUndoable = false;
    isApplyToAll = true;
    arrChange = arrExisting;
    doOperation();
}

RevisionRevertOperation::RevisionRevertOperation(QString strRevisionXml, int intPageNumber)
    : strRevisionXml(std::move(strRevisionXml))
    , intPageNumber(intPageNumber)
{
}

std::shared_ptr<DocumentOperation> RevisionRevertOperation::fromPayload(PayloadReader& reader)
{
    const QString text = reader.text(QStringLiteral("strRevisionXml"));
    // Only validates that the text is a `page` element; the text itself is kept, so every run
    // parses a fresh tree of its own.
    reader.elementValue(text, QStringLiteral("strRevisionXml"), {QStringLiteral("page")});
    return std::make_shared<RevisionRevertOperation>(text, reader.integer(QStringLiteral("intPageNumber"), 0));
}

QString RevisionRevertOperation::name() const
{
    return CollabConstants::OPERATION_REVISION_REVERT;
}

void RevisionRevertOperation::writeFields(OperationPayload& payload) const
{
    payload.fields
        = {{QStringLiteral("strRevisionXml"), strRevisionXml}, {QStringLiteral("intPageNumber"), intPageNumber}};
}

std::optional<DocumentOperation::Finish> RevisionRevertOperation::run()
{
    DataHelper& helper = DataHelper::instance();
    WFControlModel& model = WFControlModel::instance();
    OperationCanvas* host = canvas();
    XmlNode current = helper.getPageByOrder(intPageNumber);
    ScreenView* view = helper.getPageInstance(intPageNumber);
    const XmlParseResult revision = parseXml(strRevisionXml);
    // All conditions are tested before the first visible step, so a revision that cannot be parsed
    // does not even switch the shown screen.
    if (!host || !view || !current || !revision.ok() || revision.root.name() != u"page")
        return std::nullopt;
    host->showScreen(intPageNumber);
    // Saved as text while the page is still in the document, since `replaceWith` takes it out
    // further down.
    strExistingPage = writeXmlString(current);

    XmlNode replacement = revision.root;
    // Built from the very node that will enter the document, so view and page refer to the same
    // element. If this fails, the old view and page are still in place.
    ScreenViewPtr rebuilt = host->createScreenView(replacement);
    if (!rebuilt)
        return std::nullopt;
    // Read now, because `current` is about to be replaced and the revision may carry a different
    // mark or none.
    const QString pending = current.attribute(u"action");
    // The canvas lets go of the old view before its slot in `acPages` is overwritten, since `view`
    // points to what that slot holds. The slot index equals the page index, so both replacements
    // use `intPageNumber`.
    host->releaseScreen(view);
    current.replaceWith(replacement);
    model.acPages[size_t(intPageNumber)] = std::move(rebuilt);
    // A screen the server does not have yet, or one moved since the last save, keeps that mark.
    if (!pending.isEmpty() && pending != kUpdate)
        replacement.setAttribute(QStringLiteral("action"), pending);
    else
        model.setUpdateStatus(replacement, kUpdate);
    host->screenChanged(intPageNumber);
    // Releasing the old view left no screen shown: the reverted one takes its place on the canvas.
    host->showScreen(intPageNumber, true);

    Finish finish;
    finish.selection = QStringList();
    return finish;
}
