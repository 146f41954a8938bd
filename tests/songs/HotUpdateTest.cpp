/*
 * Runs the update check at start-up against a local web server and looks at the posted states, the
 * files on disk and the stored version. A test first prepares local files, then calls check() with
 * the files the server should hold, and compares the result. Downloads wait in a staging folder,
 * and the version is stored only after each listed file is in place, so an incomplete update is
 * tried again at the next start. The last test feeds the list parser directly, without a server.
 */
#include <atomic>
#include <filesystem>

#include "app/Payloads.h"
#include "io/Addresses.h"
#include "io/Files.h"
#include "io/Store.h"
#include "songs/UpdateCheckManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

using States = std::vector<int>;

// Entry a carries the version of the list itself, so it is fetched even over an existing copy. b
// has an older code and c has none, so these two are fetched only if they are missing.
constexpr char kList[] = R"({"versionCode":5,"checkList":[{"name":"a","code":5},{"name":"b","code":3},{"name":"c"}]})";

class HotUpdate : public GameTest {
protected:
    /// Runs the whole check against a real server that holds `files`, and gives the states that were posted.
    States check(const std::map<std::string, std::string>& files) {
        const auto serve = [&](const httplib::Request& request, httplib::Response& response) {
            // This runs on the server's side while the test waits, which is why the counter is
            // atomic. Failed requests are counted too.
            ++requests;
            const auto file = files.find(request.matches[1]);
            response.status = file != files.end() ? 200 : 404;
            if (file != files.end()) response.set_content(file->second, "text/plain");
        };
        const LoopbackServer server([&](httplib::Server& routes) { routes.Get("/checkList/english/(.*)", serve); });
        Addresses::get().contentServer = server.url();

        States states;
        runningScene()->observe("HotUpdate_CheckList", [&](Ref* state) { states.push_back(*IntRef::from(state)); });
        // Asking for the manager starts the check. The address and the observer have to be in
        // place by then, or the check would go elsewhere and its first state would be missed.
        UpdateCheckManager::getInstance();
        finishTransfers();
        return states;
    }

    static std::string pathOf(const std::string& name) { return Files::getWritablePath() + "song/english/" + name; }
    static int storedVersion() { return Store::getInt("check_list_english_versioncode"); }

    std::atomic<int> requests = 0;
};

TEST_F(HotUpdate, FetchesChangedAndMissingFilesThenStoresTheVersion) {
    Files::write(pathOf("a"), "old");
    Files::write(pathOf("b"), "old");
    // The states read 1 for the check, 2 for fetching and 3 for the end. A 0 after the 1 means
    // that nothing is fetched, and -1 that the update failed.
    EXPECT_EQ(check({{"checkList.html", kList}, {"a", "new"}, {"b", "new"}, {"c", "new"}}), (States{1, 2, 3}));
    EXPECT_EQ(Files::read(pathOf("a"), Files::kTextLimit), "new");
    EXPECT_EQ(Files::read(pathOf("b"), Files::kTextLimit), "old");
    EXPECT_EQ(Files::read(pathOf("c"), Files::kTextLimit), "new");
    EXPECT_EQ(storedVersion(), 5);
}

TEST_F(HotUpdate, ACopyLargerThanAnUpdateBringsIsMissingAndFetchedAgainWithoutBeingRead) {
    // Larger than the machine's memory: read whole, it would end the start.
    constexpr std::uintmax_t kHuge = std::uintmax_t(64) << 30;
    Files::write(pathOf("b"), "old");
    // The file gets its size without its bytes being written. By its code b would be left alone,
    // so the size is the only reason to fetch it.
    std::filesystem::resize_file(pathOf("b"), kHuge);
    Files::write(pathOf("c"), "old");
    // Exactly at the limit, so c counts as present. This pins the comparison: one byte more would
    // make it missing.
    std::filesystem::resize_file(pathOf("c"), UpdateCheckManager::kMaxFileSize);
    EXPECT_EQ(check({{"checkList.html", kList}, {"a", "new"}, {"b", "new"}, {"c", "new"}}), (States{1, 2, 3}));
    EXPECT_EQ(Files::read(pathOf("b"), Files::kTextLimit), "new");
    EXPECT_EQ(Files::size(pathOf("c")), UpdateCheckManager::kMaxFileSize) << "a copy at the limit is kept";
    EXPECT_EQ(storedVersion(), 5);
}

TEST_F(HotUpdate, AListThatIsNotNewerFetchesNothingAndAKilledUpdateLeavesNothing) {
    // The stored version equals the one in the list, which is enough to stop; the list has to be
    // newer.
    UpdateCheckManager::setVersionCode("english", 5);
    const std::string leftOver = Files::getWritablePath() + "song/english.incoming/a";
    Files::write(leftOver, std::string(1000, 'x'));
    EXPECT_EQ(check({{"checkList.html", kList}}), (States{1, 0}));
    // The staging folder is cleared even though this run had nothing to fetch.
    EXPECT_FALSE(Files::exists(leftOver));
}

TEST_F(HotUpdate, AStagingFolderThatLinksElsewhereIsRemovedAndItsTargetKeepsItsFiles) {
    const TemporaryFolder elsewhere;
    Files::write(elsewhere.path() + "photo.jpg", "the player's own");
    Files::createDirectories(Files::getWritablePath() + "song");
    // The staging path is now a link to the player's folder. Clearing it must remove the link
    // itself and not follow it, or the photo would be deleted.
    std::filesystem::create_symlink(elsewhere.path(), Files::getWritablePath() + "song/english.incoming");
    EXPECT_EQ(check({{"checkList.html", kList}, {"a", "new"}, {"b", "new"}, {"c", "new"}}), (States{1, 2, 3}));
    EXPECT_EQ(Files::read(elsewhere.path() + "photo.jpg", Files::kTextLimit), "the player's own");
    EXPECT_EQ(Files::read(pathOf("a"), Files::kTextLimit), "new");
    EXPECT_EQ(storedVersion(), 5);
}

TEST_F(HotUpdate, AFailedReplyLetsStartUpGoOn) {
    // Even the list is answered with 404. That ends like a list without news and not with -1, so a
    // player without a connection still gets into the game.
    EXPECT_EQ(check({}), (States{1, 0}));
}

TEST_F(HotUpdate, TheThirdFailureOfAFileEndsTheCheckAndTakesBackWhatItStored) {
    Files::write(pathOf("a"), "old");
    // The server has no b, and there is no local copy to fall back on, so this failure ends the
    // whole update.
    EXPECT_EQ(check({{"checkList.html", kList}, {"a", "new"}, {"c", "new"}}), (States{1, 2, -1}));
    // One request for the list, one for a and three for b. The check stops there, so c is not
    // asked for.
    EXPECT_EQ(requests, 1 + 1 + 3);
    // The new a had already arrived, but the old content has to be back: files of two versions
    // must not be mixed.
    EXPECT_EQ(Files::read(pathOf("a"), Files::kTextLimit), "old");
    EXPECT_FALSE(Files::exists(pathOf("c")));
    EXPECT_FALSE(Files::exists(Files::getWritablePath() + "song/english.incoming"));
    EXPECT_EQ(storedVersion(), 0);
}

TEST_F(HotUpdate, AFileThatCannotBeStoredIsSkippedAndTriedAgainAtTheNextStart) {
    Files::write(pathOf("a"), "old");
    // One byte over the limit. Unlike a failed request this is not repeated, and the other files
    // go on.
    const std::string tooLarge(UpdateCheckManager::kMaxFileSize + 1, 'x');
    EXPECT_EQ(check({{"checkList.html", kList}, {"a", tooLarge}, {"b", "new"}, {"c", "new"}}), (States{1, 2, 3}));
    // One for the list and one for each of the three files.
    EXPECT_EQ(requests, 1 + 3);
    EXPECT_EQ(Files::read(pathOf("a"), Files::kTextLimit), "old");
    EXPECT_EQ(Files::read(pathOf("c"), Files::kTextLimit), "new");
    // The states end with 3, yet the version stays at 0, so the next start sees the list as new
    // and tries a once more.
    EXPECT_EQ(storedVersion(), 0);
}

TEST_F(HotUpdate, ANameOfADraftIsRefusedAndTheListTriedAgainAtTheNextStart) {
    // The draft would be written over by the next write of the file it is named after.
    constexpr char kDrafts[] = R"({"versionCode":5,"checkList":[{"name":"a.draft"},{"name":"a"}]})";
    EXPECT_EQ(check({{"checkList.html", kDrafts}, {"a.draft", "draft"}, {"a", "new"}}), (States{1, 2, 3}));
    // The refused name is not even requested: one request is for the list and one for a.
    EXPECT_EQ(requests, 1 + 1);
    EXPECT_EQ(Files::read(pathOf("a"), Files::kTextLimit), "new");
    EXPECT_FALSE(Files::exists(pathOf("a.draft")));
    EXPECT_EQ(storedVersion(), 0);
    // The parser counts the names it refuses for this reason, which tells a list that cannot be
    // stored in full from a complete one.
    EXPECT_EQ(UpdateCheckManager::parseCheckList(kDrafts).unstorable, 1u);
}

TEST_F(HotUpdate, TheFilesTogetherStayWithinTheirBudget) {
    std::string list = R"({"versionCode":2,"checkList":[)";
    std::map<std::string, std::string> files;
    // Each file is within the limit for one file, at three quarters of it, so only the sum can
    // stop the update.
    const std::string large(UpdateCheckManager::kMaxFileSize * 3 / 4, 'x');
    for (int i = 0; i < 12; ++i) {
        list += fmt::format(R"({}{{"name":"f{}"}})", i > 0 ? "," : "", i);
        files[fmt::format("f{}", i)] = large;
    }
    files["checkList.html"] = list + "]}";
    EXPECT_EQ(check(files), (States{1, 2, 3}));

    std::int64_t total = 0;
    for (const std::string& name : Files::list(pathOf(""))) total += Files::size(pathOf(name));
    EXPECT_LE(total, UpdateCheckManager::kMaxTotalSize);
    // The lower bound shows that the budget is really used. Fetching may stop when the next file
    // no longer fits, which leaves less than the size of one file.
    EXPECT_GE(total, UpdateCheckManager::kMaxTotalSize - UpdateCheckManager::kMaxFileSize);
    // Some files were left out, so the version is not stored.
    EXPECT_EQ(storedVersion(), 0);
}

TEST(CheckList, KeepsOnlyWellFormedEntriesWithPlainNames) {
    for (const char* text : {"", "[]", R"({"versionCode":"5","checkList":[{"name":"a"}]})",
                             R"({"versionCode":5,"checkList":{"name":"a"}})"}) {
        EXPECT_TRUE(UpdateCheckManager::parseCheckList(text).entries.empty()) << text;
    }
    const std::string tooLong(UpdateCheckManager::kMaxNameLength + 1, 'a');
    // One bad entry costs only itself. Names are refused if they could leave the folder or change
    // the address, with slashes, dots alone, "?", "%" or a zero character, and a code that is text
    // is refused as well.
    const auto list = UpdateCheckManager::parseCheckList(R"({"versionCode":5,"checkList":[3,{},{"name":7},{"name":""},
        {"name":".."},{"name":"../save"},{"name":"/etc/x"},{"name":"a?b"},{"name":"%2e"},{"name":"a\u0000"},
        {"name":"a","code":"5"},{"name":")" + tooLong + R"("},{"name":"song_reward.csv","code":2}]})");
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].name, "song_reward.csv");

    std::string many = R"({"versionCode":5,"checkList":[{"name":"x"})";
    // With x in front this makes one entry more than allowed. The first ones are kept, so the last
    // is n with the limit less one.
    for (std::size_t i = 1; i <= UpdateCheckManager::kMaxFiles; ++i) many += fmt::format(R"(,{{"name":"n{}"}})", i);
    const auto first = UpdateCheckManager::parseCheckList(many + "]}").entries;
    ASSERT_EQ(first.size(), UpdateCheckManager::kMaxFiles);
    EXPECT_EQ(first.back().name, fmt::format("n{}", UpdateCheckManager::kMaxFiles - 1));
}

}  // namespace
