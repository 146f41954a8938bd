// Celebrates a new player level. As it is built it takes every level that the gathered experience covers, pays the
// coins and diamonds of each, and lists the songs of the level reached, each with a play button.
//  - Even without a new level it pays the rewards of the current one.
//  - The close button hides while the song rows slide in, and the last row brings it back.
#pragma once

#include <vector>

#include "gui/NinePNGBaseDialog.h"

class Sprite;
class SongRecordModel;

class LevelUpDialog : public NinePNGBaseDialog {
public:
    static constexpr float kWidth = 676;
    static constexpr float kBaseHeight = 410;
    static constexpr float kRowPitch = 180;

    /// Takes the dialog and the song whose play button was pressed.
    using SongSelectCallback = Callback<void(Node*, SongRecordModel*)>;

    static LevelUpDialog* create() { return make<LevelUpDialog>(); }
    LevelUpDialog();

    void onEnter() override;
    void onExit() override;
    void initView() override;

    PROPERTY(int, RewardGold, 0);
    PROPERTY(int, RewardDiamond, 0);
    PROPERTY(SongSelectCallback, SongSelectCallback);
    int getLevel() const { return mLevel; }

private:
    void takeLevel(int level);
    void climbLevels();
    void payRewards() const;
    void addTitle();
    void addRewardStrip();
    void addSongRows();
    Node* addSongRow(SongRecordModel* record, int index);
    void addPlayButton(Node* row, int index);
    void celebrate();
    void onSongPlayed(Node* sender);

    int mLevel = 1;
    std::vector<RefPtr<SongRecordModel>> mLevelSongs;
    RefPtr<Sprite> mBadge;
};
