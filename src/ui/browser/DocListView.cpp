#include "ui/browser/DocListView.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinContainer.h"
#include "components/BWDisplayUtils.h"
#include "components/BWStyleFactory.h"
#include "components/CustomDropDown.h"
#include "components/MockupUtils.h"
#include "components/UserAlertsController.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFModel.h"
#include "storage/AIRWebController.h"
#include "storage/DocumentListController.h"
#include "ui/BarLabel.h"
#include "ui/browser/DocListCommands.h"
#include "ui/browser/DoclistDropDown.h"
#include "ui/browser/DocumentListItemRender.h"
#include "ui/browser/FooterDocList.h"
#include "ui/ShellCommands.h"
#include "ui/Units.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr QRgb kListBorder = 0xE1E1E1;
const QString kRecent = QStringLiteral("openRecentDocs");
const QString kOnline = QStringLiteral("openOnlineDocs");

void tip(const QString& key)
{
    UserAlertsController::instance().addNewTip(key);
}

void dropFocus()
{
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

QString countText(qsizetype count)
{
    return QStringLiteral("Total Docs:  ") + QString::number(count);
}

/// What an empty list shows: a faint page and a line that says how to make the first document.
class EmptyListHint final : public QLabel {
public:
    explicit EmptyListHint(QWidget* parent)
        : QLabel(parent)
        , page(AppSkin::picture(QStringLiteral("filebrowser_file")))
    {
        setObjectName(QStringLiteral("lblEmpty"));
        setTextFormat(Qt::PlainText);
        setText(DocListView::tr("No mockups here yet. Tap \u201cCreate new mockup\u201d to start one."));
        setFont(AppSkin::font(AppSkin::units(16)));
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, AppSkin::textStyleColor(BWStyleFactory::STYLE_GREY_CONTENT));
        setPalette(palette);
        setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        setWordWrap(true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (page) {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setOpacity(0.35);
            const QSizeF size = page.size * AppSkin::scale() * 1.5;
            page.draw(painter, QRectF((width() - size.width()) / 2, 0, size.width(), size.height()));
        }
        QLabel::paintEvent(event);
    }

private:
    AppSkin::Icon page;
};

} // namespace

DocListView::DocListView(QWidget* parent)
    : QWidget(parent)
    , documentListController(std::make_unique<DocumentListController>())
{
    // The first online listing comes newest first.
    documentListController->isDateDesc = true;
    setObjectName(QStringLiteral("DocListView"));
    DocListCommands& commands = DocListCommands::instance();
    if (commands.closeOpenDocument)
        commands.closeOpenDocument();

    buildListBox();
    buildTopBar();
    footer = new FooterDocList(this);
    connect(footer, &FooterDocList::commandStarted, this, &DocListView::hideDropdowns);
    connect(footer, &FooterDocList::openRecentDocs, this, &DocListView::openRecentDocsList);
    connect(footer, &FooterDocList::openOnlineDocs, this, &DocListView::openOnlineDocsList);

    greetedUser = ManageModel::instance().strUserName;
    welcome->setText(tr("Welcome, ") + greetedUser);
    updateOnlineStatus();
    enforcePermissions();
    refreshDocsList();
}

DocListView::~DocListView()
{
    disconnect(listListener);
    disconnect(renameListener);
    disconnect(subscriptionListener);
}

AIRWebController& DocListView::storage() const
{
    return DocListCommands::instance().storage();
}

bool DocListView::isOnlineList() const
{
    return WFModel::instance().currentDoclistType == kOnline;
}

void DocListView::buildListBox()
{
    header = BWDisplayUtils::createLabel(tr("My Mockups"), QStringLiteral("titleContent"), 0, 0);
    header->setParent(this);
    header->setObjectName(QStringLiteral("lblListHeader"));
    header->setAlignment(Qt::AlignCenter);
    QPalette palette = header->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    header->setPalette(palette);

    onlineFilter = new CustomDropDown(this);
    onlineFilter->setObjectName(QStringLiteral("onlineFilter"));
    onlineFilter->setAccessibleName(tr("Online filter"));
    onlineFilter->setLabelField(QStringLiteral("label"));
    onlineFilter->setDataProvider({
        QVariantMap{{QStringLiteral("label"), tr("All online files")}, {QStringLiteral("data"), QStringLiteral("all")}},
        QVariantMap{
            {QStringLiteral("label"), tr("Created by me")}, {QStringLiteral("data"), QStringLiteral("sharedByMe")}},
        QVariantMap{
            {QStringLiteral("label"), tr("Shared with me")}, {QStringLiteral("data"), QStringLiteral("sharedToMe")}},
    });
    onlineFilter->setSelectedIndex(0);
    onlineFilter->hide();
    connect(onlineFilter, &CustomDropDown::customDropDownSelected, this, [this](const QVariant& row) {
        hideDropdowns();
        const QString word = row.toMap().value(QStringLiteral("data")).toString();
        if (word.isEmpty())
            return;
        strCurrentOnlineFilter = word;
        // A new filter lists newest first (or by name from Z), whatever the last listing was.
        documentListController->isDateDesc = true;
        documentListController->isNameDesc = true;
        openOnlineDocsList();
    });

    list = new AppSkinContainer(QStringLiteral("VContainerWoBG"), this);
    list->setObjectName(QStringLiteral("lstDocuments"));
    emptyHint = new EmptyListHint(this);
    AppSkinContainer::Styles styles = list->containerStyles();
    styles.gap = units(2);
    styles.showBorder = false;
    styles.horizontalScrollPolicy = Qt::ScrollBarAlwaysOff;
    // No alignment: rows are stretched to the list's width.
    styles.horizontalAlign = Qt::Alignment();
    list->setContainerStyles(styles);
}

void DocListView::buildTopBar()
{
    welcome = createBarLabel(QStringLiteral("titleContent"), this);
    welcome->setObjectName(QStringLiteral("lblWelcome"));
    count = createBarLabel(BWStyleFactory::STYLE_WHITE_CONTENT, this);
    count->setObjectName(QStringLiteral("lblCount"));

    const int b = Constants::INT_DOCLISTMENU_HEIGHT - Constants::INT_PAD_10;
    btnHelp = MockupUtils::createPropEditIconButton(
        AppSkin::picture(QStringLiteral("doclist_help")), this, b, b, QStringLiteral("btnHelp"));
    btnHelp->setAccessibleName(tr("Help"));
    connect(btnHelp, &QAbstractButton::clicked, this, [] {
        DocListCommands& commands = DocListCommands::instance();
        if (commands.showHelp)
            commands.showHelp();
        else
            ShellCommands::instance().createHelpView();
    });

    btnWeb = new AppSkinButton(QStringLiteral("PropEditToggleButton"), QString(), this);
    btnWeb->setObjectName(QStringLiteral("btnWeb"));
    btnWeb->setAccessibleName(tr("Work online"));
    btnWeb->setCheckable(true);
    btnWeb->setIconName(QStringLiteral("enableWeb_icon"));
    btnWeb->setStyles({.cornerRadius = 8});
    btnWeb->setFocusPolicy(Qt::NoFocus);
    btnWeb->resize(b, b);
    connect(btnWeb, &QAbstractButton::clicked, this, &DocListView::webEnableHandler);

    sortDropDown = new DoclistDropDown(this);
    sortDropDown->setObjectName(QStringLiteral("ddSort"));
    sortDropDown->setTitle(tr("Sort"));
    sortDropDown->setDataProvider({{.name = SORT_BY_NAME}, {.name = SORT_BY_DATE}});
    connect(sortDropDown, &DoclistDropDown::selectionChange, this, &DocListView::sortDocs);

    actionsDropDown = new DoclistDropDown(this);
    actionsDropDown->setObjectName(QStringLiteral("ddActions"));
    actionsDropDown->setTitle(tr("Actions"));
    connect(actionsDropDown, &DoclistDropDown::selectionChange, this, &DocListView::runAction);
    updateActionsDataProvider();
}

// Refreshes.

void DocListView::updateOnlineStatus()
{
    {
        const QSignalBlocker block(btnWeb);
        btnWeb->setChecked(ManageModel::instance().isWebPlanEnabled);
    }
    footer->updateOnlineStatus();
    if (!DocListCommands::instance().hasAccessWeb() && WFModel::instance().currentDoclistType != kRecent)
        openRecentDocsList();
    followAccount();
}

void DocListView::screenShown()
{
    hideDropdowns();
    followAccount();
}

void DocListView::followAccount()
{
    // The screen outlives a sign-in or sign-out made over it: the greeting and the local rows' author follow it.
    const QString& user = ManageModel::instance().strUserName;
    if (user == greetedUser)
        return;
    greetedUser = user;
    welcome->setText(tr("Welcome, ") + greetedUser);
    refreshDocsList();
}

void DocListView::enforcePermissions()
{
    updateCurrentType();
}

void DocListView::updateCurrentType()
{
    footer->updateCurrentType();
    updateActionsDataProvider();
    showOnlineFilter();
}

void DocListView::updateActionsDataProvider()
{
    QList<DoclistDropDownRow> actions;
    if (isOnlineList() && DocListCommands::instance().hasAccessWeb())
        actions.append({.name = ACTION_SHARE, .icon = AppSkin::picture(QStringLiteral("doclist_share"))});
    actions.append({.name = ACTION_RENAME, .icon = AppSkin::picture(QStringLiteral("doclist_rename"))});
    actions.append({.name = ACTION_DELETE, .icon = AppSkin::picture(QStringLiteral("doclist_delete"))});
    actionsDropDown->setDataProvider(actions);
}

void DocListView::showOnlineFilter()
{
    onlineFilter->setVisible(isOnlineList() && DocListCommands::instance().hasAccessWeb());
}

void DocListView::hideDropdowns()
{
    if (sortDropDown)
        sortDropDown->hide();
    if (actionsDropDown)
        actionsDropDown->hide();
}

void DocListView::stageResized()
{
    hideDropdowns();
    layoutChildren();
}

void DocListView::refreshDocsList()
{
    if (isOnlineList())
        openOnlineDocsList();
    else
        openRecentDocsList();
    showOnlineFilter();
}

void DocListView::clearSelection()
{
    ManageModel& session = ManageModel::instance();
    session.strDocId.clear();
    session.strDocName.clear();
    selected = XmlNode();
}

// Loading.

void DocListView::showRows(const QList<XmlNode>& rows)
{
    arrRows = rows;
    selected = XmlNode();
    for (DocumentListItemRender* view : rowViews())
        view->deleteLater();
    for (DocumentListItemRender* view : rowViews())
        view->setParent(nullptr);
    for (const XmlNode& row : arrRows) {
        auto* view = new DocumentListItemRender;
        view->setData(row);
        view->setFixedHeight(Constants::INT_DOCLIST_ITEM_HEIGHT);
        connect(view, &DocumentListItemRender::tapped, this, &DocListView::rowTapped);
        connect(view, &DocumentListItemRender::listOpened, this, &DocListView::rowOpened);
        connect(view, &DocumentListItemRender::fileSelected, this, &DocListView::fileSelected);
        list->addChild(view);
        view->show();
    }
    emptyHint->setVisible(arrRows.isEmpty());
    emptyHint->raise();
}

QList<DocumentListItemRender*> DocListView::rowViews() const
{
    return list->content()->findChildren<DocumentListItemRender*>(Qt::FindDirectChildrenOnly);
}

void DocListView::openRecentDocsList()
{
    WFModel::instance().currentDoclistType = kRecent;
    hideDropdowns();
    boolDescending = false;
    showRows({});
    header->setText(tr("My Mockups"));
    clearSelection();
    updateCurrentType();
    disconnect(listListener);
    listListener = connect(&storage(), &AIRWebController::docsListLoaded, this, &DocListView::localListLoaded);
    storage().getRecentDocumentsList();
}

void DocListView::localListLoaded(const XmlNode& listXml)
{
    disconnect(listListener);
    hideDropdowns();
    boolDescending = false;
    QList<XmlNode> rows;
    for (const XmlNode& document : listXml.firstElement(u"documents").elements(u"document")) {
        const QString type = document.attribute(u"type");
        if (type == QLatin1String("wfp") || type == QLatin1String("WFP"))
            rows.append(document);
    }
    arrRows = rows;
    count->setText(countText(rows.size()));
    sortDocs(SORT_BY_DATE);
}

void DocListView::openOnlineDocsList()
{
    WFModel::instance().currentDoclistType = kOnline;
    hideDropdowns();
    boolDescending = false;
    showRows({});
    header->setText(tr("Online Mockups"));
    clearSelection();
    updateCurrentType();
    DocListCommands& commands = DocListCommands::instance();
    if (!commands.listOnlineDocuments) {
        count->setText(countText(0));
        return;
    }
    QPointer<DocListView> self(this);
    ShellCommands::instance().showProgressBar(tr("Loading online docs..."), [this, self, &commands] {
        commands.listOnlineDocuments(
            *documentListController, strCurrentOnlineFilter, strOnlineSortType, [self](const XmlNode& documents) {
                if (self)
                    self->onlineListLoaded(documents);
            });
    });
}

void DocListView::onlineListLoaded(const XmlNode& documents)
{
    hideDropdowns();
    boolDescending = false;
    showRows(documents.isNull() ? QList<XmlNode>() : documents.elements(u"document"));
    // The count and the end of the wait come with the account details, which answer also when they fail.
    ManageModel& session = ManageModel::instance();
    disconnect(subscriptionListener);
    subscriptionListener = connect(&session, &ManageModel::subscription, this, [this] {
        disconnect(subscriptionListener);
        count->setText(countText(arrRows.size()));
        ShellCommands::instance().hideProgressBar();
    });
    session.getSubscriptionDetails();
}

void DocListView::listAgainInShownOrder()
{
    // Every listing reverses the direction of its key; inverting both first brings the rows back as shown.
    documentListController->isDateDesc = !documentListController->isDateDesc;
    documentListController->isNameDesc = !documentListController->isNameDesc;
    openOnlineDocsList();
}

// Sorting, selection and opening.

void DocListView::sortDocs(const QString& menuName)
{
    hideDropdowns();
    if (menuName != SORT_BY_NAME && menuName != SORT_BY_DATE)
        return;
    if (isOnlineList()) {
        strOnlineSortType = menuName == SORT_BY_NAME ? QStringLiteral("name") : QStringLiteral("createdate");
        openOnlineDocsList();
        return;
    }
    boolDescending = !boolDescending;
    QList<XmlNode> rows = arrRows;
    sortDocumentRows(rows, menuName == SORT_BY_NAME ? DocListSortKey::Name : DocListSortKey::Date, boolDescending);
    showRows(rows);
}

void DocListView::rowTapped(DocumentListItemRender* row)
{
    hideDropdowns();
    for (DocumentListItemRender* view : rowViews()) {
        if (view != row)
            view->setCurrent(false);
    }
    row->setCurrent(true);
}

void DocListView::rowOpened(const XmlNode& document)
{
    hideDropdowns();
    selected = document;
    ManageModel& session = ManageModel::instance();
    const QString id = document.attribute(u"id");
    session.strDocId = id == QLatin1String("null") ? QString() : id;
    session.strDocName = document.attribute(u"name");
    updateActionsDataProvider();
    layoutChildren();
}

void DocListView::fileSelected(const FileSelection& selection)
{
    hideDropdowns();
    if (selection.action != QLatin1String("OPEN"))
        return;
    ManageModel& session = ManageModel::instance();
    session.strDocName = selection.fileName;
    DocListCommands& commands = DocListCommands::instance();
    const QString message = tr("Loading mockup '%1'...").arg(selection.fileName);
    if (isOnlineList() && !session.strDocId.isEmpty()) {
        const QString id = session.strDocId;
        ShellCommands::instance().showProgressBar(message, [&commands, id] {
            if (commands.openWebFile)
                commands.openWebFile(id);
        });
        return;
    }
    const QString name = selection.fileName;
    ShellCommands::instance().showProgressBar(message, [&commands, name] {
        if (commands.openLocalFile)
            commands.openLocalFile(name);
        else
            ShellCommands::instance().hideProgressBar();
    });
}

// Online mode.

void DocListView::webEnableHandler()
{
    hideDropdowns();
    ManageModel& session = ManageModel::instance();
    DocListCommands& commands = DocListCommands::instance();
    session.isWebPlanEnabled = btnWeb->isChecked();
    const auto switchOff = [this, &session] {
        const QSignalBlocker block(btnWeb);
        btnWeb->setChecked(false);
        session.isWebPlanEnabled = false;
    };
    if (session.isWebPlanEnabled) {
        // With the switch off the server was never asked, so a connection is tried whatever the last probe said.
        if (!session.isNetStatus && !commands.connectOnline) {
            switchOff();
            tip(AlertKeys::NO_INTERNET_CONNECTION);
            dropFocus();
        } else if (commands.connectOnline) {
            QPointer<DocListView> self(this);
            ShellCommands::instance().showProgressBar(tr("Connecting to server..."), [self, &commands, switchOff] {
                commands.connectOnline([self, &commands, switchOff] {
                    ShellCommands::instance().hideProgressBar();
                    if (!self)
                        return;
                    if (!commands.hasAccessWeb())
                        switchOff();
                    dropFocus();
                    self->updateCurrentType();
                });
            });
            return;
        } else {
            switchOff();
        }
    } else {
        ShellCommands::instance().showProgressBar(tr("Signing out from server..."), [&commands] {
            if (commands.logoutUser)
                commands.logoutUser();
            else
                ShellCommands::instance().logoutUser();
        });
        if (isOnlineList())
            openRecentDocsList();
    }
    updateCurrentType();
}

void DocListView::removeAllItems()
{
    disconnect(listListener);
    disconnect(renameListener);
    disconnect(subscriptionListener);
    hideDropdowns();
    welcome = count = header = emptyHint = nullptr;
    sortDropDown = actionsDropDown = nullptr;
    BWDisplayUtils::removeAllItems(this);
}

// Layout and look.

QRect DocListView::listBox() const
{
    const int gap = units(2);
    const int top = Constants::INT_DOCLISTMENU_HEIGHT + gap;
    return QRect(gap, top, width() - 2 * gap, height() - top - Constants::INT_DOCLIST_FOOTER_HEIGHT - gap);
}

void DocListView::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}

void DocListView::layoutChildren()
{
    if (!header)
        return;
    const int bar = Constants::INT_DOCLISTMENU_HEIGHT;
    const int b = bar - Constants::INT_PAD_10;
    const int centre = (bar - b) / 2;
    int x = width() - units(5) - b;
    btnHelp->setGeometry(x, centre, b, b);
    x -= units(10) + b;
    btnWeb->setGeometry(x, centre, b, b);
    x -= units(20) + units(90);
    sortDropDown->setGeometry(x, centre, units(90), b);
    x -= units(20) + units(110);
    actionsDropDown->setGeometry(x, centre, units(110), b);

    const int left = units(10);
    const int textWidth = std::max(0, actionsDropDown->x() - units(10) - left);
    welcome->setGeometry(left, units(5), textWidth, b / 2);
    count->setGeometry(left, units(5) + b / 2, textWidth, b / 2);

    const QRect box = listBox();
    const int gap = units(2);
    header->setGeometry(0, box.top() + gap, width(), units(40));
    onlineFilter->setGeometry(box.right() + 1 - gap - units(150), header->y(), units(150), units(40));
    onlineFilter->setOpen(false);
    const int listTop = header->geometry().bottom() + 1 + gap;
    list->setGeometry(box.left() + 2, listTop, box.width() - 2 - gap, box.bottom() + 1 - gap - listTop);
    emptyHint->setGeometry(list->x() + units(20), list->y() + units(60), list->width() - units(40), units(110));

    footer->setGeometry(
        0, height() - Constants::INT_DOCLIST_FOOTER_HEIGHT, width(), Constants::INT_DOCLIST_FOOTER_HEIGHT);
}

void DocListView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    MockupUtils::drawAppBar(painter, width(), Constants::INT_DOCLISTMENU_HEIGHT);
    painter.setPen(QColor(kListBorder));
    painter.setBrush(Qt::white);
    painter.drawRect(listBox().adjusted(0, 0, -1, -1));
}
