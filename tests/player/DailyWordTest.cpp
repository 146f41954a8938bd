/*
 * Plays launches on chosen days against one shared manager and checks which word, letters,
 * progress and reward each launch finds. A test writes its lists first and then calls init(),
 * which picks from them for the day. Progress and the taken reward are stored, so they outlast a
 * second init() on the same day and start again on the next. A changed date and real time that has
 * passed are kept apart, as the word follows the second.
 */
#include "myad/JavaClasses.h"
#include "player/LevelWordsManager.h"
#include "player/PlayerTest.h"

using testing::ElementsAre;
using Reward = LevelWordsManager::Reward;

class DailyWordTest : public PlayerTest {
protected:
    /// As a launch on that day of January would find it, when real time has reached that day.
    static LevelWordsManager& launchOn(int day) {
        const std::int64_t before = Clock::nowSeconds();
        setDate(2025, 1, day);
        // A later day is reached by winding back to the first reading and advancing, so it counts
        // as elapsed time; an earlier day stays a mere change of the date.
        if (const std::int64_t later = Clock::nowSeconds() - before; later > 0) {
            Clock::setManual(before);
            Clock::advance(static_cast<double>(later));
        }
        LevelWordsManager::getInstance()->init();
        return *LevelWordsManager::getInstance();
    }
};

TEST_F(DailyWordTest, AMissedLetterComesBackAtTheNextPosition) {
    LevelWordsManager& words = launchOn(5);
    words.addProgress();
    words.addProgress();
    words.createSongShowWordIndex(1000, 100);
    std::map<int, std::string> shown;
    for (int tile = 0; tile < 1000; ++tile) {
        if (const std::string letter = words.changeWord(tile); !letter.empty()) shown[tile] = letter;
        // The letter at 71 is left uncollected and so returns at 141; collected there, it makes
        // way for the next letter at 210.
        if (tile == 141) words.addProgress();
    }
    EXPECT_EQ(shown, (std::map<int, std::string>{{71, "M"}, {141, "M"}, {210, "P"}}));

    words.createSongShowWordIndex(71, 100);
    EXPECT_EQ(words.changeWord(500), "");
}

TEST_F(DailyWordTest, ProgressAndTheTakenRewardLastOneDay) {
    writeAsset("data/level_words.json", R"([{"word": "GO"}, {"word": "ON"}])");
    LevelWordsManager& words = launchOn(1);
    EXPECT_EQ(words.getWord(), "GO") << "1 January is day 0";
    words.addProgress();
    // Refused, as GO has two letters and just one is collected.
    words.saveGetReward();
    EXPECT_FALSE(words.isRewardGet());
    launchOn(1).addProgress();
    words.saveGetReward();
    EXPECT_TRUE(launchOn(1).isRewardGet());

    EXPECT_EQ(launchOn(2).getWord(), "ON");
    EXPECT_EQ(words.getProgress(), 0);
    EXPECT_FALSE(words.isRewardGet());
}

// Launches after the real days passed (`sleep`) and by date, with the letters collected so far: a clock set back or
// forth, by a day, a few or to 2030, keeps the word and its letters; only a real day brings the next word.
TEST_F(DailyWordTest, AClockSetBackOrForthKeepsTheLetters) {
    writeAsset("data/level_words.json", R"([{"word": "GO"}, {"word": "ON"}, {"word": "UP"}])");
    // Up for a while: a date set in the device's first ten minutes would be its clock set right.
    Clock::advance(11 * 60);
    // 5 January has index 4, and 4 % 3 = 1 gives ON. The letters are what init() finds: the loop
    // adds one after a count of zero, and the rows up to the next real day must still show it.
    const struct {
        int sleep, year, month, day;
        const char* word;
        int letters;
    } launches[] = {{0, 2025, 1, 5, "ON", 0}, {0, 2025, 1, 4, "ON", 1}, {0, 2025, 1, 5, "ON", 1},
                    {1, 2025, 1, 6, "UP", 0}, {0, 2030, 1, 1, "UP", 1}, {0, 2025, 1, 6, "UP", 1},
                    {0, 2025, 1, 3, "UP", 1}, {0, 2025, 1, 5, "UP", 1}, {1, 2025, 1, 7, "GO", 0},
                    {1, 2025, 1, 8, "ON", 0}};
    for (const auto& launch : launches) {
        sleepDays(launch.sleep);
        setDate(launch.year, launch.month, launch.day);
        LevelWordsManager& words = *LevelWordsManager::getInstance();
        words.init();
        EXPECT_EQ(words.getWord(), launch.word) << launch.year << "-" << launch.day;
        EXPECT_EQ(words.getProgress(), launch.letters) << launch.year << "-" << launch.day;
        if (words.getProgress() == 0) words.addProgress();
    }
}

TEST_F(DailyWordTest, EachDayTakesTheNextUsableReward) {
    writeAsset("data/level_words_reward.json", R"([{"type": 1, "value": 50}, {"type": 3, "value": 99}, "junk",
        {"type": 1, "value": 0}, {"type": 3, "value": 7}, {"type": 2, "value": 0}])");
    std::vector<Reward> rewards;
    // Day 2 takes the 50 coins, day 3 passes over 99, the text and the zero to reach {3, 7}, day 4
    // falls back to 200 coins and day 5 starts over.
    for (int day = 2; day <= 5; ++day) rewards.push_back(launchOn(day).getReward());
    EXPECT_THAT(rewards, ElementsAre(Reward{1, 50}, Reward{3, 7}, Reward{1, 200}, Reward{1, 50}));

    LevelWordsManager& words = launchOn(6);
    words.refreshReward();
    EXPECT_EQ(words.getReward(), (Reward{3, 7}));
    // A stored value that no longer fits its type turns into the 200 coins on a refresh.
    Store::setInt("LAST_STORE_WORDS_REWARD_VALUE", 99);
    words.refreshReward();
    EXPECT_EQ(words.getReward(), (Reward{1, 200}));
    EXPECT_EQ(data().getCurGun(), 1);
}

TEST_F(DailyWordTest, BrokenListsGiveNoWordAndCoins) {
    int day = 2;
    for (const char* text : {"[]", "{}", "[{}]", "[7]", "nonsense"}) {
        writeAsset("data/level_words.json", text);
        writeAsset("data/level_words_reward.json", text);
        // Each text gets a later day, so that a new word and reward are drawn for it. A word
        // without letters counts as complete.
        const LevelWordsManager& words = launchOn(day++);
        EXPECT_TRUE(words.isCompelete()) << text;
        EXPECT_EQ(words.getReward(), (Reward{1, 200})) << text;
    }
}

TEST_F(DailyWordTest, RuStoreSpellsInCyrillic) {
    // The channel has to be known before init(), as it selects the list with Cyrillic words.
    // Letters are split by character, each of these taking two bytes.
    JavaVm::get().define(JavaClass::kFunctions).constant("getChannel", std::string("RuStore"));
    writeAsset("data/rustore_level_words.json", R"([{"word": "РИТМ"}])");
    const LevelWordsManager& words = launchOn(2);
    EXPECT_THAT(words.getLetters(), ElementsAre("Р", "И", "Т", "М"));
    EXPECT_EQ(words.getCharIndex("Р"), 18);
    EXPECT_EQ(words.getCharIndex("И"), 1);
}
