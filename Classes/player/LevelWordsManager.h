// The word of the day. Its letters appear on tiles, one after another; the whole word earns the day's reward once.
// The day is checked only at launch, by the rules of SeenDays.h. A letter is one UTF-8 character.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Property.h"
#include "core/Ref.h"

class LevelWordsManager : public Ref {
public:
    enum RewardType { kCoins = 1, kSong = 2, kGun = 3 };
    struct Reward {
        int type = kCoins;
        /// Coins, a song's id or a gun's id.
        int value = 200;

        bool operator==(const Reward&) const = default;
    };

    static LevelWordsManager* getInstance();
    LevelWordsManager() { initCharMap(); }
    /// The day check.
    void init();

    READONLY(std::string, Word);
    READONLY(std::vector<std::string>, Letters);
    /// Letters collected today.
    READONLY(int, Progress, 0);
    /// Letters collected in this run; the field clears it.
    int gameLetterCount = 0;
    void addProgress();
    bool isWordGot(int letterIndex) const { return letterIndex < mProgress; }
    bool isCompelete() const { return mProgress >= static_cast<int>(mLetters.size()); }
    /// The number of a letter's picture on the "RuStore" channel.
    int getCharIndex(const std::string& letter) const;

    /// Spreads the missing letters over a run.
    void createSongShowWordIndex(int tileCount, float tempo);
    /// The letter for the tile that is being added, or nothing.
    std::string changeWord(int tileIndex);

    /// Call refreshReward() first: the stored song or gun may no longer fit.
    READONLY(Reward, Reward);
    void refreshReward();
    bool isRewardGet() const;
    /// Does nothing until the word is complete.
    void saveGetReward();
    bool isRewardSongAvailable(int songId) const;

private:
    void initCharMap();
    void setWord(const std::string& word);
    std::string createWords(int dayOfYear) const;
    void createReward(bool newDay);
    Reward drawReward(bool newDay) const;
    Reward drawSong() const;
    bool isValid(Reward reward) const;

    std::deque<int> mShowPositions;
    std::unordered_map<std::string, int> mCharMap;
};
