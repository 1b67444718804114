/*
 * Puts one screen on the shared Editor's canvas for tests run once per scale factor, with
 * recorders standing in for the edits and the workspace. The fixture pushes a TestPage into
 * WFControlModel, hands both recorders to the editor and only then opens page 0, so calls made
 * during opening are recorded too. Tests add controls to the page, send mouse events to the canvas
 * viewport in pixels and read back the recorders' lists.
 */
#pragma once

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "controls/ControlFixture.h"
#include "editor/CanvasViewport.h"
#include "editor/Editor.h"
#include "editor/EditorCanvas.h"
#include "editor/EditorPageHost.h"
#include "editor/transform/TransformOperations.h"
#include "editor/transform/TransformTool.h"
#include "model/ScreenView.h"
#include "view/QuietPageHost.h"

#include <QPaintEvent>
#include <QTest>

/// A screen view as the canvas sees one: a controls layer with control views at their transform's place.
class TestPage final : public UIComponent, public ScreenView {
public:
    explicit TestPage(const XmlNode& pageElement)
        : page(pageElement)
        , holder(new UIComponent(this))
    {
        holder->setId(QString::fromLatin1(Constants::STR_PAGE_CONTROLS_CONTAINER));
        setId(page.attribute(u"id"));
    }

    // Keeps markup and view in step: the element goes into the page's controls node, reachable
    // through dataProvider(), and its view goes under the holder, which getContentRect() measures.
    // Position and size are read from the transform once, here.
    UIComponent* add(const XmlNode& element)
    {
        page.firstElement(u"controls").appendChild(element);
        WFBase* view = ControlFactory::instance().makeView(element);
        holder->addChild(view);
        const XmlNode t = element.firstElement(u"transform");
        view->setPos(Numbers::parse(t.attribute(u"x")), Numbers::parse(t.attribute(u"y")));
        view->setSize(Numbers::parse(t.attribute(u"width")), Numbers::parse(t.attribute(u"height")));
        SkinUtil::applyTheme(view);
        view->validateNow();
        return view;
    }

    XmlNode dataProvider() const override { return page; }
    void showHideMarkupComponents(bool, bool) override { }
    QRectF getContentRect() const override
    {
        // Uniting with a null rectangle yields the other one, so the first view sets the bounds
        // and an empty page gives a null rectangle. Views at (10,10) sized 20x20 and at (50,0)
        // sized 10x10 give (10,0) sized 50x30. The cast is unchecked, so each child of the holder
        // must be a UIComponent.
        QRectF content;
        for (QGraphicsItem* child : holder->childItems()) {
            auto* view = static_cast<UIComponent*>(child);
            content |= QRectF(view->pos(), QSizeF(view->width(), view->height()));
        }
        return content;
    }
    void render(QPainter&) override { }
    void removeAllItems() override { }

private:
    XmlNode page;
    UIComponent* holder;
};

/// Collects what the canvas is asked to draw again, as a window keeps every pixel it is not asked to draw.
class PaintRecorder final : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // False lets the event go on to the watched widget, so recording does not stop it from
        // painting.
        return false;
    }
};

/// The screen views' host as far as the canvas serves it.
using CanvasPageHost = QuietPageHost<EditorPageHost>;

/// Records the edits that the canvas makes.
class RecordingEdits final : public ControlEdits {
public:
    struct Move {
        QStringList ids;
        QList<QPointF> positions;
        bool nested = false;
    };
    QList<Move> moves;
    QList<std::pair<QStringList, QList<QRectF>>> scales;
    QList<XmlNode> added;

    void moveControls(int, const QStringList& ids, const QList<QPointF>& positions,
        const std::optional<NestingRecord>& insert) override
    {
        moves.append({ids, positions, insert.has_value()});
    }
    void scaleControls(int, const QStringList& ids, const QList<QRectF>& bounds) override
    {
        scales.append({ids, bounds});
    }
    void setAutoSize(int, const QStringList& ids, bool autoSize) override { autoSized.append({ids, autoSize}); }
    QList<std::pair<QStringList, bool>> autoSized;

    void deleteControls(int, const QStringList& ids, const std::optional<ContainerTarget>&, const QString&) override
    {
        deleted.append(ids);
    }
    QList<QStringList> deleted;

    void addControls(
        int, const QList<XmlNode>& elements, const std::optional<ContainerTarget>& container, const QString&) override
    {
        // Elements are flattened into one list while the container gets one entry per call: adding
        // two elements together grows added by two and addedInto by one, so indexes into the two
        // lists need not agree.
        added.append(elements);
        addedInto.append(container ? container->containerID : QString());
    }
    /// Per addition, the container it went into, or empty.
    QStringList addedInto;
};

/// A workspace that may deny the edit right and keeps the tips it was asked to show.
class RecordingHost final : public EditorHost {
public:
    bool isEditPermission() const override { return mayEdit; }
    void addNewTip(const QString& key, const QList<TipOption>& options) override
    {
        tips.append(key);
        lastOptions = options;
    }
    void documentRenderingComplete() override { ++completions; }
    void showNewMaster() override { ++masterDialogs; }
    void askYesNo(const QString& alertKey, std::function<void(bool yes)> answer) override
    {
        questions.append(alertKey);
        // Answers before askYesNo() returns, so a test has to set answerYes beforehand; left
        // alone, the answer is no.
        answer(answerYes);
    }
    void updateLockStatus() override { ++lockRefreshes; }

    bool mayEdit = true;
    QStringList tips;
    QList<TipOption> lastOptions;
    int completions = 0;
    int masterDialogs = 0;
    bool answerYes = false;
    QStringList questions;
    int lockRefreshes = 0;
};

/// Lets screens grow to the largest size the canvas takes, 4095 points either way.
inline void allowLargestScreens()
{
    WFControlModel& model = WFControlModel::instance();
    model.INT_MAX_PAGE_WIDTH = 4095;
    model.INT_MAX_PAGE_HEIGHT = 4095;
}

// The id doubles as the label, and extra is pasted unescaped into the transform tag, so it has to
// be valid attribute text. The multi-argument arg() fills all places in one pass, so a percent
// sign inside an argument is not taken for another place.
inline XmlNode buttonElement(const QString& id, double x, double y, double w, double h, const QString& extra = {})
{
    return parseControl(
        QStringLiteral("<control name=\"Button\" id=\"%1\"><data><label>%1</label></data>"
                       "<transform x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\" isAutoSize=\"false\" %6/>"
                       "</control>")
            .arg(id, Numbers::format(x), Numbers::format(y), Numbers::format(w), Numbers::format(h), extra));
}

/// A canvas 800 x 600 pixels wide at the scale factor of the test's parameter, showing one screen.
class EditorFixture : public ControlFixture, public ::testing::WithParamInterface<int> {
protected:
    EditorFixture()
    {
        ManageModel::instance().appScaleFactor = scale();
        allowLargestScreens();
        WFControlModel& model = WFControlModel::instance();
        pageElement = parseControl(u"<page id=\"p1\" name=\"Home\"><controls/></page>"_qs);
        page = new TestPage(pageElement);
        model.acPages.push_back(ScreenViewPtr(page));
        model.setIsDocumentRendered(true);
        editor().setEdits(&edits);
        editor().setHost(&host);
        editor().widget()->resize(800, 600);
        editor().widget()->show();
        editor().changeViewPage(0, std::nullopt, true);
    }
    ~EditorFixture() override
    {
        editor().widget()->hide();
        // The editor is not destroyed with the fixture, so it must let go of the host member
        // before that goes away.
        editor().setHost(nullptr);
    }

    int scale() const { return GetParam(); }
    Editor& editor() { return Editor::instance(); }
    QWidget* surface() { return editor().canvas()->viewport(); }
    CanvasViewport& viewport() { return editor().viewport(); }

    /// The canvas pixel of a page point.
    QPoint pixelOf(const QPointF& pagePoint)
    {
        // Maps in two steps, page to holder and holder to canvas, then rounds to the nearest whole
        // pixel.
        return viewport().holderToCanvas(viewport().pageToHolder(pagePoint)).toPoint();
    }
    void drag(const QList<QPoint>& points)
    {
        // Needs at least one point; a single one gives a press and a release on the spot. Moves
        // jump straight from point to point, so a test that needs positions in between must list
        // them.
        QTest::mousePress(surface(), Qt::LeftButton, {}, points.first());
        for (qsizetype i = 1; i < points.size(); ++i)
            QTest::mouseMove(surface(), points[i]);
        QTest::mouseRelease(surface(), Qt::LeftButton, {}, points.last());
    }
    void tap(const QPoint& point) { QTest::mouseClick(surface(), Qt::LeftButton, {}, point); }

    XmlNode pageElement;
    TestPage* page;
    RecordingEdits edits;
    RecordingHost host;
};
