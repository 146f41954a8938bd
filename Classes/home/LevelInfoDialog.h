// Where the player stands in the player level: the level, the experience towards the next, what the next level pays
// and which songs it unlocks.
//  - It reads the level once, as it is made, and changes nothing; its only button closes it.
//  - Its panel grows by one row for each song of the next level.
#pragma once

#include <vector>

#include "gui/NinePNGBaseDialog.h"

class SongRecordModel;

class LevelInfoDialog : public NinePNGBaseDialog {
public:
    static constexpr float kWidth = 664;
    static constexpr float kBaseHeight = 430;
    static constexpr float kRowPitch = 55;

    static LevelInfoDialog* create() { return make<LevelInfoDialog>(); }
    LevelInfoDialog();

    void initView() override;

    /// In percent, rounded down; 0 when nothing is needed.
    static int percentOf(int current, int needed);

private:
    void addHeader();
    void addExperience();
    void addRewards();
    void addSongRows();

    int mLevel = 1;
    std::vector<RefPtr<SongRecordModel>> mLevelSongs;
    int mRewardGold = 0;
    int mRewardDiamond = 0;
};
