// The economy's constants, read once from "data/init.json". What is missing or of the wrong type reads 0 or false.
#pragma once

#include <vector>

#include "core/Property.h"
#include "core/Ref.h"

class GameInitManager : public Ref {
public:
    static GameInitManager* getInstance();
    GameInitManager();

    PROPERTY(bool, IsImageEncrypted);
    PROPERTY(bool, IsSongListEncrypted);
    /// Whether chart files are Base64 text.
    PROPERTY(bool, IsSongDataEncrypted);

    PROPERTY(int, GoldForFirstPlay);
    PROPERTY(int, DiamondForFirstPlay);
    PROPERTY(int, DiamondForAds);
    PROPERTY(int, GoldForAds);
    PROPERTY(int, GoldForSignInInit);
    PROPERTY(int, GoldForSignInACC);
    PROPERTY(int, GoldForSignInMAX);
    PROPERTY(int, DiamondForSignInInit);
    PROPERTY(int, DiamondForSignInACC);
    PROPERTY(int, DiamondForSignInMAX);

    PROPERTY(int, ReviveDownTimeSec);
    /// The revives that one game may offer.
    PROPERTY(int, ReviveMAXTimes);
    PROPERTY(int, RevivieScoreLeast);
    PROPERTY(int, RevivieTwiceScoreLeast);
    READONLY(std::vector<int>, ReviveDiamondCosts);

    PROPERTY(int, GoldForWinBattle);
    PROPERTY(int, GoldForLoseBattle);
    PROPERTY(int, DiamondForWinBattle);
    PROPERTY(int, ScoreForWinBattle);

    PROPERTY(int, LotteryRewardCount);
    READONLY(std::vector<int>, LotteryRewardTypes);
    READONLY(std::vector<int>, LotteryRewardValues);
};
