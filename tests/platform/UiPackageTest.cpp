/*
 * Builds screens from a small XML package written to disk and checks layout, pages, clicks,
 * transitions, lists and loaders through world bounds and a trace. The fixture writes the package
 * and sets the translation first; open() then creates the main component, puts it under a root in
 * the scene and stretches it to the window. Package coordinates count down from the top while
 * world bounds count up from the bottom, so expected positions are mirrored between the two.
 */
#include "AssetStage.h"
#include "Finder.h"
#include "Finger.h"
#include "core/Translation.h"
#include "scene/ScrollView.h"
#include "ui/Package.h"

namespace {

// A page can be given by name or by number: c1:ask and c1:1 are the two pages of c1. Positions mix
// percentages of the parent with pixels, so 100%-50 in the 300 high panel is 250 from its top.
constexpr std::string_view kPackage = R"(<package>
  <button name="wide" size="200 80">
    <controller name="state" pages="plain danger"/>
    <image name="face" picture="dot.png" size="100% 100%" slice="4"><when page="state:danger" color="#ff0000"/></image>
    <component><text name="title" center="50% 50%" size="90% 80%"/></component>
  </button>
  <component name="row" size="100% 100"><use name="pick" src="wide"/></component>
  <component name="main" size="720 1280">
    <controller name="c1" pages="ask done"/>
    <component name="panel" center="50% 50%" size="400 300">
      <text name="question" text="@question" size="100% 100" wrap="true" show="c1:ask"/>
      <use name="ok" src="wide" center="50% 100%-50" title="OK" page="state:danger">
        <when page="c1:1" at="100 40"/>
      </use>
    </component>
    <loader name="slot" at="100% 100%" pivot="1 1" size="100 100" fit="contain"/>
    <progress name="health" at="0 100%-20" size="50% 20"><image name="bar" color="#00ff00" size="100% 100%"/></progress>
    <list name="rows" item="row" size="100% 300" gap="10"/>
    <transition name="t0"><track target="panel" y="0:-100 0.5:0" scale="0:2 0.5:1"/></transition>
  </component>
</package>)";

class UiPackage : public AssetStage {
protected:
    UiPackage() {
        write("ui/demo.xml", kPackage);
        Translation::setLookup([](const std::string& key) { return "translated " + key; });
    }

    ui::Component* open() {
        ui::Component* view = ui::Package::createObject("demo", "main");
        ui::Root::create(scene, 10)->addChild(view);
        view->makeFullScreen();
        return view;
    }

    static void tap(const Node* node) { finger::tap(node->getWorldBounds().center()); }
};

TEST_F(UiPackage, AFullScreenComponentFitsEveryWindow) {
    ui::Component* view = open();
    view->getChild<ui::ProgressBar>("health")->setValue(25);
    for (const Size window : {Size(720, 1280), Size(720, 1600), Size(960, 1280)}) {
        Director::get().setWinSize(window);
        scene->setContentSize(window);
        view->getParent()->removeFromParent();
        ui::Root::create(scene, 0)->addChild(view);
        view->makeFullScreen();
        expectNear(view->getChild("panel/ok")->getWorldBounds(),
                   Rect::around(window.center() - Vec2(0, 100), {200, 80}));
        expectNear(view->getChild("slot")->getWorldBounds(), {window.width - 100, 0, 100, 100});
        // A quarter of a bar that spans half the window is an eighth of its width: 90 of 720.
        expectNear(view->getChild("health/bar")->getChildren().at(0)->getWorldBounds(), {0, 0, window.width / 8, 20});
    }
    EXPECT_TRUE(Log::takeBadAssets().empty());
}

TEST_F(UiPackage, ControllersShowHideAndRestore) {
    ui::Component* view = open();
    auto* ok = view->getChild<ui::Button>("panel/ok");
    EXPECT_NE(Finder::find("ok > dot.png"), nullptr);
    EXPECT_NE(Finder::find("translated question"), nullptr);
    EXPECT_EQ(ok->getTitle(), "OK");
    EXPECT_EQ(ok->getChild("face")->getColor(), Color(255, 0, 0));

    view->setPage("c1", "done");
    // Page 7 does not exist and leaves c1 on done, as the checks of the question and of y show.
    view->setPage("c1", 7);
    ok->setPage("state", 0);
    EXPECT_EQ(Finder::find("translated question"), nullptr);
    EXPECT_EQ(ok->getY(), 40);
    EXPECT_EQ(ok->getChild("face")->getColor(), Color::White);

    view->setPage("c1", "ask");
    EXPECT_EQ(ok->getY(), 250);
}

TEST_F(UiPackage, AClickGoesToTheTopmostObjectThatWantsIt) {
    add()->swallowTouches()->touch.ended = note("beneath ");
    ui::Component* view = open();
    ui::Object* ok = view->getChild("panel/ok");
    // The button takes the touch even with no listener, so the node beneath stays silent.
    tap(ok);
    view->addClickListener([this](const ui::Click& click) { trace += fmt::format("view@{} ", click.position.y); });
    ok->addClickListener(note("ok "));

    tap(ok);
    // A finger that starts on the button and lifts outside it makes no click.
    finger::fling(ok->getWorldBounds().center(), {10, 500});
    // An untouchable panel takes its children out of the hit test too, and the click falls to the
    // view at 1280 - 540 = 740 from the top.
    view->getChild("panel")->setTouchable(false);
    tap(ok);
    EXPECT_EQ(trace, "ok view@740 ");

    // The tree is taken away while the click is still being delivered; the earlier listener has
    // noted 780 by then, and the second tap finds just the node beneath.
    view->addClickListener([view] { view->getParent()->removeFromParent(); });
    finger::tap({10, 500});
    runFrames(1);
    finger::tap({10, 500});
    EXPECT_EQ(trace, "ok view@740 view@780 beneath ");
}

TEST_F(UiPackage, AlphaReachesTheObjectsInside) {
    ui::Component* view = open();
    view->setAlpha(0.5f);
    // Alphas multiply down the tree: 0.5 * 0.4 * 255 = 51. The health bar sits outside the panel
    // and would draw at half alpha, so it is hidden.
    view->getChild("panel")->setAlpha(0.4f);
    view->getChild("health")->setVisible(false);
    ASSERT_FALSE(drawn().empty());
    for (const auto& vertex : drawn()) EXPECT_NEAR(vertex.color.a, 51, 1);
}

TEST_F(UiPackage, ATransitionCompletesOnceAndWaitsOffStage) {
    const RefPtr<ui::Component> view = open();
    const ui::Object* panel = view->getChild("panel");
    view->playTransition("t0", note("dropped "));
    run(0.25);
    // Playing again starts over at once with the keys of time 0 and drops the callback of the
    // first play: double size and 100 up, from 640 to 740.
    view->playTransition("t0", note("done "));
    expectNear(panel->getWorldBounds(), Rect::around({360, 740}, {800, 600}));

    Node* root = view->getParent();
    view->removeFromParent();
    run(1);
    view->playTransition("absent", note("at once "));
    root->addChild(view);
    run(1);
    expectNear(panel->getWorldBounds(), Rect::around({360, 640}, {400, 300}));
    EXPECT_EQ(trace, "at once done ");
}

struct Row : ui::Component {
    void onConstruct() override { pick = getChild<ui::Button>("pick"); }
    ui::Button* pick = nullptr;
};

TEST_F(UiPackage, AListOfExtendedItemsScrollsAndTellsDragsFromClicks) {
    ui::Package::setExtension<Row>("ui://demo/row");
    auto* list = open()->getChild<ui::List>("rows");
    for (int number = 0; number < 10; ++number) {
        // Inserting at 0 reverses the order: item 0 carries number 9 and item 9 number 0.
        list->addItemAt<Row>(0)->pick->addClickListener(note(std::to_string(number)));
    }
    expectNear(list->getItems()[1]->getWorldBounds(), {0, 1070, 720, 100});
    finger::tap({100, 1250});
    // This point lies below the list's 300 pixels, over a row that is clipped, so no click comes.
    finger::tap({100, 920});

    list->scrollToView(9);
    // Row 8 is already in view after the jump to row 9, so asking for it moves nothing.
    list->scrollToView(8);
    expectNear(list->getItems()[9]->getWorldBounds(), {0, 980, 720, 100});
    finger::tap({100, 1040});
    finger::fling({100, 1060}, {100, 1010});
    EXPECT_LT(list->getScrollView()->getContentOffset().y, 0);
    EXPECT_EQ(trace, "90");
}

TEST_F(UiPackage, ALoaderHoldsAPictureAComponentOrNothing) {
    auto* slot = open()->getChild<ui::Loader>("slot");
    slot->setUrl("dot.png");
    // The picture is twice as wide as high, so it fills the slot's width and is centred in height:
    // (100 - 50) / 2 = 25.
    expectNear(Finder::find("slot > dot.png")->getWorldBounds(), {620, 25, 100, 50});
    slot->setUrl("ui://demo/wide");
    expectNear(slot->getComponent<ui::Button>()->getWorldBounds(), {620, 30, 100, 40});
    slot->setUrl("");
    EXPECT_EQ(slot->getChildrenCount(), 0);
}

TEST_F(UiPackage, AMalformedPackageGivesNullAndIsReported) {
    // Puts the piece into an otherwise complete component, with a controller c whose one page is a
    // for the pieces that refer to pages.
    const auto holding = [](std::string inside) {
        return R"(<package><component name="main"><controller name="c" pages="a"/>)" + inside +
               "</component></package>";
    };
    const std::string files[] = {
        "",
        "<package><component",
        "<package/>",
        R"(<package><image name="main"/></package>)",
        holding("<video/>"),
        holding(R"(<image colour="#ffffff"/>)"),
        holding(R"(<image picture="none.png"/>)"),
        holding(R"(<text size="50%% 10"/>)"),
        holding(R"(<text fontSize="-3"/>)"),
        holding(R"(<text show="c:b"/>)"),
        holding(R"(<text show="other:a"/>)"),
        holding(R"(<text><when page="c:a" alpha="much"/></text>)"),
        holding(R"(<controller name="empty"/>)"),
        holding(R"(<use src="main"/><use src="main"/>)"),
        holding(R"(<loader url="main"/>)"),
        holding(R"(<transition><track target="nobody" x="0:0"/></transition>)"),
        holding(R"(<transition><track x="0"/></transition>)"),
    };
    for (int number = 0; const std::string& text : files) {
        SCOPED_TRACE(text);
        const std::string name = fmt::format("bad{}", ++number);
        write("ui/" + name + ".xml", text);
        EXPECT_EQ(ui::Package::createObject(name, "main"), nullptr);
        expectReported("ui/" + name + ".xml");
    }
    EXPECT_FALSE(ui::Package::add("absent"));
    expectReported("ui/absent.xml");
}

}  // namespace
