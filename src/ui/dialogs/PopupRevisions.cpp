/*
 * Lists the stored versions of one screen, draws the selected one and can put it back into the
 * document. setPageID() starts the request, revisionsLoaded() turns the reply into versions and
 * list rows, and showVersion() builds a page for the version to be seen. versions and the rows
 * share their indexes, so they are replaced together. requestGeneration grows with each new
 * request and on closing, which makes replies to older requests fall away. At most one preview
 * page exists at a time, held in uiPage and taken down by clearVersion().
 */
#include "ui/dialogs/PopupRevisions.h"

#include "base/Constants.h"
#include "base/XmlIO.h"
#include "components/AppSkin.h"
#include "components/AppSkinList.h"
#include "components/CustomPanelButton.h"
#include "components/UserAlertsController.h"
#include "model/DataHelper.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "operations/ScreenOperations.h"
#include "toolkit/SceneHost.h"
#include "toolkit/UIScene.h"
#include "ui/dialogs/DialogList.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/RevisionSource.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPainter>

namespace {

constexpr QRgb kFrame = AppSkin::Colors::appDefaultBorder;
// Looked for in the raw reply when no version could be read from it; revisionsLoaded() then closes
// the dialog with a tip instead of showing an empty list.
const QString kNoVersions = QStringLiteral("IGN009");
// Must match the reply's declaration character for character, since it is removed by plain text
// search.
const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

/// The time of day as the device's locale writes it with seconds, without the zone.
QString timeOfDay(const QTime& time)
{
    // In a Qt time format the letter t stands for the time zone. "HH:mm:ss t" becomes "HH:mm:ss "
    // and, once trimmed, "HH:mm:ss".
    const QLocale locale = QLocale::system();
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return locale.toString(time, format.trimmed());
}

} // namespace

// Indexed from 0 while QDate counts months from 1, so month 11 reads entry 10, "Nov". The names
// stay English in any locale, unlike the time of day next to them.
const QStringList PopupRevisions::arrMonths = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
    QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
    QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};

PopupRevisions::PopupRevisions(QWidget* parent)
    : CustomPanel(parent)
{
    setObjectName(QStringLiteral("PopupRevisions"));
    setTitle(tr("Revision History"));
    setResizeable(true);
    setMinResizeWidth(DialogParts::scaled(540));
    setMinResizeHeight(DialogParts::scaled(320));

    listRevisions = DialogList::create(this);
    listRevisions->setObjectName(QStringLiteral("lstRevisions"));
    listRevisions->setAccessibleName(tr("Revisions"));
    btnRevert = DialogParts::button(this, tr("Revert"), "btnRevert", true);
    btnRevert->setEnabled(false);
    btnCancel = DialogParts::button(this, tr("Cancel"), "btnCancel");
    setDefaultButton(btnRevert);

    containerPage = new QWidget(this);
    containerPage->setObjectName(QStringLiteral("containerPage"));
    lblPreview = BWDisplayUtils::createLabel(tr("Preview"), QStringLiteral("titleContent"), 0, 0);
    lblPreview->setParent(containerPage);
    lblPreview->setAlignment(Qt::AlignCenter);
    lblPreview->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    scene = new UIScene(this);
    sceneHost = new SceneHost(scene, containerPage);
    sceneHost->setObjectName(QStringLiteral("revisionView"));
    sceneHost->setFrameShape(QFrame::NoFrame);
    sceneHost->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sceneHost->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The preview is for looking at: mouse events pass the view by and do not reach the controls
    // drawn in it.
    sceneHost->setAttribute(Qt::WA_TransparentForMouseEvents);
    sceneHost->setBackgroundBrush(Qt::NoBrush);
    sceneHost->viewport()->setAutoFillBackground(false);
    sceneHost->hide();

    connect(listRevisions, &AppSkinList::clicked, this, [this](const QModelIndex& index) { showVersion(index.row()); });
    connect(btnRevert, &QAbstractButton::clicked, this, &PopupRevisions::revert);
    connect(btnCancel, &QAbstractButton::clicked, this, [this] {
        btnRevert->disconnect(this);
        listRevisions->disconnect(this);
        Q_EMIT closed();
    });
}

// A dialog destroyed without closePopup() still has its preview page in the scene. It is taken out
// here, while the scene and the label, which are children of the dialog, still exist.
PopupRevisions::~PopupRevisions()
{
    if (!isClosed)
        clearVersion();
}

// Empties the list, the preview and the title before asking for the new screen's versions, so
// nothing of the former screen can be reverted to meanwhile. With an empty id or no revision
// source the list stays empty.
void PopupRevisions::setPageID(const QString& id)
{
    strPageId = id;
    // Raised even when the id is empty, so that a reply still on its way for the former screen no
    // longer matches the number its callback captured.
    ++requestGeneration;
    versions.clear();
    DialogList::setRows(listRevisions, {});
    clearVersion();
    btnRevert->setEnabled(false);
    setTitle(tr("Revision History"));
    const QList<XmlNode> pages = id.isEmpty() ? QList<XmlNode>() : DataHelper::instance().getPageByID(id);
    if (!pages.isEmpty())
        setTitle(tr("Revision History for ") + pages.first().attribute(u"name"));
    if (id.isEmpty())
        return;
    if (RevisionSource* source = RevisionSources::instance().source()) {
        const int generation = requestGeneration;
        source->fetchRevisions(id, this, [this, generation](const RequestResult& result, const QString& text) {
            if (generation == requestGeneration)
                revisionsLoaded(result, text);
        });
    }
}

void PopupRevisions::revisionsLoaded(const RequestResult& result, const QString& text)
{
    versions.clear();
    clearVersion();
    btnRevert->setEnabled(false);
    if (!result.ok()) {
        DialogList::setRows(listRevisions, {});
        Q_EMIT requestFailed(result);
        return;
    }
    // The reply may hold several page elements side by side, but an XML document has one root and
    // allows a declaration only at its very start. So the declaration is taken out and the rest is
    // wrapped in an element of its own.
    QString body = text;
    body.remove(kDeclaration);
    const XmlParseResult parsed = parseXml(
        QStringLiteral("<wfrevisions>") + body + QStringLiteral("</wfrevisions>"), XmlParseOptions::document());
    if (parsed.ok())
        versions = parsed.root.elements(u"page");
    // The marker counts only if no version was read, because the same characters might occur
    // inside the content of a real version.
    if (versions.isEmpty() && text.contains(kNoVersions)) {
        listRevisions->disconnect(this);
        btnRevert->disconnect(this);
        Q_EMIT closed();
        UserAlertsController::instance().addNewTip(AlertKeys::NO_REVISIONS);
        return;
    }
    QStringList rows;
    for (int i = 0; i < versions.size(); ++i)
        rows.append(rowText(versions.at(i), i + 1));
    DialogList::setRows(listRevisions, rows);
    // The list is connected through clicked alone, so the first version is selected and drawn by
    // explicit calls.
    if (!versions.isEmpty()) {
        DialogList::select(listRevisions, 0);
        showVersion(0);
    }
}

// Builds a row such as "V 3 | 14 Nov ..., ... by ..." from the attributes. The time is given in
// milliseconds since the epoch and converted to local time; a missing time or user leaves out its
// part, down to plain "V 3".
QString PopupRevisions::rowText(const XmlNode& version, int position)
{
    QString text = QStringLiteral("V ") + QString::number(position);
    const QString stamp = version.attribute(u"modifiedtime");
    if (!stamp.isEmpty()) {
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(stamp.toLongLong()).toLocalTime();
        const QDate day = when.date();
        text += QStringLiteral(" | ") + QString::number(day.day()) + QLatin1Char(' ') + arrMonths.at(day.month() - 1)
            + QLatin1Char(' ') + QString::number(day.year()) + QStringLiteral(", ") + timeOfDay(when.time());
    }
    const QString user = version.attribute(u"user");
    if (!user.isEmpty())
        text += QStringLiteral(" by ") + user;
    return text;
}

void PopupRevisions::showVersion(int index)
{
    // Clicking the version already shown does not rebuild it. clearVersion() sets the shown index
    // to -1, so after a reload row 0 is drawn again.
    if (index < 0 || index >= versions.size() || index == intShownIndex)
        return;
    // Has to come before the index is stored, because it resets intShownIndex, and before the
    // label is hidden, because it shows it.
    clearVersion();
    intShownIndex = index;
    // The page works on a copy of its own, so whatever it does to its data cannot alter the entry
    // in versions that revert() writes out.
    const XmlNode copy = versions.at(index).deepCopy();
    auto* page = new Page();
    page->setTouchable(false);
    page->setIsPopupPage(true);
    page->setPos(1, 1);
    page->setScale(1);
    const WFControlModel& model = WFControlModel::instance();
    page->setSize(model.INT_MAX_PAGE_WIDTH, model.INT_MAX_PAGE_HEIGHT);
    scene->addItem(page);
    page->setDataProvider(copy);
    page->validateNow();
    uiPage = page;
    sceneHost->show();
    lblPreview->hide();
    btnRevert->setEnabled(true);
    update();
}

void PopupRevisions::clearVersion()
{
    intShownIndex = -1;
    if (lblPreview)
        lblPreview->show();
    if (!uiPage)
        return;
    Page* page = uiPage;
    uiPage = nullptr;
    page->removeAllItems();
    // Removing an item from a scene passes its ownership to the caller, so the page has to be
    // deleted here. deleteLater() puts that off until control is back in the event loop.
    scene->removeItem(page);
    page->deleteLater();
}

void PopupRevisions::revert()
{
    const int row = DialogList::selectedRow(listRevisions);
    if (uiPage && row >= 0 && row < versions.size()) {
        DataHelper& helper = DataHelper::instance();
        // The screen is looked up by id at this moment, so its number fits the document as it now
        // stands. If the screen is gone, no operation runs and the dialog just closes.
        const QList<XmlNode> pages = helper.getPageByID(strPageId);
        if (!pages.isEmpty()) {
            auto operation = std::make_shared<RevisionRevertOperation>(
                writeXmlString(versions.at(row).deepCopy()), helper.getPageNumber(pages.first()));
            operation->isUndoable = true;
            operation->isCollaboration = true;
            operation->doOperation();
        }
    }
    btnRevert->disconnect(this);
    btnCancel->disconnect(this);
    Q_EMIT closed();
}

void PopupRevisions::closePopup()
{
    // A reply that arrives after closing must not fill the list or emit closed() again.
    ++requestGeneration;
    btnRevert->disconnect(this);
    btnCancel->disconnect(this);
    listRevisions->disconnect(this);
    clearVersion();
    isClosed = true;
    CustomPanel::closePopup();
}

void PopupRevisions::paintEvent(QPaintEvent* event)
{
    CustomPanel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor::fromRgb(kFrame), 1));
    // The frame is drawn just outside containerPage, which would paint over lines inside its own
    // area. For a container from x = 10 to 110 the edges lie at 9.5 and 110.5, and the pen of
    // width 1 covers 9 to 10 and 110 to 111.
    painter.drawRect(QRectF(containerPage->geometry()).adjusted(-0.5, -0.5, 0.5, 0.5));
}

void PopupRevisions::resizeEvent(QResizeEvent* event)
{
    CustomPanel::resizeEvent(event);
    const QRect content = contentRect();
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    const int revertWidth = DialogParts::scaled(80);
    const int cancelWidth = DialogParts::scaled(65);
    const int buttonTop = content.bottom() + 1 - row;
    btnRevert->setGeometry(content.right() + 1 - revertWidth, buttonTop, revertWidth, row);
    btnCancel->setGeometry(btnRevert->x() - gap() - cancelWidth, buttonTop, cancelWidth, row);
    // The list takes a fifth of the width left after paddings and gap, rounded down: 503 gives
    // 100. The preview area gets all the rest, so the rounding leaves no hole at the right edge.
    const int listWidth = static_cast<int>(0.2 * (width() - paddingLeft() - paddingRight() - gap()));
    const int listHeight = buttonTop - gap() - content.top();
    listRevisions->setGeometry(content.left(), content.top(), listWidth, listHeight);
    const int areaLeft = content.left() + listWidth + gap();
    containerPage->setGeometry(areaLeft, content.top(), content.right() + 1 - areaLeft, listHeight);
    lblPreview->setGeometry(
        1, (listHeight - DialogParts::scaled(18)) / 2, containerPage->width() - 2, DialogParts::scaled(18));
    // Coordinates here are relative to containerPage, so the view fills it from 0, 0.
    sceneHost->setGeometry(0, 0, containerPage->width(), containerPage->height());
}
