/*
 * Tests the game's own advertisements from the JSON list to the views that show them.
 * AdsViewManager turns list entries into AdsViewModel objects and hands them out in turn, with
 * separate positions for banners and full pages kept in Store. Those positions outlive a manager,
 * so a test sets them before it creates one. Parsing tests write small lists with entry() and
 * managerOf(), while most view tests use the packaged list and read the recorded Java calls to see
 * which store page was opened.
 */
#include <map>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "Shots.h"
#include "core/Log.h"
#include "gui/Kit.h"
#include "gui/Scenery.h"
#include "io/Files.h"
#include "io/Store.h"
#include "java/JavaVm.h"
#include "myad/AdsViewManager.h"
#include "myad/AdsViewModel.h"
#include "myad/AppWallLayer.h"
#include "myad/AppwallButton.h"
#include "myad/BannerAdsView.h"
#include "myad/InterstitialAdsView.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An entry with every required member, of which `changes` replace some or add others; a change to nothing drops
/// the member.
std::string entry(const std::string& id, std::map<std::string, std::string> changes = {}) {
    // Values are raw JSON with their own quotes, so a change can alter the type as well: {"name",
    // "5"} makes the name a number, which a quoted 5 would not.
    std::map<std::string, std::string> members{{"android_id", fmt::format("\"{}\"", id)},
                                               {"name", fmt::format("\"App {}\"", id)},
                                               {"banner_img", R"("img/ads/apps/orbit_banner.png")"},
                                               {"event_banner_show", R"("s")"},
                                               {"event_banner_open", R"("o")"},
                                               {"full_img", R"("img/ads/apps/orbit_full.png")"},
                                               {"event_full_show", R"("fs")"},
                                               {"event_full_open", R"("fo")"}};
    // `changes` was passed by value and belongs to this call, so its texts can be moved out.
    for (auto& [key, value] : changes) members[key] = std::move(value);
    std::vector<std::string> parts;
    for (const auto& [key, value] : members) {
        if (!value.empty()) parts.push_back(fmt::format("\"{}\":{}", key, value));
    }
    // The doubled braces print as single ones, and the pair inside them takes the joined members.
    return fmt::format("{{{}}}", fmt::join(parts, ","));
}

class HouseAds : public GameTest {
protected:
    HouseAds() {
        java.record();
        addSky(runningScene());
    }

    /// A manager that has read `list` from a file of its own.
    RefPtr<AdsViewManager> managerOf(const std::string& list) {
        const std::string path = saveFolder.path() + "ads_list.json";
        // The file must be written before init() reads it. Later calls overwrite the same path, so
        // a manager has to keep its entries in memory.
        Files::write(path, list);
        auto manager = makeRef<AdsViewManager>();
        manager->init(path);
        return manager;
    }

    std::vector<std::string> idsOf(const AdsViewManager& manager) {
        std::vector<std::string> ids;
        for (int i = 0; i < manager.getAdsCount(); ++i) ids.push_back(manager.getAds(i)->getAppId());
        return ids;
    }

    /// A button under everything that counts the touches that reach it.
    void addFloor() {
        // The pages under test are shown at order 1 or above, so a touch arrives here only if they
        // let it through.
        put(runningScene(), MySprite::createEmpty(winSize(), [this] { ++floorTouches; }), winSize().center());
    }

    JavaVm& java = JavaVm::get();
    int floorTouches = 0;
};

TEST_F(HouseAds, ListKeepsTheFirstThreeWellFormedEntries) {
    // The limit counts places in the list, not good entries: with a bad second entry among four
    // the result is a and c, and d is not moved up. Bad elements within the first three are
    // skipped one by one.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {fmt::format("[{},{},{},{},{}]", entry("a"), entry("b"), entry("c"), entry("d"), entry("e")), {"a", "b", "c"}},
        {fmt::format("[{},{},{},{}]", entry("a"), entry(""), entry("c"), entry("d")), {"a", "c"}},
        {fmt::format(R"([7,"x",{}])", entry("c")), {"c"}},
        {fmt::format("[{},{},{}]", entry("a", {{"event_full_open", ""}}), entry("b", {{"name", "5"}}), entry("c")),
         {"c"}},
        {fmt::format("[{},{}]", entry("a", {{"android_id", "7"}}), entry("b")), {"b"}},
        {fmt::format("[{},{}]", entry("a", {{"full_img", "null"}}), entry("b", {{"icon", "3"}})), {"b"}},
        {"[]", {}},
        {R"({"android_id":"a"})", {}},
        {"[{", {}},
        {"", {}},
    };
    // A required member that is missing, empty or of the wrong type drops its entry, while a bad
    // optional one, such as a number for the icon, does not. A root that is no array, cut-off text
    // and an empty file each give an empty list.
    for (const auto& [list, ids] : cases) EXPECT_EQ(idsOf(*managerOf(list)), ids) << list;

    // Without a list the stored turns are not even read.
    Store::setInt("banner_index", 2);
    Store::setInt("full_index", 1);
    const RefPtr<AdsViewManager> missing = makeRef<AdsViewManager>();
    missing->init(saveFolder.path() + "none.json");
    EXPECT_EQ(missing->getAdsCount(), 0);
    EXPECT_EQ(missing->getCurBannerAdsIndex(), 0);
    EXPECT_EQ(missing->getCurFullAdsIndex(), 0);
    EXPECT_EQ(missing->getNextFullAds(), nullptr);
    // The stored position was 1 and is 0 after the request that found no entry.
    EXPECT_EQ(Store::getInt("full_index", -1), 0);
}

TEST_F(HouseAds, OptionalMembersAreReadAllOrNothing) {
    const RefPtr<AdsViewManager> manager = managerOf(fmt::format(
        "[{},{},{}]",
        entry("whole", {{"icon", R"("i.png")"},
                        {"banner2_img", R"("b2")"},
                        {"event_banner2_show", R"("s2")"},
                        {"event_banner2_open", R"("o2")"},
                        {"portrait", "true"}}),
        entry("part", {{"banner2_img", R"("b2")"}, {"event_banner2_show", R"("s2")"}, {"portrait", R"("true")"}}),
        entry("bare")));
    const AdsViewModel& whole = *manager->getAds(0);
    EXPECT_EQ(whole.getModelType(), AdsViewModel::kHouseAd);
    EXPECT_EQ(whole.getAppName(), "App whole");
    EXPECT_EQ(whole.getAppIcon(), "i.png");
    // Joining the three texts checks them together, and since they differ, a mix-up between
    // members would show.
    EXPECT_EQ(whole.getBanner2Img() + whole.getBanner2EventShow() + whole.getBanner2EventOpen(), "b2s2o2");
    EXPECT_TRUE(whole.getIsPortrait());
    // This entry lacks event_banner2_open, so the two second-banner members it does have are
    // dropped too. Its `portrait` is the text "true" rather than the JSON value, and counts as
    // false.
    const AdsViewModel& part = *manager->getAds(1);
    EXPECT_EQ(part.getBanner2Img() + part.getBanner2EventShow() + part.getBanner2EventOpen(), "");
    EXPECT_FALSE(part.getIsPortrait());
    EXPECT_FALSE(manager->getAds(2)->getIsPortrait());
    EXPECT_EQ(manager->getAds(3), nullptr);
}

TEST_F(HouseAds, TurnsGoRoundAndRestartBeyondTheList) {
    // Position 7 lies beyond a list of two, so the turn restarts at the first entry.
    Store::setInt("banner_index", 7);
    const RefPtr<AdsViewManager> manager = managerOf(fmt::format("[{},{}]", entry("a"), entry("b")));
    std::vector<std::pair<std::string, int>> turns;
    for (int i = 0; i < 3; ++i) {
        // getNextBannerAds() also moves the stored position on. The id is taken in a statement of
        // its own because the arguments of one call have no fixed order.
        const std::string id = manager->getNextBannerAds()->getAppId();
        turns.emplace_back(id, Store::getInt("banner_index", -1));
    }
    // The stored number already points to the next entry: a is handed out with 1 stored, then b
    // with 0, then a again.
    EXPECT_THAT(turns, ElementsAre(std::pair{"a", 1}, std::pair{"b", 0}, std::pair{"a", 1}));
    // Three banner turns have not moved the full-page position.
    EXPECT_EQ(manager->getNextFullAds()->getAppId(), "a");

    // The count is cut to kMaxAds, yet just two entries exist. A place below the count can
    // therefore be empty, and getAds() gives null for it.
    manager->setAdsCount(99);
    EXPECT_EQ(manager->getAdsCount(), AdsViewManager::kMaxAds);
    EXPECT_EQ(manager->getAds(2), nullptr);
    EXPECT_EQ(manager->getAdsById("none"), nullptr);
}

TEST_F(HouseAds, LookupsGiveTheFirstMatch) {
    const RefPtr<AdsViewManager> manager =
        managerOf(fmt::format("[{},{}]", entry("same"), entry("same", {{"name", R"("Other")"}})));
    // Entries with the same id are both kept, and the earlier one is found.
    EXPECT_EQ(manager->getAdsById("same"), manager->getAds(0));
    EXPECT_EQ(manager->getAdsByName("Other"), manager->getAds(1));
    // Names are compared with their case, so "app same" does not match "App same".
    EXPECT_EQ(manager->getAdsByName("app same"), nullptr);
}

TEST_F(HouseAds, PackagedListHoldsOurOwnApps) {
    AdsViewManager& manager = *AdsViewManager::getInstance();
    ASSERT_EQ(manager.getAdsCount(), 3);
    for (int i = 0; i < manager.getAdsCount(); ++i) {
        const AdsViewModel& ad = *manager.getAds(i);
        EXPECT_THAT(ad.getAppId(), testing::StartsWith("cn.tonvale."));
        // BannerAdsView::create() gives null when its picture is missing, so a wrong path in the
        // packaged list would cost a banner.
        EXPECT_NE(vkr_GetSpriteFrame(ad.getBannerImg()), nullptr);
        EXPECT_NE(vkr_GetSpriteFrame(ad.getFullImg()), nullptr);
    }
}

TEST_F(HouseAds, BannerOpensTheStorePageAndStays) {
    AdsViewModel* ad = AdsViewManager::getInstance()->getAds(0);
    BannerAdsView* banner = show(BannerAdsView::create(ad));
    ASSERT_NE(banner, nullptr);
    banner->setPosition(winSize().at(0.5f, 0.12f));
    drive.wait(1.6);
    saveShot(drive, "houseads-banner");
    java.takeCalls();
    drive.tap(banner);
    EXPECT_THAT(java.takeCalls("doOpenStoreUrl"), ElementsAre("doOpenStoreUrl(cn.tonvale.lanterns)"));
    // The tap opens the store page but leaves the banner in the scene, unlike the full page.
    EXPECT_EQ(banner->getParent(), runningScene());

    EXPECT_EQ(BannerAdsView::create(nullptr), nullptr);
    auto broken = makeRef<AdsViewModel>();
    broken->setBannerImg("img/ads/apps/none.png");
    EXPECT_EQ(BannerAdsView::create(broken), nullptr);
    // Exactly one bad asset is logged, so the missing picture is reported and the null entry
    // before it is not.
    EXPECT_THAT(Log::takeBadAssets(), ElementsAre(testing::HasSubstr("img/ads/apps/none.png")));
}

TEST_F(HouseAds, FullPageTakesEveryTouchAndLeavesByEitherButton) {
    addFloor();
    AdsViewModel* ad = AdsViewManager::getInstance()->getAds(1);
    // Held weakly because the tap on "open" may destroy the page. The check after that tap accepts
    // a page that is gone or merely detached.
    const WeakPtr<InterstitialAdsView> page = show(InterstitialAdsView::create(ad), 1);
    drive.wait(0.5);
    saveShot(drive, "houseads-full");
    drive.tap(winSize().at(0.5f, 0.02f));
    EXPECT_EQ(floorTouches, 0);
    java.takeCalls();
    drive.tap("open");
    EXPECT_THAT(java.takeCalls("doOpenStoreUrl"), ElementsAre("doOpenStoreUrl(cn.tonvale.orbit)"));
    EXPECT_TRUE(!page || !page->getParent());

    show(InterstitialAdsView::create(ad), 1);
    drive.wait(0.5);
    drive.tap("close");
    drive.expectNot("open");
    EXPECT_THAT(java.takeCalls("doOpenStoreUrl"), IsEmpty());
    drive.tap(winSize().center());
    // The first touch to reach the floor comes after the page has closed, so neither button let
    // its own tap through.
    EXPECT_EQ(floorTouches, 1);
}

TEST_F(HouseAds, FullPageWithoutAnEntryIsEmpty) {
    // Unlike BannerAdsView, a null entry still gives a page here, but one without children.
    InterstitialAdsView* page = show(InterstitialAdsView::create(nullptr));
    EXPECT_EQ(page->getChildrenCount(), 0);
}

TEST_F(HouseAds, AppWallButtonAnimatesAndOpensTheWall) {
    addFloor();
    AppwallButton* button = show(AppwallButton::create(), 1);
    ASSERT_NE(button, nullptr);
    button->setPosition(winSize().at(0.85f, 0.2f));
    // The frame pointer is kept so that a different one half a second later proves the animation
    // runs.
    const SpriteFrame* first = button->getSpriteFrame();
    drive.wait(0.5);
    EXPECT_NE(button->getSpriteFrame(), first);
    drive.tap(button);
    auto* wall = findInScene<AppWallLayer>("fullad");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getZOrder(), 101);
    drive.wait(0.5);
    saveShot(drive, "houseads-wall");
    // Taps the wall away from its button, which must neither close it nor reach the floor.
    drive.tap(winSize().at(0.5f, 0.1f));
    EXPECT_EQ(floorTouches, 0);
    // The wall is the bridge's banner over the mask, and no house ad of ours.
    drive.expectNot("cn.tonvale.petals");
    EXPECT_THAT(java.takeCalls("doOpenStoreUrl"), IsEmpty());
    drive.tap("close");
    EXPECT_EQ(findInScene("fullad"), nullptr);
    drive.tap(winSize().center());
    // A count of 1 covers the whole test: the taps on the button, the wall and "close" did not
    // reach the floor either.
    EXPECT_EQ(floorTouches, 1);
}

}  // namespace
