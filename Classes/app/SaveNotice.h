#pragma once

#include <set>

#include "core/Actor.h"
#include "io/Store.h"

/// Tells the player, once a launch for each kind and in their language, when progress cannot reach the save: a full
/// disk, a save of a newer version that is only read, or a save that another file replaced while the game ran. Play
/// goes on from memory in every case.
class SaveNotice : public Actor {
public:
    SaveNotice();

private:
    void check();

    std::set<Store::Trouble> mTold;
};
