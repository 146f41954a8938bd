/*
 * Drives a scroll view and a table through simulated touches, wheel turns and frames, and checks
 * where the content comes to rest. The content offset is negative at the start, where the top of
 * the content shows, and rises to 0 at the end. Touches go in through the finger helpers or Input,
 * run lets the glides and springs play out, and the callbacks write to a shared trace whose text
 * gives the order of events. The table tests build on the same scrolling and add which rows exist,
 * how often sizes are asked for and which cell a tap names.
 */
#include "Finger.h"
#include "Stage.h"
#include "render/Snapshot.h"
#include "scene/ColorLayer.h"
#include "scene/TableView.h"

namespace {

/// A window from (100, 100) to (500, 600) at the top of a container 3000 high.
class Scrolling : public Stage {
protected:
    // The offset that shows the top of the content: the window's height less the container's, 500
    // - 3000.
    static constexpr float kTop = -2500;

    Scrolling() {
        // Added before the view, so it lies beneath it, and it claims no touch: it only records
        // the touches that the view let through.
        add()->addTouchListener({.began = [this] {
            trace += "beneath ";
            return false;
        }});
        view->setPosition(100, 100);
        view->setContentSize({400, 3000});
        view->scrollToStart();
        scene->addChild(view);
    }

    // The distance from the top: 0 at the start, 2500 at the end, below 0 when pulled past the
    // start.
    float scrolled() const { return view->getContentOffset().y - kTop; }

    RefPtr<ScrollView> view = ScrollView::create({400, 500});
};

TEST_F(Scrolling, FollowsTheFingerAndStaysWhenItRestsBeforeLifting) {
    finger::drag({300, 200}, {340, 510});
    // The finger travels 310 and the content 300: the first 10 do not scroll. The 40 sideways have
    // no effect at all.
    EXPECT_NEAR(scrolled(), 300, 0.1);
    EXPECT_EQ(view->getContentOffset().x, 0);
    // The rest before lifting lets the finger's speed die away, so no glide follows.
    run(0.4);
    Input::touchEnded({340, 510});
    run(1);
    EXPECT_NEAR(scrolled(), 300, 0.5);
}

TEST_F(Scrolling, GlidesAfterAFlingUntilItRestsOrIsCaught) {
    finger::fling({300, 200}, {300, 510});
    run(0.2);
    const float caughtAt = scrolled();
    // The finger itself covers only 310, so anything over 500 comes from the glide.
    EXPECT_GT(caughtAt, 500);
    finger::tap({300, 300});
    run(1);
    EXPECT_EQ(scrolled(), caughtAt);

    finger::fling({300, 200}, {300, 510});
    run(3);
    // Set only after three seconds, so that an empty trace means the view no longer moves at all,
    // not even by tiny steps.
    view->setScrollCallback(note("moved"));
    run(1);
    EXPECT_EQ(trace, "");
}

TEST_F(Scrolling, SpringsBackFromItsEndsUnlessItDoesNotBounce) {
    finger::drag({300, 500}, {300, 200});
    // The finger pulls 300 past the start, but the content follows with resistance and goes less
    // than 200 beyond it.
    EXPECT_LT(scrolled(), -50);
    EXPECT_GT(scrolled(), -200);
    Input::touchCancelled();
    run(1);
    EXPECT_EQ(scrolled(), 0);

    // Only 400 before the end, so that the fling runs into it and has to spring back to exactly 0.
    view->setContentOffset({0, -400});
    finger::fling({300, 200}, {300, 500}, 4);
    run(2);
    EXPECT_EQ(view->getContentOffset().y, 0);

    view->setBounceable(false);
    finger::drag({300, 200}, {300, 500});
    EXPECT_EQ(view->getContentOffset().y, 0);
}

TEST_F(Scrolling, TheWheelScrollsOnlyOverTheWindowAndStopsAtTheEnds) {
    // At x 600 the pointer is right of the window, which ends at 500.
    Input::wheel({600, 300}, -1);
    run(1);
    EXPECT_EQ(scrolled(), 0);
    Input::wheel({300, 300}, -1);
    Input::wheel({300, 300}, -1);
    run(1);
    // Two steps of the wheel move 130 each.
    EXPECT_EQ(scrolled(), 260);
    Input::wheel({300, 300}, 50);
    run(1);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(Scrolling, SwallowsTouchesInItsWindowButSharesThemWithWhatIsInside) {
    Node* button = add(view->getContainer());
    button->addTouchListener(
        {.began = [&](const Touch& touch) { return !ScrollView::isClippedAt(*button, touch.location); },
         .ended = note("button ")});
    finger::fling({300, 200}, {300, 400});
    EXPECT_GT(scrolled(), 0);
    finger::tap({300, 700});
    view->setVisible(false);
    finger::tap({300, 300});
    // The fling gives the first "button" and nothing beneath, as the view swallows it. The tap at
    // 700 is above the window, so the button declines and only "beneath" is written. With the view
    // hidden nothing is swallowed: "beneath" comes when the touch begins, "button" when it ends.
    EXPECT_EQ(trace, "button beneath beneath button ");
}

TEST_F(Scrolling, ShortContentRestsAtTheTopAndOnlyTheWindowIsDrawn) {
    view->setContentSize({400, 200});
    view->setContentOffset({0, 0});
    // Content of 200 in a window of 500 is pushed up by 300, so that it hangs from the top and not
    // from the bottom.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 300));

    view->getContainer()->addChild(ColorLayer::create({255, 0, 0}, {2000, 2000}));
    const Image shot = Snapshot::ofScene();
    // Image rows count from the top and the scene's y from the bottom, hence 1280 - y. The points
    // are just inside the window's top edge at 600, just above it, and just right of its edge at
    // 500.
    EXPECT_EQ(shot.at(300, 1280 - 590), Color(255, 0, 0));
    EXPECT_EQ(shot.at(300, 1280 - 610), Color::Black);
    EXPECT_EQ(shot.at(510, 1280 - 590), Color::Black);
}

TEST_F(Scrolling, ItsCallbackMayRemoveIt) {
    view->setScrollCallback([](ScrollView* self) { self->removeFromParent(); });
    // The fixture gives up its own reference, so the scene holds the last one and the removal
    // within the callback destroys the view while the fling is still being handled.
    const WeakPtr<ScrollView> watched = std::exchange(view, nullptr).get();
    finger::fling({300, 200}, {300, 400});
    EXPECT_EQ(watched.get(), nullptr);
}

/// A window of 400 x 500 at the origin; even rows are 100 high and odd ones 50.
class Table : public Stage {
protected:
    Table() { scene->addChild(table); }

    std::vector<int> shown() const {
        std::vector<int> indexes;
        for (const TableViewCell* cell : table->getVisibleCells()) indexes.push_back(cell->getIndex());
        return indexes;
    }

    int rows = 100'000;
    int sizesAsked = 0;
    int cellsMade = 0;
    TableView* table = TableView::create({400, 500}, {.count = [this] { return rows; },
                                                      .cellSize =
                                                          [this](int index) {
                                                              ++sizesAsked;
                                                              return Size(200, index % 2 ? 50 : 100);
                                                          },
                                                      .cellAt =
                                                          [this] {
                                                              // A reused cell is taken first, so cellsMade counts
                                                              // only those that had to be created. The lambda
                                                              // reads table when called, so it must not be called
                                                              // before create has returned.
                                                              if (auto* reused = table->dequeueCell()) return reused;
                                                              ++cellsMade;
                                                              return TableViewCell::create();
                                                          }});
};

TEST_F(Table, KeepsOnlyTheCellsInSightAndAsksForNoSizeWhileScrolling) {
    table->reloadData();
    // Rows 0 to 5 take 450 of the 500, and row 6 is cut by the window's lower edge. Row 1 ends 150
    // below the top, so its corner is at 500 - 150 = 350.
    EXPECT_EQ(shown(), (std::vector{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(table->cellAtIndex(1)->convertToWorldSpace({}), Vec2(0, 350));

    // The reload may ask for sizes; from here on scrolling must manage with what it learned.
    sizesAsked = 0;
    for (int flings = 0; flings < 5; ++flings) {
        finger::fling({200, 50}, {200, 450});
        run(0.5);
    }
    EXPECT_GT(shown().front(), 40);
    EXPECT_EQ(table->getContainer()->getChildrenCount(), std::ssize(shown()));
    // Seven cells fill the window at first and one more may be needed on the way; all other rows
    // get cells that went out of sight.
    EXPECT_LE(cellsMade, 8);
    EXPECT_EQ(sizesAsked, 0);

    table->setContentOffset({0, 0});
    EXPECT_EQ(shown().back(), rows - 1);
}

TEST_F(Table, ReloadsQuietlyAtTheStartOrInPlace) {
    rows = 40;
    table->reloadData();
    // Two rows take 150 together, so 1500 down puts row 20 at the top. The callback is set
    // afterwards, so that this move leaves no trace.
    table->setContentOffset(table->getContentOffset() + Vec2(0, 1500));
    table->setScrollCallback(note("scrolled"));

    rows = 30;
    table->reloadInPlace();
    EXPECT_EQ(shown().front(), 20);
    rows = 12;
    // Twelve rows are only 900 high, so the old place no longer exists and the table settles at
    // its end, with row 11 last.
    table->reloadInPlace();
    EXPECT_EQ(shown().back(), 11);
    table->reloadData();
    EXPECT_EQ(shown().front(), 0);
    rows = 0;
    table->reloadData();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(trace, "");
}

TEST_F(Table, ATapNamesItsCellInEveryOrderAndADragNamesNone) {
    rows = 20;
    table->setCellTouchedCallback([this](TableViewCell* cell) { trace += std::to_string(cell->getIndex()); });
    table->reloadData();
    finger::tap({250, 380});
    finger::fling({250, 380}, {250, 340});

    table->setFillOrder(TableView::FillOrder::BottomUp);
    table->reloadData();
    finger::tap({250, 380});

    table->setDirection(TableView::Direction::Horizontal);
    table->reloadData();
    finger::drag({390, 100}, {180, 100});
    run(0.5);
    Input::touchEnded({180, 100});
    finger::tap({250, 380});
    // First, y 380 is 120 below the top, in row 1 (100 to 150). Filled from the bottom, 380 lies
    // in row 4 (300 to 400). Sideways, the drag scrolls about 200, so x 250 is about 450 into the
    // content, in cell 2 (400 to 600). The fling and the drag add nothing.
    EXPECT_EQ(trace, "142");
}

}  // namespace
