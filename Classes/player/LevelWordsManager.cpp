/*
 * Keeps the word of the day and its progress in GameData's storage. At launch init() either
 * restores the saved word or, on a new day, picks another, clears the progress and draws a reward.
 * For each run createSongShowWordIndex() queues the tile positions at which letters are due, and
 * changeWord() takes them off as tiles are added. A letter counts only once addProgress() is
 * called, which also saves it.
 */
#include "player/LevelWordsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Log.h"
#include "io/Files.h"
#include "io/Json.h"
#include "myad/FunctionLibrary.h"
#include "player/GameData.h"
#include "player/SeenDays.h"

namespace {

constexpr char kDayKey[] = "LAST_STORE_WORDS_YDAY";
// Days since 1970, as SeenDays.h keeps them.
constexpr char kLatestDayKey[] = "LAST_STORE_WORDS_DAY_SEEN";
constexpr char kDaysKey[] = "LAST_STORE_WORDS_DAYS";
constexpr char kWordKey[] = "LAST_STORE_WORDS";
constexpr char kProgressKey[] = "LAST_STORE_WORDS_PROGRESS";
constexpr char kRewardTakenKey[] = "LAST_STORE_REWARD_GET";
/// Not 0, which is 1 January.
constexpr int kNoDay = -1;

bool continuesCharacter(char byte) {
    // In UTF-8 every byte after a character's first has 10 as its top two bits. Of the bytes D0
    // 9F, which form one Cyrillic letter, the second is such a byte and joins the first.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

LevelWordsManager* LevelWordsManager::getInstance() {
    // GameData's load asks for this manager, so let that happen first.
    GameData::getInstance();
    static LevelWordsManager* instance = nullptr;
    if (!instance) {
        instance = new LevelWordsManager;
        // The pointer is set before init() runs, so a call to getInstance() from within it gets
        // this object instead of making a second one.
        instance->init();
    }
    return instance;
}

void LevelWordsManager::init() {
    GameData* data = GameData::getInstance();
    const DayLook look = lookAtClock();
    const int storedDay = data->getIntegerForKey(kDayKey, kNoDay);
    int latest = std::max(data->getIntegerForKey(kLatestDayKey, kNoDaySeen), kNoDaySeen);
    Saved<std::string> days{kDaysKey, ""};
    // A save from before the days were counted knows only the day of the year.
    if (latest == kNoDaySeen && storedDay == dayOfYear(look.day())) latest = look.day();
    // A clock set back, or forth to a day that it showed before, keeps the word and its letters. Every new day has its
    // own word, even on the stored day of the year: a day granted without one would be a day lost.
    if (!passDay(days, latest, look).isNew) {
        setWord(data->getStringForKey(kWordKey));
        // A negative saved value would index before the first letter in changeWord(), so it is
        // raised to 0.
        mProgress = std::max(data->getIntegerForKey(kProgressKey), 0);
        return;
    }
    const int today = dayOfYear(look.day());
    setWord(createWords(today));
    mProgress = 0;
    data->setIntegerForKey(kDayKey, today);
    data->setStringForKey(kWordKey, mWord);
    data->setIntegerForKey(kProgressKey, mProgress);
    // Yesterday's mark has to go, or the new word's reward would count as taken.
    data->setBoolForKey(kRewardTakenKey, false);
    createReward(true);
}

void LevelWordsManager::initCharMap() {
    const Json::Value root = Json::load("data/rustore_char_map.json", Files::kTextLimit);
    if (!root.isObject()) return Log::warn("LevelWordsManager::initCharMap format error");
    for (const auto& [letter, number] : root.members()) {
        // An entry that is not a whole number is left out, and getCharIndex() then answers 1 for
        // that letter.
        if (number.isInt()) mCharMap[letter] = number.asInt();
    }
}

int LevelWordsManager::getCharIndex(const std::string& letter) const {
    const auto entry = mCharMap.find(letter);
    return entry == mCharMap.end() ? 1 : entry->second;
}

std::string LevelWordsManager::createWords(int dayOfYear) const {
    const bool isRuStore = FunctionLibrary::getInstance()->getChannel() == "RuStore";
    const Json::Value words =
        Json::load(isRuStore ? "data/rustore_level_words.json" : "data/level_words.json", Files::kTextLimit);
    // The days wrap around the list: with 100 words, day 250 takes the one at index 50. The size
    // check also keeps the remainder from dividing by zero.
    if (words.isArray() && words.size() > 0) return words.at(dayOfYear % words.size())["word"].asString();
    Log::warn("LevelWordsManager::createWords format error");
    return {};
}

void LevelWordsManager::setWord(const std::string& word) {
    mWord = word;
    mLetters.clear();
    for (const char byte : word) {
        // The test for an empty list lets a word that starts with a stray continuation byte still
        // open a first letter, so back() always has an element.
        if (mLetters.empty() || !continuesCharacter(byte)) mLetters.emplace_back();
        mLetters.back() += byte;
    }
}

void LevelWordsManager::addProgress() {
    if (mProgress < std::numeric_limits<int>::max()) ++mProgress;
    ++gameLetterCount;
    GameData::getInstance()->setIntegerForKey(kProgressKey, mProgress);
}

void LevelWordsManager::createSongShowWordIndex(int tileCount, float tempo) {
    mShowPositions.clear();
    // One position for each letter still missing. With three missing, a tempo of 2 and 4 tiles,
    // the positions come out as 2, 3 and 5, and 5 is dropped because it lies past the run. A
    // negative tempo counts as 0 and puts every letter at position 1.
    for (int i = 1; i <= std::ssize(mLetters) - mProgress; ++i) {
        const float position = std::floor(static_cast<float>(i) * 0.7f * std::max(tempo, 0.0f)) + 1;
        if (position < static_cast<float>(tileCount)) mShowPositions.push_back(static_cast<int>(position));
    }
}

std::string LevelWordsManager::changeWord(int tileIndex) {
    // The completeness check also guards the index below, since a complete word has no letter at
    // mProgress. Tiles before the next queued position get nothing.
    if (isCompelete() || mShowPositions.empty() || tileIndex < mShowPositions.front()) return {};
    // The position is used up whether or not the player collects the letter. As mProgress has not
    // moved, the next position offers the same letter again.
    mShowPositions.pop_front();
    return mLetters[mProgress];
}

bool LevelWordsManager::isRewardGet() const {
    return GameData::getInstance()->getBoolForKey(kRewardTakenKey);
}

void LevelWordsManager::saveGetReward() {
    if (isCompelete()) GameData::getInstance()->setBoolForKey(kRewardTakenKey, true);
}
