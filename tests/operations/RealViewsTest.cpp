/*
 * Runs move, delete and undo against real screen views instead of fake ones, and checks what the
 * views show afterwards. An operation reports its change to the canvas, the canvas binds the page
 * to its element again, and the test then reads positions and children from the page. The page has
 * to be registered with the data helper first, because the canvas looks it up there by screen
 * index.
 */
#include "operations/AddDeleteControlOperations.h"
#include "operations/MoveScaleOperations.h"
#include "operations/UndoRedoManager.h"
#include "view/ViewFixture.h"

#include "model/DataHelper.h"

namespace {

/// A canvas whose screen views follow the operations by binding their element again, as the simplest editor would.
class RebindingCanvas final : public OperationCanvas {
public:
    void showScreen(int, bool, bool) override { }
    void select(const QStringList& ids) override { selection = ids; }
    void controlsChanged(int screenIndex, const ControlChanges&) override { rebind(screenIndex); }
    void screenChanged(int screenIndex) override { rebind(screenIndex); }
    ScreenViewPtr createScreenView(const XmlNode&) override { return nullptr; }
    void releaseScreen(ScreenView*) override { }
    void screensChanged() override { }
    void operationComplete(bool) override { }
    void notify(const QString&) override { }

    QStringList selection;

private:
    static void rebind(int screenIndex)
    {
        // A missing page or a view of another type gives null; the assertion then returns from
        // this function before the pointer is used.
        auto* page = dynamic_cast<Page*>(DataHelper::instance().getPageInstance(screenIndex));
        ASSERT_TRUE(page);
        // Setting the same element again makes the view read its changed content; validating at
        // once lets the test look at positions right after the operation.
        page->setDataProvider(page->dataProvider());
        page->validateNow();
    }
};

} // namespace

class OperationsOnViews : public ViewFixture {
protected:
    void SetUp() override
    {
        page = open(buttonsScreen(3));
        registerPage(page);
        OperationServices::instance().canvas = &canvas;
    }

    template <class Op, class... Args> void run(Args&&... args)
    {
        auto operation = std::make_shared<Op>(std::forward<Args>(args)...);
        operation->isUndoable = true;
        operation->doOperation();
    }

    Page* page = nullptr;
    RebindingCanvas canvas;
};

TEST_F(OperationsOnViews, ViewsFollowMovesAddsDeletesAndTheirUndo)
{
    run<MoveOperation>(QStringList{"b1"}, QList<QPointF>{{300, 200}}, 0);
    ASSERT_TRUE(page->getChildByID("b1"));
    EXPECT_EQ(page->getChildByID("b1")->pos(), QPointF(300, 200));

    run<DeleteControlOperation>(0, QStringList{"b0"});
    EXPECT_EQ(page->getChildByID("b0"), nullptr);
    EXPECT_EQ(page->numTotalControls(), 2);

    UndoRedoManager::instance().undo();
    ASSERT_TRUE(page->getChildByID("b0"));
    EXPECT_EQ(idsOf(page->getAllObjects()), (QStringList{"b0", "b1", "b2"}));
    // Undo runs backwards: the first call brought b0 back, this one reverts the earlier move, so
    // b1 returns from (300, 200) to (10, 10) and is selected.
    UndoRedoManager::instance().undo();
    EXPECT_EQ(page->getChildByID("b1")->pos(), QPointF(10, 10));
    EXPECT_EQ(canvas.selection, (QStringList{"b1"}));
}
