#pragma once

#include <string>

#include "songs/BaseDataModel.h"

/// A row of "data/skin.csv".
class SkinModel : public BaseDataModel {
public:
    PROPERTY(int, SkinIndex, 1);
    PROPERTY(int, SkinId, 1);
    /// A picture path with one "%d", for Text::fill.
    PROPERTY(std::string, SkinName);
    /// 0 when the skin is the player's; otherwise how it is unlocked.
    PROPERTY(int, SkinType);
    /// The type in the table, whatever the player owns.
    PROPERTY(int, OrgSkinType);
    PROPERTY(int, SkinGold);
    PROPERTY(int, SkinCheckpoint, 1);
};
