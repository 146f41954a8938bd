#pragma once

#include "core/Actor.h"

/// Tells the player, once a launch and in their language, when progress cannot reach the save: a full disk, or a save
/// of a newer version that is only read. Play goes on from memory either way.
class SaveNotice : public Actor {
public:
    SaveNotice();

private:
    void check();

    bool mToldFull = false;
    bool mToldNewer = false;
};
