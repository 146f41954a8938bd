// A small pop-up that asks the player to take one song on hard: the song on a strip, and a button that starts it at
// once. Nothing opens it yet. It stays until the new game scene replaces the running one, or a tap outside its panel
// closes it once the panel has popped in.
#pragma once

#include "scene/Node.h"

class SongRecordModel;
class Sprite;

class LevelUpHard : public Node {
public:
    /// With a null record it shows nothing and its button does nothing.
    static LevelUpHard* create(SongRecordModel* record) { return make<LevelUpHard>(record); }
    explicit LevelUpHard(SongRecordModel* record);

    void onExit() override;

    void onGameCallback();
    void onQuitCallback() { removeFromParent(); }

private:
    void initView();
    void addMask();
    void addStrip();
    void addChallengeButton();

    RefPtr<SongRecordModel> mRecord;
    RefPtr<Sprite> mPanel;
    bool mIsReady = false;
};
