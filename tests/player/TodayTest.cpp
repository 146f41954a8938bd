// Every once-a-day feature tells its day by one notion of today: the sign-in, the daily word, and the slot machine's
// opening with the shop and its coin spins. Each launch of the game here looks at all four, in a time zone, on a
// device whose clock, real time and starts the table drives.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>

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
    /// When the free-coin videos were last spent, and on which start: within a start, one comes back each real hour.
    std::optional<std::int64_t> spentAt;
    int spentOn = -1;
    std::int64_t spentSet = 0;

    /// Up since an hour before a local time, written YYYY-MM-DD HH:MM, in `zone`, on a start after the save's first.
    static Device at(const std::string& zone, const std::string& local) {
        useZone(zone);
        const std::int64_t time = localTime(local);
        return {zone, time, 0, 1, time - kHour};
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
    /// The local date that the clock shows, YYYY-MM-DD.
    std::string date() const {
        useZone(zone);
        const std::time_t shown = time + set;
        std::tm local{};
        localtime_r(&shown, &local);
        std::array<char, 16> text{};
        std::strftime(text.data(), text.size(), "%F", &local);
        return text.data();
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
            *folder,
            [](Driver&) {
                // Before the days of every story.
                Driver::setDate("2026-01-05");
                Store::setInt("mCurDay", 100);
                LevelWordsManager& words = *LevelWordsManager::getInstance();
                while (!words.isCompelete()) words.addProgress();
                words.saveGetReward();
                GameData::getInstance()->setBigWinUseGoldCount(3);
            },
            settings());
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
    void launch(const TemporaryFolder& save, Device& device, bool isNew, const std::string& what) const {
        // The refills keep to the grid of the first since the videos were last full, so an hour may come early.
        // A clock set right after a start that came up behind brings the time away too (below).
        const bool sameClock = device.spentAt && device.spentOn == device.start && device.spentSet == device.set;
        const std::optional<std::int64_t> hours =
            sameClock ? std::optional((device.time - *device.spentAt) / kHour) : std::nullopt;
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
            // Within a start of the device, real time brings the free-coin videos back, whatever the clock shows.
            refillGoldAds();
            if (hours) {
                const int videos = data.getShowGoldAdNum();
                EXPECT_TRUE(videos == std::min<std::int64_t>(*hours, GameData::kMaxGoldAds) ||
                            videos == std::min<std::int64_t>(*hours + 1, GameData::kMaxGoldAds))
                    << "the free-coin videos, " << where << ": " << videos << " after " << *hours << " hours";
            }
            spendGoldAds(data);
            data.setSignInState(false);
            while (!words.isCompelete()) words.addProgress();
            words.saveGetReward();
            data.setBigWinUseGoldCount(3);
        });
        device.spentAt = device.time;
        device.spentOn = device.start;
        device.spentSet = device.set;
    }

    /// A launch that expects a new day exactly when the clock shows a date not had before.
    void launch(const TemporaryFolder& save, Device& device, std::set<std::string>& had,
                const std::string& what) const {
        launch(save, device, had.insert(device.date()).second, what);
    }

    /// Each of `nights`: a launch at 23:55 that finds the day had, and one at 00:05 that finds the next one new.
    void overMidnights(const TemporaryFolder& save, Device& device, int nights, const std::string& what) const {
        for (int night = 0; night < nights; ++night) {
            device.until(23, 55);
            launch(save, device, false, what);
            device.until(0, 5);
            launch(save, device, true, what);
        }
    }

    static void spendGoldAds(GameData& data) {
        for (int left = data.getShowGoldAdNum() - 1; left >= 0; --left) data.setShowGoldAdNum(left);
    }

    /// One player's life, launch by launch, and what each real day of the player's own zone gave.
    struct Life {
        const TodayTest& test;
        std::unique_ptr<TemporaryFolder> save;
        Device device;
        std::string home;
        /// Each real date, with one letter a launch: '+' where the four features gave a new day, '.' where none did.
        std::map<std::string, std::string> days;
        /// Found at the last launch, before it spent them.
        int videos = -1;
        TemporaryFolder notes;

        Life(const TodayTest& test, const std::string& zone, const std::string& local)
            : test(test), save(test.newSave()), device(Device::at(zone, local)), home(zone) {}

        std::string realDate() const {
            Device real = device;
            real.zone = home;
            real.set = 0;
            return real.date();
        }
        /// A launch of the game, which looks at every daily feature and spends what it gives.
        void launch() {
            const std::string real = realDate();
            const bool sameStart = device.spentAt && device.spentOn == device.start;
            const std::int64_t hours = sameStart ? (device.time - *device.spentAt) / kHour : 0;
            test.onDevice(*save, device, [&](GameData& data) {
                LevelWordsManager& words = *LevelWordsManager::getInstance();
                data.onHttpRequest();
                finishTransfers();
                data.RefreshBigWinUseGoldCount();
                const std::array<bool, 4> given = {data.getSignInState(),
                                                   words.getProgress() == 0 && !words.isRewardGet(),
                                                   data.getBigWinUseGoldCount() == 0, data.passSlotMachinesDay()};
                const std::string where = "on " + real + ", the clock showing " + device.date();
                EXPECT_TRUE(std::ranges::all_of(given, [&](bool one) { return one == given[0]; }))
                    << "the sign-in, the word, the coin spins and the slot machine's opening disagree " << where;
                if (given[1]) {
                    EXPECT_EQ(words.getWord(), kWords[Clock::localNow().tm_yday % 7]) << where;
                }
                const bool looks = Clock::nowSeconds() >= localTime("2023-01-01 00:00");
                if (!looks) {
                    EXPECT_FALSE(given[0]) << "a clock before 2023 gave a day " << where;
                }
                refillGoldAds();
                const int videos = data.getShowGoldAdNum();
                // The launch runs in a process of its own.
                std::ofstream(notes.path() + "launch") << (looks ? given[0] ? '+' : '.' : ' ') << videos;
                // Within a start of the device, real time brings the videos back, whatever the clock shows.
                if (sameStart) {
                    EXPECT_TRUE(videos == std::min<std::int64_t>(hours, GameData::kMaxGoldAds) ||
                                videos == std::min<std::int64_t>(hours + 1, GameData::kMaxGoldAds))
                        << "the free-coin videos " << where << ": " << videos << " after " << hours << " hours";
                }
                spendGoldAds(data);
                data.setSignInState(false);
                while (!words.isCompelete()) words.addProgress();
                words.saveGetReward();
                data.setBigWinUseGoldCount(3);
            });
            std::ifstream launched(notes.path() + "launch");
            const char given = static_cast<char>(launched.get());
            launched >> videos;
            // Spent on a clock before 2023, the videos keep to the time before it, which a clock set right moves on.
            if (given == ' ') return;
            days[real] += given;
            device.spentAt = device.time;
            device.spentOn = device.start;
        }
        void launchAt(int hour, int minute) {
            device.until(hour, minute);
            launch();
        }
        /// Launches at 00:05, 12:00 and 23:55 of each of `count` days, from the next 00:05 on.
        void threeLooksADay(int count) {
            for (int day = 0; day < count; ++day) {
                for (const auto& [hour, minute] : {std::pair{0, 5}, {12, 0}, {23, 55}}) launchAt(hour, minute);
            }
        }
        /// The same record of every feature damaged, as an edited or half-written save leaves it.
        void damage(const char* key) const {
            playSession(
                *save, [&](Driver&) { Store::setString(key, "1 2 3 junk"); }, test.settings());
        }
        /// Per real date in order: what it gave, "1" for one new day at its first launch, "L" for one later in the
        /// day, else how many.
        std::string given() const {
            std::string text;
            for (const auto& [date, launches] : days) {
                const auto count = std::ranges::count(launches, '+');
                text += text.empty() ? "" : " ";
                text += count == 1 && launches.front() != '+' ? "L" : std::to_string(count);
            }
            return text;
        }
    };

    /// `count` real days that each gave one new day at their first launch.
    static std::string honest(int count) {
        std::string text = "1";
        for (int day = 1; day < count; ++day) text += " 1";
        return text;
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
            device.until(23, 55);
            launch(*save, device, false, change.zone);
            device.until(0, 5);
        }
    }
}

// A flight, the device up all along: from the first midnight in the new zone the day turns at its midnights, and each
// date comes once. Flying east, the date on landing may be new; flying west, a date had before the flight is had, and
// over the date line that may be the landing date and the next.
TEST_F(TodayTest, TravelMovesMidnightToTheNewZone) {
    const struct {
        const char* from;
        const char* to;
        int hours, daysAfter;
    } flights[] = {{"Pacific/Kiritimati", "Pacific/Pago_Pago", 6, 14},
                   {"Pacific/Auckland", "Pacific/Honolulu", 9, 14},
                   {"Pacific/Pago_Pago", "Pacific/Kiritimati", 6, 4},
                   {"Pacific/Honolulu", "Pacific/Auckland", 9, 4},
                   {"America/New_York", "Asia/Shanghai", 13, 4},
                   {"Asia/Shanghai", "America/New_York", 13, 4},
                   {"Europe/Berlin", "America/Los_Angeles", 11, 4},
                   {"America/Los_Angeles", "Europe/Berlin", 10, 4},
                   {"Europe/London", "Asia/Tokyo", 12, 4},
                   {"Asia/Tokyo", "Europe/London", 12, 4}};
    for (const auto& flight : flights) {
        const auto save = newSave();
        Device device = Device::at(flight.from, "2026-06-10 00:05");
        device.reboot(0, 0);
        std::set<std::string> had;
        const std::string trip = std::string(flight.from) + " to " + flight.to;
        for (int day = 0; day < 2; ++day) {
            launch(*save, device, had, trip + ", before");
            device.until(12, 0);
            launch(*save, device, had, trip + ", before");
            device.until(23, 55);
            launch(*save, device, had, trip + ", before");
            device.until(0, 5);
        }
        device.until(9, 0);
        launch(*save, device, had, trip + ", leaving");
        device.pass(flight.hours * kHour);
        device.zone = flight.to;
        launch(*save, device, had, trip + ", landed");
        for (int day = 0; day < flight.daysAfter; ++day) {
            device.until(7, 0);
            launch(*save, device, had, trip);
            device.until(23, 55);
            launch(*save, device, had, trip);
            device.until(0, 5);
            launch(*save, device, had, trip);
        }
    }
}

// The device, last played the evening before, comes up with its clock wrong, and network time sets it right five
// minutes later: from then on the day is the real day's, and the next turns at midnight. The start's first look is
// believed, so a clock that came up on the next date has had that date.
TEST_F(TodayTest, AClockSetRightGivesTheRealDay) {
    const struct {
        const char* name;
        const char* up;
        std::int64_t wrong;
        bool newBefore, newAfter, newNextDay;
    } starts[] = {
        {"a day behind", "2026-06-11 08:00", -kDay, false, true, true},
        {"eight hours fast", "2026-06-11 09:00", 8 * kHour, true, false, true},
        {"eight hours fast in the evening", "2026-06-11 20:00", 8 * kHour, true, true, false},
        {"five minutes fast at 23:57", "2026-06-11 23:57", 5 * kMinute + 30, true, false, true},
        {"eight hours slow", "2026-06-11 10:00", -8 * kHour, true, false, true},
    };
    for (const char* zone : kZones) {
        for (const auto& start : starts) {
            const auto save = newSave();
            Device device = Device::at(zone, "2026-06-10 21:00");
            const std::string name = std::string(start.name) + " in " + zone;
            launch(*save, device, true, name);
            device.reboot(localTime(start.up) - device.time, start.wrong);
            launch(*save, device, start.newBefore, name + ", wrong");
            device.pass(5 * kMinute);
            device.set = 0;
            launch(*save, device, start.newAfter, name + ", set right");
            device.until(23, 55);
            launch(*save, device, false, name);
            device.until(0, 5);
            launch(*save, device, start.newNextDay, name + ", the next day");
            device.until(0, 5);
            launch(*save, device, true, name + ", the day after");
        }
    }
}

// The five free-coin videos spent in the evening, the device comes up the next morning and is set right ten minutes
// later. Within a start the videos follow real time: one that came up a day behind waits an hour for the first, and a
// clock right at the start and then set forward brings no more than the time away.
TEST_F(TodayTest, TheTimeAwayRefillsTheFreeCoinVideosWhenTheClockIsSetRight) {
    const struct {
        std::int64_t away, wrong, setTo;
        int videosAtStart, videosSetRight;
    } nights[] = {{11 * kHour, -kDay, 0, 0, 0},
                  {11 * kHour, 0, 0, GameData::kMaxGoldAds, GameData::kMaxGoldAds},
                  {2 * kHour, 0, kDay, 2, 2}};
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

// A new device whose clock starts at 1 January 2000, set right by the network two minutes later: a clock before the
// game was built shows no day, and from the real one on the day turns at each local midnight.
TEST_F(TodayTest, ANewDeviceAt2000HasTheRealDayOnceItsClockIsSet) {
    for (const char* zone : kZones) {
        const auto save = newSave();
        Device device = Device::at(zone, "2026-06-10 08:00");
        device.reboot(0, localTime("2000-01-01 00:00") - device.time);
        const std::string name = std::string("a new device in ") + zone;
        launch(*save, device, false, name + ", at 2000");
        device.pass(2 * kMinute);
        device.set = 0;
        launch(*save, device, true, name + ", set right");
        overMidnights(*save, device, 14, name);
    }
}

// After a launch on the real day, the clock or the zone toggled between two dates, with a restart of the device or of
// the game between launches: each date comes once, and the real days after still turn at midnight. A day forward in
// the running device sets its clock right, so the grant of the real day stands for the next date.
TEST_F(TodayTest, TogglesAcrossRestartsGiveEachDateOnce) {
    const struct {
        const char* name;
        const char* zones[2];
        std::int64_t sets[2];
        bool reboot, secondNew;
    } toggles[] = {
        {"the clock a day forward and back, rebooted", {"Europe/Berlin", "Europe/Berlin"}, {0, kDay}, true, true},
        {"the clock a day back and forward, rebooted", {"Europe/Berlin", "Europe/Berlin"}, {0, -kDay}, true, true},
        {"the clock a day forward and back, restarted",
         {"America/New_York", "America/New_York"},
         {0, kDay},
         false,
         false},
        {"the zone over the date line and back, rebooted",
         {"Pacific/Pago_Pago", "Pacific/Kiritimati"},
         {0, 0},
         true,
         true},
        {"the zone over the date line and back, restarted",
         {"Pacific/Pago_Pago", "Pacific/Kiritimati"},
         {0, 0},
         false,
         true},
    };
    for (const auto& toggle : toggles) {
        const auto save = newSave();
        Device device = Device::at(toggle.zones[0], "2026-06-10 12:00");
        std::set<std::string> had;
        for (int launchCount = 0; launchCount < 20; ++launchCount) {
            const int side = launchCount % 2;
            if (toggle.reboot) {
                device.reboot(kMinute, toggle.sets[side]);
            } else {
                device.pass(kMinute);
                device.set = toggle.sets[side];
            }
            device.zone = toggle.zones[side];
            const bool isNew = had.insert(device.date()).second;
            launch(*save, device, launchCount == 1 ? toggle.secondNew : isNew, toggle.name);
        }
        device.zone = toggle.zones[0];
        // Set right by a restart of the device, as a clock corrected by hand in a start may turn the next day late.
        if (toggle.reboot) {
            device.reboot(kMinute, 0);
        } else {
            device.set = 0;
        }
        // The clock toggled in the running device jumped: the real next date, never granted, waits 20 hours after the
        // last grant, and comes at the first look after them.
        const bool late = !toggle.reboot && toggle.sets[1] != 0;
        const std::string then = toggle.name + std::string(", then");
        for (int day = 0; day < 3; ++day) {
            device.until(23, 55);
            launch(*save, device, (late && day == 1) || had.insert(device.date()).second, then);
            device.until(0, 5);
            launch(*save, device, !(late && day == 0) && had.insert(device.date()).second, then);
        }
    }
}

// The free-coin videos spent at each launch, and the device rebooted a minute later, with the clock set a day forward
// and back in turn. A restart of the device believes its clock: a day forward brings them all, a day back leaves an
// hour to wait. An hour away each time brings one.
TEST_F(TodayTest, RebootsWithTheClockToggledBringFreeCoinVideosByTheClock) {
    const struct {
        const char* name;
        std::int64_t away, sets[2];
        int first, after;
    } stories[] = {
        {"a day forward and back", kMinute, {kDay, 0}, GameData::kMaxGoldAds, 0},
        {"a day back and forward", kMinute, {-kDay, 0}, 0, GameData::kMaxGoldAds},
        {"an hour away, the clock right", kHour, {0, 0}, 1, 1},
    };
    for (const auto& story : stories) {
        const auto save = newSave();
        Device device = Device::at("Europe/Berlin", "2026-06-10 12:00");
        onDevice(*save, device, spendGoldAds);
        for (int reboot = 0; reboot < 20; ++reboot) {
            device.reboot(story.away, story.sets[reboot % 2]);
            onDevice(*save, device, [&](GameData& data) {
                refillGoldAds();
                EXPECT_EQ(data.getShowGoldAdNum(), reboot % 2 == 0 ? story.first : story.after)
                    << "the free-coin videos, " << story.name << ", reboot " << reboot + 1;
                spendGoldAds(data);
            });
        }
    }
}

// The clock at New Year's Day of 2030 for one launch, in the running device or across a reboot, and right again: that
// launch gives at most the 2030 date, and every real day after turns at midnight.
TEST_F(TodayTest, AClockOnceAt2030LocksNoOneOut) {
    for (const bool reboot : {false, true}) {
        const std::string name = reboot ? "2030 and back, rebooted" : "2030 and back";
        const auto save = newSave();
        Device device = Device::at("Europe/Berlin", "2026-06-10 00:05");
        launch(*save, device, true, name);
        device.until(12, 0);
        const std::int64_t to2030 = localTime("2030-01-01 12:00") - device.time;
        reboot ? device.reboot(kMinute, to2030) : void(device.set = to2030);
        launch(*save, device, reboot, name + ", at 2030");
        device.pass(kMinute);
        reboot ? device.reboot(kMinute, 0) : void(device.set = 0);
        launch(*save, device, false, name + ", back");
        overMidnights(*save, device, 7, name);
    }
}

// One player's life a row, through the four once-a-day features and the free-coin videos, and what each real day of the
// player's own zone gave: an honest life one new day at the first launch of each real day, a cheat what the rule of
// player/SeenDays.h allows it.
class TodayStories : public TodayTest, public testing::WithParamInterface<std::size_t> {
public:
    struct Story {
        const char* name;
        const char* zone;
        const char* from;
        std::function<void(Life&)> live;
        std::string given;
    };
    static const std::vector<Story>& stories();
};

const std::vector<TodayStories::Story>& TodayStories::stories() {
    // From 00:05, a launch every hour for three days, each after a restart of the game or of the device and a change.
    const auto everyHour = [](bool reboot, const std::function<void(Life&, int)>& change) {
        return [reboot, change](Life& life) {
            life.launchAt(0, 5);
            for (int hour = 1; hour < 72; ++hour) {
                reboot ? life.device.reboot(kHour, life.device.set) : life.device.pass(kHour);
                change(life, hour);
                life.launch();
            }
        };
    };
    const auto toggleClock = [](Life& life, int hour) { life.device.set = hour % 2 == 1 ? kDay : 0; };
    const auto toggleZone = [](Life& life, int hour) {
        life.device.zone = hour % 2 == 1 ? "Pacific/Kiritimati" : "Pacific/Pago_Pago";
    };
    const auto drifting = [](int correctEvery) {
        return [correctEvery](Life& life) {
            std::int64_t rightAt = life.device.time;
            // Every third day the first launch is in the evening.
            const std::vector<std::pair<int, int>> usual = {{0, 20}, {12, 0}, {23, 40}}, late = {{19, 0}, {23, 40}};
            for (int day = 0; day < 30; ++day) {
                bool first = true;
                for (const auto& [hour, minute] : day % 3 == 2 ? late : usual) {
                    life.device.until(hour, minute);
                    // Network time sets the clock right an hour before the day's first launch.
                    if (std::exchange(first, false) && day % correctEvery == 0) rightAt = life.device.time - kHour;
                    life.device.set = -2 * kMinute * (life.device.time - rightAt) / kDay;
                    life.launch();
                }
            }
        };
    };
    // The clock at 2030 from 12:01 to 23:30, set in the running device or across a restart of it, the videos spent at
    // each launch, and a night off.
    const auto at2030 = [](bool reboot) {
        return [reboot](Life& l) {
            const auto setClock = [&](std::int64_t after, std::int64_t set) {
                reboot ? l.device.reboot(after, set) : l.device.pass(after);
                l.device.set = set;
                l.launch();
            };
            l.launchAt(0, 5);
            l.launchAt(12, 0);
            setClock(kMinute, localTime("2030-01-01 12:00") - (l.device.time + kMinute));
            l.launchAt(18, 0);
            l.launchAt(23, 0);
            setClock(30 * kMinute, 0);
            for (const int hour : {0, 12, 22}) l.launchAt(hour, hour == 0 ? 5 : 0);
            l.device.reboot(9 * kHour, 0);
            l.launch();
            EXPECT_EQ(l.videos, GameData::kMaxGoldAds) << "the free-coin videos after a night off";
            l.launchAt(23, 55);
            l.launchAt(0, 5);
        };
    };
    // Two days, and on the third at 09:00 six hours in the air, the device up all along.
    const auto flight = [](const char* to) {
        return [to](Life& l) {
            l.threeLooksADay(2);
            l.launchAt(9, 0);
            l.device.pass(6 * kHour);
            l.device.zone = l.home = to;
            l.launch();
            for (int day = 0; day < 4; ++day) {
                for (const auto& [hour, minute] : {std::pair{7, 0}, {23, 55}, {0, 5}}) l.launchAt(hour, minute);
            }
        };
    };
    static const std::vector<Story> table = {
        // Honest.
        {"daylight saving begins", "Europe/Berlin", "2026-03-25 00:00", [](Life& l) { l.threeLooksADay(8); },
         honest(8)},
        {"daylight saving ends", "Europe/Berlin", "2026-10-21 00:00", [](Life& l) { l.threeLooksADay(8); }, honest(8)},
        {"daylight saving begins in New York", "America/New_York", "2026-03-04 00:00",
         [](Life& l) { l.threeLooksADay(8); }, honest(8)},
        {"daylight saving ends in New York", "America/New_York", "2026-10-28 00:00",
         [](Life& l) { l.threeLooksADay(8); }, honest(8)},
        {"a flight west over the date line", "Pacific/Kiritimati", "2026-06-10 00:00", flight("Pacific/Pago_Pago"),
         honest(7)},
        {"a flight east over the date line", "Pacific/Pago_Pago", "2026-06-10 00:00", flight("Pacific/Kiritimati"),
         honest(9)},
        {"the zone changed every week", "Europe/Berlin", "2026-06-01 00:00",
         [](Life& l) {
             for (const char* zone : {"Asia/Tokyo", "America/New_York", "Europe/Berlin"}) {
                 l.threeLooksADay(6);
                 l.launchAt(0, 5);
                 l.launchAt(12, 0);
                 l.device.zone = l.home = zone;
                 l.launch();
                 l.launchAt(23, 55);
             }
         },
         honest(20)},
        {"a clock 2 minutes a day slow, set right every fourth day", "Europe/Berlin", "2026-06-01 00:00", drifting(4),
         honest(30)},
        {"a clock 2 minutes a day slow, set right every day", "Europe/Berlin", "2026-06-01 00:00", drifting(1),
         honest(30)},
        {"a new device whose clock starts at 2000, set right two minutes later, every morning for a week",
         "Europe/Berlin", "2026-06-01 06:00",
         [](Life& l) {
             for (int day = 0; day < 7; ++day) {
                 Device morning = l.device;
                 morning.until(7, 0);
                 l.device.reboot(morning.time - l.device.time, 0);
                 l.device.set = localTime("2000-01-01 00:00") - l.device.time;
                 l.launch();
                 l.device.pass(2 * kMinute);
                 l.device.set = 0;
                 l.launch();
                 l.launchAt(12, 0);
                 l.launchAt(23, 55);
             }
         },
         honest(7)},
        // The clock jumps to 2030 and back within a start, so the afternoon's grant of 2030 holds the next real day
        // back until 20 hours after it; the night off brings the videos back whole.
        {"2030 for an afternoon, set right in the running device, then a night off", "Europe/Berlin",
         "2026-06-10 00:00", at2030(false), "2 L 1 1"},
        {"2030 for an afternoon across restarts of the device, then a night off", "Europe/Berlin", "2026-06-10 00:00",
         at2030(true), "2 1 1 1"},
        {"the device off six weeks", "Europe/Berlin", "2026-06-10 00:00",
         [](Life& l) {
             l.threeLooksADay(2);
             l.device.reboot(42 * kDay, 0);
             l.launch();
             EXPECT_EQ(l.videos, GameData::kMaxGoldAds) << "the free-coin videos after six weeks off";
             l.threeLooksADay(2);
         },
         honest(5)},
        // The start's first look is believed, and grants 12 June on the evening of 11 June: the real 12 June has had
        // its date.
        {"the clock 5 minutes fast at 23:57, then set right", "Europe/Berlin", "2026-06-10 21:00",
         [](Life& l) {
             l.launch();
             l.device.reboot(localTime("2026-06-11 23:57") - l.device.time, 5 * kMinute + 30);
             l.launch();
             l.device.pass(5 * kMinute);
             l.device.set = 0;
             l.launch();
             l.launchAt(12, 0);
             l.launchAt(23, 55);
             l.launchAt(0, 5);
         },
         "1 1 0 1"},
        // Set back by hand in the middle of a start: the next day turns late, once.
        {"the clock a day forward and back, with a restart of the game between", "Europe/Berlin", "2026-06-10 11:00",
         [](Life& l) {
             l.launchAt(12, 0);
             l.device.pass(kMinute);
             l.device.set = kDay;
             l.launch();
             l.device.pass(kMinute);
             l.device.set = 0;
             l.launch();
             l.threeLooksADay(3);
         },
         "1 L 1 1"},
        // Cheats.
        {"the clock a day forth and back every hour, the game restarted", "Europe/Berlin", "2026-06-10 00:00",
         everyHour(false, toggleClock), "2 L L"},
        {"the clock a day forth and back every hour, the device restarted", "Europe/Berlin", "2026-06-10 00:00",
         everyHour(true, toggleClock), "2 L L"},
        {"the zone over the date line and back every hour, the game restarted", "Pacific/Pago_Pago", "2026-06-10 00:00",
         everyHour(false, toggleZone), "3 L L"},
        {"the zone over the date line and back every hour, the device restarted", "Pacific/Pago_Pago",
         "2026-06-10 00:00", everyHour(true, toggleZone), "3 L L"},
        {"the clock a day forward once a start, the device restarted every hour", "Europe/Berlin", "2026-06-10 00:00",
         [](Life& l) {
             for (int start = 0; start < 48; ++start) {
                 l.device.reboot(30 * kMinute, 0);
                 l.launch();
                 l.device.pass(15 * kMinute);
                 l.device.set = kDay;
                 l.launch();
                 l.device.pass(15 * kMinute);
             }
         },
         "1 1"},
        {"the clock stepped three times in a start's first ten minutes, every hour", "Europe/Berlin",
         "2026-06-10 00:00",
         [](Life& l) {
             for (int start = 0; start < 48; ++start) {
                 l.device.reboot(54 * kMinute, 0);
                 l.launch();
                 for (const std::int64_t set : {kDay, std::int64_t{0}, 2 * kDay}) {
                     l.device.pass(2 * kMinute);
                     l.device.set = set;
                     l.launch();
                 }
             }
         },
         "2 L 0"},
        {"the clock walked a day forward each restart of the device", "Europe/Berlin", "2026-06-10 08:00",
         [](Life& l) {
             for (int start = 0; start <= 10; ++start) {
                 l.device.reboot(kMinute, start * kDay);
                 l.launch();
             }
         },
         "11"},
        {"the clock walked a day back each restart of the device", "Europe/Berlin", "2026-06-10 08:00",
         [](Life& l) {
             for (int start = 0; start <= 10; ++start) {
                 l.device.reboot(kMinute, -start * kDay);
                 l.launch();
             }
         },
         "11"},
        // A hundred runs of dates far ahead, and then three starts of the game on a real day. Today in 2100, the real
        // day is the run farthest from it, which the record lets go: back on it, it comes once more.
        {"100 restarts of the device in 2100, every other day", "Europe/Berlin", "2026-06-10 07:00",
         [](Life& l) {
             l.launch();
             const std::int64_t to2100 = localTime("2100-01-01 12:00") - l.device.time;
             for (int start = 0; start < 100; ++start) {
                 l.device.reboot(kMinute, to2100 + 2 * start * kDay);
                 l.launch();
             }
             l.device.reboot(kMinute, 0);
             l.launch();
             for (const int hour : {8, 12, 18}) l.launchAt(hour, 0);
         },
         "102 1"},
        {"a record damaged at each restart of the device, the clock a day forth and back", "Europe/Berlin",
         "2026-06-10 00:00",
         everyHour(true,
                   [=](Life& life, int hour) {
                       const char* const records[] = {"mDaysGranted", "LAST_STORE_WORDS_DAYS",
                                                      "refresh_slotmachines_days", "refresh_bigwin_usegold_days"};
                       toggleClock(life, hour);
                       life.damage(records[hour % 4]);
                   }),
         "2 L L"},
    };
    return table;
}

TEST_P(TodayStories, EachRealDayGivesWhatTheRuleAllows) {
    const Story& story = stories()[GetParam()];
    Life life(*this, story.zone, story.from);
    story.live(life);
    EXPECT_EQ(life.given(), story.given) << story.name;
}

INSTANTIATE_TEST_SUITE_P(Lives, TodayStories, testing::Range<std::size_t>(0, TodayStories::stories().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             std::string name;
                             for (const char letter : std::string(TodayStories::stories()[info.param].name)) {
                                 if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
                                 if (letter == ' ') name += '_';
                             }
                             return name;
                         });

}  // namespace
