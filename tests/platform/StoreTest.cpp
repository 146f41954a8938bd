#include "io/Store.h"

#include <csignal>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Process.h"
#include "io/Files.h"
#include "io/SaveFile.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Save : testing::Test {
    ~Save() override { Store::close(); }

    void saveCoins(int coins) {
        Store::open(folder.path());
        Store::setInt("coins", coins);
        ASSERT_TRUE(Store::close());
    }

    int savedCoins() {
        Store::open(folder.path());
        return Store::getInt("coins", -1);
    }

    TemporaryFolder folder;
    const std::string file = folder.path() + "save.db";
};

TEST_F(Save, ValuesComeBackAndNothingIsWrittenAfterAWipe) {
    const std::string odd("'; DROP\0 é", 11);
    Store::open(folder.path());
    Store::setString(odd, odd);
    Store::setInt("big", 1LL << 40);
    Store::setFloat("float", 0.1f);
    Store::setBool("flag", true);
    Store::open(folder.path());
    EXPECT_EQ(Store::getString(odd), odd);
    EXPECT_EQ(Store::getInt64("big"), 1LL << 40);
    EXPECT_EQ(Store::getFloat("float"), 0.1f);
    EXPECT_TRUE(Store::getBool("flag"));

    Store::wipe();
    Store::setInt("late", 1);
    Store::open(folder.path());
    EXPECT_THAT(Store::keys(), testing::IsEmpty());
}

TEST_F(Save, AKillAtAnyMomentLeavesOneWholeFrame) {
    constexpr int kKeys = 40;
    int lastFrame = 0;
    for (int round = 0; round < 40; ++round) {
        const int status = runInChildProcess([&]() -> int {
            std::signal(SIGALRM, [](int) { std::raise(SIGKILL); });
            ualarm(500 + round * 1900, 0);
            Store::open(folder.path());
            for (int frame = lastFrame + 1;; ++frame) {
                for (int key = 0; key < kKeys; ++key) {
                    Store::setString(std::to_string(key), fmt::format("{:<300}", frame));
                }
                Store::commit();
            }
        });
        ASSERT_EQ(status, 128 + SIGKILL);

        Store::open(folder.path());
        ASSERT_GE(Store::getInt("0"), lastFrame);
        lastFrame = Store::getInt("0");
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(Store::getInt(std::to_string(key)), lastFrame);
        Store::close();
    }
    EXPECT_GT(lastFrame, 0);
    EXPECT_FALSE(Files::exists(file + ".damaged"));
}

TEST_F(Save, ADamagedFileIsMovedAsideUntouched) {
    saveCoins(7);
    const std::string whole = *Files::read(file);
    ASSERT_GT(whole.size(), 4096u);
    const std::pair<std::string, std::string> damages[] = {
        {".damaged", std::string(5000, 'x')},
        {".damaged2", whole.substr(0, 4096) + std::string(whole.size() - 4096, '\7')},
        {".damaged3", whole.substr(0, 3000)},
    };
    for (const auto& [suffix, content] : damages) {
        Files::write(file, content);
        EXPECT_EQ(savedCoins(), -1);
        Store::close();
        EXPECT_EQ(Files::read(file + suffix), content) << suffix;
    }
}

TEST_F(Save, AFullDiskLosesNothingThatWasSavedAndTheWritesAreTriedAgain) {
    saveCoins(7);
    const auto limitFiles = [](rlim_t bytes) {
        const rlimit limit{bytes, RLIM_INFINITY};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    for (const bool spaceReturns : {false, true}) {
        Store::open(folder.path());
        limitFiles(64);
        Store::setInt("coins", 8);
        EXPECT_FALSE(Store::commit());
        if (spaceReturns) limitFiles(RLIM_INFINITY);
        EXPECT_EQ(Store::close(), spaceReturns);
        limitFiles(RLIM_INFINITY);
        EXPECT_EQ(savedCoins(), spaceReturns ? 8 : 7);
    }
}

TEST_F(Save, AFolderThatIsHeldOrReadOnlyIsRefusedClearly) {
    saveCoins(7);
    const auto refuses = [this](const char* reason) {
        EXPECT_THAT([this] { Store::open(folder.path()); }, ThrowsMessage<Store::Error>(HasSubstr(reason)));
    };
    {
        const SaveFile otherCopy(folder.path());
        refuses("another running copy");
    }

    chmod(folder.path().c_str(), 0555);
    chmod(file.c_str(), 0444);
    // Root may write anywhere.
    const uid_t user = geteuid();
    ASSERT_TRUE(user != 0 || seteuid(65534) == 0);
    refuses(folder.path().c_str());
    ASSERT_EQ(seteuid(user), 0);
    chmod(folder.path().c_str(), 0700);
    chmod(file.c_str(), 0600);
    EXPECT_EQ(savedCoins(), 7);
}

}  // namespace
