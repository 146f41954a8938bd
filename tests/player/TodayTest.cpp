// Every once-a-day feature tells its day by one notion of today: the sign-in, the daily word, and the slot machine's
// opening with the shop and its coin spins. Each launch of the game here looks at all four, in a time zone, on a
// device whose clock, real time and starts the table drives.
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>

#include "player/GoldAdRefill.h"
#include "player/LevelWordsManager.h"
#include "player/PlayerTest.h"
#include "support/LoopbackServer.h"

namespace {

constexpr std::int64_t kMinute = 60, kHour = 3600, kDay = 86400;
const char* const kWords[] = {"SUN", "MOON", "STAR", "SKY", "RAIN", "WIND", "SNOW"};

void useZone(const std::string& zone) {
    setenv("TZ", zone.c_str(), 1);
    tzset();
}

/// Seconds since 1970 of a local time, written YYYY-MM-DD HH:MM, in the zone in use.
std::int64_t localTime(const std::string& text) {
    std::tm local{.tm_isdst = -1};
    EXPECT_TRUE(strptime(text.c_str(), "%Y-%m-%d %H:%M", &local)) << text;
    return std::mktime(&local);
}

/// The device: its zone, the right time, how far its clock is set from it, and which start it is on since when.
struct Device {
    std::string zone;
    std::int64_t time = 0;
    std::int64_t set = 0;
    int start = 0;
    std::int64_t startedAt = 0;

    /// Up since an hour before a local time, written YYYY-MM-DD HH:MM, in `zone`.
    static Device at(const std::string& zone, const std::string& local) {
        useZone(zone);
        const std::int64_t time = localTime(local);
        return {zone, time, 0, 0, time - kHour};
    }
    void pass(std::int64_t seconds) { time += seconds; }
    /// On to the next HH:MM of local time, within a day.
    void until(int hour, int minute) {
        useZone(zone);
        const std::time_t now = time;
        std::tm today{};
        localtime_r(&now, &today);
        for (int day = 0; day <= 2; ++day) {
            std::tm local{.tm_min = minute,
                          .tm_hour = hour,
                          .tm_mday = today.tm_mday + day,
                          .tm_mon = today.tm_mon,
                          .tm_year = today.tm_year,
                          .tm_isdst = -1};
            if (const std::int64_t next = std::mktime(&local); next > time) {
                time = next;
                return;
            }
        }
    }
    void reboot(std::int64_t away, std::int64_t clockSet) {
        time += away;
        set = clockSet;
        ++start;
        startedAt = time;
    }
};

class TodayTest : public testing::Test, protected SmallPackage {
protected:
    TodayTest() {
        const char* zone = std::getenv("TZ");
        mZone = zone ? std::optional<std::string>(zone) : std::nullopt;
        writeAsset("data/level_words.json", R"([{"word": "SUN"}, {"word": "MOON"}, {"word": "STAR"}, {"word": "SKY"},
            {"word": "RAIN"}, {"word": "WIND"}, {"word": "SNOW"}])");
    }
    ~TodayTest() override {
        mZone ? setenv("TZ", mZone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    /// The save of a player who has had a day before, so that a new one opens the sign-in.
    std::unique_ptr<TemporaryFolder> newSave() const {
        auto folder = std::make_unique<TemporaryFolder>();
        playSession(
            *folder, [](Driver&) { Store::setInt("mCurDay", 100); }, settings());
        return folder;
    }

    /// A launch of the game on the device, as it is.
    void onDevice(const TemporaryFolder& save, const Device& device, const std::function<void(GameData&)>& play) const {
        playSession(
            save,
            [&](Driver&) {
                useZone(device.zone);
                Clock::setManualBoot(static_cast<double>(device.time - device.startedAt), device.start);
                Clock::setManual(device.time + device.set);
                play(*GameData::getInstance());
            },
            settings());
    }

    /// A launch of the game, which looks at every daily feature, expects a new day or none, and spends the day.
    void launch(const TemporaryFolder& save, const Device& device, bool isNew, const std::string& what) const {
        onDevice(save, device, [&](GameData& data) {
            LevelWordsManager& words = *LevelWordsManager::getInstance();
            data.onHttpRequest();
            finishTransfers();
            data.RefreshBigWinUseGoldCount();
            const bool opens = data.passSlotMachinesDay();
            const std::tm now = Clock::localNow();
            std::array<char, 64> text{};
            std::strftime(text.data(), text.size(), "%F %R %Z", &now);
            const std::string where = what + " at " + text.data();
            EXPECT_EQ(data.getSignInState(), isNew) << "the sign-in, " << where;
            EXPECT_EQ(words.getProgress() == 0 && !words.isRewardGet(), isNew) << "the word, " << where;
            EXPECT_EQ(data.getBigWinUseGoldCount() == 0, isNew) << "the coin spins, " << where;
            EXPECT_EQ(opens, isNew) << "the slot machine's opening, " << where;
            if (isNew) {
                // The word of the local date.
                EXPECT_EQ(words.getWord(), kWords[Clock::localNow().tm_yday % 7]) << where;
            }
            data.setSignInState(false);
            while (!words.isCompelete()) words.addProgress();
            words.saveGetReward();
            data.setBigWinUseGoldCount(3);
        });
    }

private:
    std::optional<std::string> mZone;
};

const char* const kZones[] = {"Europe/Berlin", "America/New_York"};

// Through a change of daylight saving, the device up all along: the day turns at each local midnight on both sides.
TEST_F(TodayTest, DaylightSavingMovesNoMidnight) {
    const struct {
        const char* zone;
        const char* firstDay;
    } changes[] = {{"Europe/Berlin", "2026-03-19"},
                   {"Europe/Berlin", "2026-10-15"},
                   {"America/New_York", "2026-02-26"},
                   {"America/New_York", "2026-10-22"}};
    for (const auto& change : changes) {
        const auto save = newSave();
        Device device = Device::at(change.zone, std::string(change.firstDay) + " 00:05");
        for (int day = 0; day < 21; ++day) {
            launch(*save, device, true, change.zone);
            device.until(12, 0);
            launch(*save, device, false, change.zone);
            device.until(23, 30);
            launch(*save, device, false, change.zone);
            device.until(0, 5);
        }
    }
}

// A flight of 8 to 13 hours, the device up all along: from the first midnight in the new zone the day turns at its
// midnights. Flying east, the date on landing is already new; flying west, a date had before the flight is had.
TEST_F(TodayTest, TravelMovesMidnightToTheNewZone) {
    const struct {
        const char* from;
        const char* to;
        int hours;
    } flights[] = {{"America/New_York", "Asia/Shanghai", 13},    {"Asia/Shanghai", "America/New_York", 13},
                   {"Europe/Berlin", "America/Los_Angeles", 11}, {"America/Los_Angeles", "Europe/Berlin", 10},
                   {"Europe/London", "Asia/Tokyo", 12},          {"Asia/Tokyo", "Europe/London", 12}};
    for (const auto& flight : flights) {
        const auto save = newSave();
        Device device = Device::at(flight.from, "2026-06-10 00:05");
        int lastDay = 0;
        const auto launchAndCount = [&](const std::string& what) {
            useZone(device.zone);
            const std::time_t now = device.time;
            std::tm local{};
            localtime_r(&now, &local);
            const int day = local.tm_yday;
            launch(*save, device, day > lastDay, what);
            lastDay = std::max(lastDay, day);
        };
        const std::string trip = std::string(flight.from) + " to " + flight.to;
        for (int day = 0; day < 2; ++day) {
            launchAndCount(trip + ", before");
            device.until(12, 0);
            launchAndCount(trip + ", before");
            device.until(0, 5);
        }
        device.until(9, 0);
        device.pass(flight.hours * kHour);
        device.zone = flight.to;
        launchAndCount(trip + ", landed");
        for (int day = 0; day < 4; ++day) {
            device.until(0, 5);
            launchAndCount(trip);
            device.until(12, 0);
            launchAndCount(trip);
            device.until(23, 30);
            launchAndCount(trip);
        }
    }
}

// The device, last played the evening before, comes up with its clock wrong, and network time sets it right ten
// minutes later: from then on the day is the real day's, and the next turns at midnight.
TEST_F(TodayTest, AClockSetRightGivesTheRealDay) {
    const struct {
        const char* name;
        const char* up;
        std::int64_t wrong;
        bool newBefore, newAfter;
    } starts[] = {
        {"a day behind", "2026-06-11 08:00", -kDay, false, true},
        {"eight hours fast", "2026-06-11 09:00", 8 * kHour, true, false},
        {"eight hours fast in the evening", "2026-06-11 20:00", 8 * kHour, true, false},
        {"five minutes fast at 23:57", "2026-06-11 23:57", 5 * kMinute + 30, true, false},
        {"eight hours slow", "2026-06-11 10:00", -8 * kHour, true, false},
    };
    for (const char* zone : kZones) {
        for (const auto& start : starts) {
            const auto save = newSave();
            Device device = Device::at(zone, "2026-06-10 21:00");
            const std::string name = std::string(start.name) + " in " + zone;
            launch(*save, device, true, name);
            device.reboot(localTime(start.up) - device.time, start.wrong);
            launch(*save, device, start.newBefore, name + ", wrong");
            device.pass(10 * kMinute);
            device.set = 0;
            launch(*save, device, start.newAfter, name + ", set right");
            device.until(23, 30);
            launch(*save, device, false, name);
            device.until(0, 5);
            launch(*save, device, true, name + ", the next day");
            device.until(0, 5);
            launch(*save, device, true, name + ", the day after");
        }
    }
}

// The five free-coin videos spent in the evening, the device comes up a day behind the next morning and is set right
// ten minutes later: the night away has brought them back. A clock right at the start and then set forward brings no
// more than the time away.
TEST_F(TodayTest, TheTimeAwayRefillsTheFreeCoinVideosWhenTheClockIsSetRight) {
    const struct {
        std::int64_t away, wrong, setTo;
        int videosAtStart, videosSetRight;
    } nights[] = {{11 * kHour, -kDay, 0, 0, GameData::kMaxGoldAds}, {2 * kHour, 0, kDay, 2, 2}};
    for (const auto& night : nights) {
        const auto save = newSave();
        Device device = Device::at("Europe/Berlin", "2026-06-10 21:00");
        onDevice(*save, device, [](GameData& data) {
            for (int left = GameData::kMaxGoldAds - 1; left >= 0; --left) data.setShowGoldAdNum(left);
        });
        device.reboot(night.away, night.wrong);
        onDevice(*save, device, [&](GameData& data) {
            refillGoldAds();
            EXPECT_EQ(data.getShowGoldAdNum(), night.videosAtStart) << night.away;
        });
        device.pass(10 * kMinute);
        device.set = night.setTo;
        onDevice(*save, device, [&](GameData& data) {
            refillGoldAds();
            EXPECT_EQ(data.getShowGoldAdNum(), night.videosSetRight) << night.away;
        });
    }
}

}  // namespace
