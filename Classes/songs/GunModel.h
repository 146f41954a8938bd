#pragma once

#include <string>

#include "songs/BaseDataModel.h"

/// A row of "data/gun.csv".
class GunModel : public BaseDataModel {
public:
    PROPERTY(int, GunIndex, 1);
    PROPERTY(int, GunId, 1);
    PROPERTY(std::string, GunName);
    /// 0 when the gun is the player's; otherwise how it is unlocked.
    PROPERTY(int, GunType);
    /// The type in the table, whatever the player owns.
    PROPERTY(int, OrgGunType);
    PROPERTY(int, GunGold);
    PROPERTY(int, GunCheckpoint, 1);
    /// In percent.
    PROPERTY(int, AddGunScore);
    PROPERTY(float, AddGunSpeed, 1);
    PROPERTY(int, AddGunScope);
    PROPERTY(int, GunShake, 20);
    PROPERTY(std::string, GunImage);
    PROPERTY(std::string, CrosshairImage);
    /// The badge in the shop.
    PROPERTY(int, GunTag);
    /// The perk; kind 6 pays GunReward coins after a game.
    PROPERTY(int, GunTap);
    PROPERTY(int, GunVideoNum);
    PROPERTY(int, GunReward);
    PROPERTY(int, GunOrder);
};
