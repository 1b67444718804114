#include "shell/PlandraAndroid.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppSkin.h"
#include "components/AppSkinStyle.h"
#include "components/CustomAlert.h"
#include "components/OverlayLayer.h"
#include "editor/Editor.h"
#include "model/WFControlModel.h"
#include "platform/DeviceScreen.h"
#include "platform/Folders.h"
#include "shell/CreateLayout.h"
#include "shell/SplashView.h"
#include "skinning/Fonts.h"
#include "ui/workspace/LibraryPictures.h"
#include "ui/workspace/NormalView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr QRgb kBackground = 0xE4E4E4;
constexpr QRgb kLoadingColor = 0x1E64D6;

} // namespace

Base::Base(std::unique_ptr<AIRWebController> storageController, QWidget* parent)
    : QWidget(parent)
    , storage(std::move(storageController))
{
    setObjectName(QStringLiteral("PlandraAndroid"));
    setWindowTitle(QStringLiteral("Plandra"));
    CreateLayout::instance();
    ManageModel::instance().objTheme = SharingTheme{};

    label = new QLabel(tr("Loading Plandra.  Please wait..."), this);
    label->setObjectName(QStringLiteral("lblLoading"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(AppSkin::textStyleFont(u"normalTitle"));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(kLoadingColor));
    label->setPalette(palette);
    label->resize(label->sizeHint());

    new OverlayLayer(this);
}

Base::~Base()
{
    // A field that has the focus commits when it loses it, and may answer with a notice: let it do so while the
    // window is still whole, not from inside QWidget's teardown.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    // The editor owns its canvas widget, which the workspace only shows: take it out before the workspace goes.
    if (initDone) {
        if (QWidget* canvas = Editor::instance().widget()) {
            canvas->hide();
            canvas->setParent(nullptr);
        }
    }
}

void Base::initApp()
{
    if (initDone)
        return;
    initDone = true;

    updateAppScaleFactor(DeviceScreen::size());

    ManageModel& session = ManageModel::instance();
    session.isWebPlanEnabled = false;
    session.arrDocFileExtensions = {QStringLiteral("wfp"), QStringLiteral("bmml")};
    session.arrLocalImportFileExtensions = {QStringLiteral("bmml")};
    session.strAndroidDocsDirectoryName = QString::fromLatin1(Folders::kDocumentsFolderName);
    session.strAppType = QStringLiteral("wfp");
    session.appVersionType = QStringLiteral("air");
    Folders::configure(session);

    storage->setDocumentFile(QStringLiteral("content.xml"), QString());
    storage->setDocumentFile(QStringLiteral("comments.xml"), QString());
    storage->setDocumentFile(QStringLiteral("manifest.xml"), QStringLiteral("META-INF/"));
    storage->setImportLocalType(QStringLiteral("*.bmml"));

    CreateLayout& layout = CreateLayout::instance();
    layout.setAppStage(this);
    storage->setAppStage(this);
    layout.setAirWebController(storage.get());
    connect(&layout, &CreateLayout::startupFailed, this, &Base::showStartupFailure, Qt::UniqueConnection);
    connect(storage.get(), &AIRWebController::quitRequested, qApp, [] { QApplication::quit(); });
    // The editing workspace: made hidden at start-up, below every other full screen for the whole run.
    LibraryPictures::registerPalettePictures();
    auto* workspace = new NormalView;
    workspace->setStorage(storage.get());
    layout.setEditorView(workspace);
    layout.drawLayout();
}

void Base::updateAppScaleFactor(const QSize& deviceScreen)
{
    const int factor = DeviceScreen::scaleFactor(deviceScreen);
    ManageModel& session = ManageModel::instance();
    if (factor == session.appScaleFactor)
        return;
    session.appScaleFactor = factor;
    Constants::applyScaleFactor(factor);
    if (label) {
        QFont font = label->font();
        font.setPixelSize(Constants::INT_FONT_18);
        label->setFont(font);
        label->resize(label->width(), static_cast<int>(std::floor(30.0 * factor + 0.5)));
    }
    layoutPass();
}

void Base::removeBG()
{
    if (!label)
        return;
    label->hide();
    label->deleteLater();
    label = nullptr;
}

void Base::forceClearGarbage()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Base::closeEvent(QCloseEvent* event)
{
    if (CreateLayout::instance().commands().closeWindow())
        event->accept();
    else
        event->ignore();
}

void Base::resizeEvent(QResizeEvent*)
{
    layoutPass();
}

void Base::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kBackground));
}

void Base::layoutPass()
{
    if (label)
        label->setGeometry(0, (height() - label->height()) / 2, width(), label->height());
    if (width() == lastWidth && height() == lastHeight)
        return;
    lastWidth = width();
    lastHeight = height();
    CreateLayout::instance().resize();
}

void Base::showStartupFailure(const QString& reason)
{
    removeBG();
    // Without its configuration the application cannot reach its documents, so the only way on is out.
    CustomAlert::show(reason + QStringLiteral("\n\n") + tr("Plandra closes when you press Ok."),
        tr("Plandra cannot start"), CustomAlert::OK, this, [](int) { QApplication::quit(); });
}

PlandraAndroid::PlandraAndroid(const QStringList& arguments)
    : args(arguments)
{
    Fonts::registerApplicationFonts();
    // Plain Qt widgets of every screen draw in the application's looks.
    if (!qobject_cast<AppSkinStyle*>(QApplication::style()))
        QApplication::setStyle(new AppSkinStyle);
    WFControlModel::instance().setPictureSource(&pictures);
    auto storage = std::make_unique<AIRWebController>();
    // A package named on the command line (or by the desktop's "open with") opens once the documents are ready.
    storage->setStartArguments(args);
    base = std::make_unique<Base>(std::move(storage));

    // Smoke checks and scripted runs learn which screen the application reached first.
    const QString report = qEnvironmentVariable("PLANDRA_REPORT_FIRST_SCREEN");
    if (!report.isEmpty()) {
        QObject::connect(
            &CreateLayout::instance(), &CreateLayout::firstScreenShown, base.get(), [report](const QString& name) {
                QFile file(report);
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    file.write(name.toUtf8() + '\n');
            });
    }
}

PlandraAndroid::~PlandraAndroid()
{
    // The windows go first: they may still call services while they are torn down.
    delete splash;
    base.reset();
}

void PlandraAndroid::start()
{
    splash = new SplashView;
    splash->showOver(base.get());
    const auto finishSplash = [launch = splash] {
        if (launch)
            launch->finish();
    };
    CreateLayout& layout = CreateLayout::instance();
    QObject::connect(&layout, &CreateLayout::firstScreenShown, splash, finishSplash);
    QObject::connect(&layout, &CreateLayout::startupFailed, splash, finishSplash);

    base->resize(DeviceScreen::size());
    base->show();
    // The event loop runs: the application is complete.
    QTimer::singleShot(0, base.get(), &Base::initApp);
}
