/*
 * Turns a finished game's score and tiles into what is stored and what is paid. saveTo() has to
 * run before rewardFor(), because the reward is looked up by the crowns that saveTo() fills in.
 */
#include "gamescene/GameResult.h"

#include "player/GameData.h"
#include "songs/GunModel.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr int kCoinPerk = 6;
constexpr int kNoBadge = 0;

/// The current difficulty's badge, unless the record has its crowns already.
int unearnedBadge(const SongRecordModel& record) {
    const auto difficulty = currentSongDifficulty();
    if (!difficulty) return kNoBadge;

    const int index = static_cast<int>(*difficulty);
    // The difficulty's number is the index, so this order (easy, hard, normal, expert) must match
    // the enum's values.
    const int crowns[] = {record.getEasyCorwnCount(), record.getHardCorwnCount(), record.getNormalCorwnCount(),
                          record.getExpertCorwnCount()};
    // Shifted by one because 0 means no badge: index 2 gives badge 3.
    return crowns[index] < GameResult::kCrownsPerLap ? index + 1 : kNoBadge;
}

}  // namespace

void GameResult::saveTo(SongRecordModel& record, bool mayEarnBadge) {
    GameData* player = GameData::getInstance();
    SongRecordManager* records = SongRecordManager::getInstance();
    title = record.getTitle();
    crowns = record.getCrownCountByTiles(tiles);

    // The comparison and the badge need the record as it stood before this game, so
    // saveBestScore() has to come after both.
    const bool isBest = score > record.getNewBestScore();
    const int badge = isBest && mayEarnBadge && crowns >= kCrownsPerLap ? unearnedBadge(record) : kNoBadge;
    record.setIsBadgeShow(badge);
    player->setShowBadgeHint(badge != kNoBadge);
    if (isBest) records->saveBestScore(record.getID(), score, tiles);

    // Measured against the best noted before the game, across difficulties, so a score can be the
    // best on its difficulty without being a new record.
    isNewRecord = score > player->getPreAllBestScore();
    if (isNewRecord) {
        player->setCurAllBestScore(score);
        records->saveAllBestScore(record.getID(), score);
    }
}

int GameResult::rewardFor(const SongRecordModel& record) const {
    const GameData* player = GameData::getInstance();
    SongManager* catalogue = SongManager::getInstance();
    const GunModel* gun = catalogue->getGunListId(player->getCurGun());
    // The gun's perk is paid even for a score below kLeastPaidScore; only the song's part is
    // withheld.
    const int perk = gun && gun->getGunTap() == kCoinPerk ? gun->getGunReward() : 0;
    if (score < kLeastPaidScore) return perk;
    return perk + catalogue->getSongsRewardByID(record.getID(), player->getLevelRankType(), crowns);
}
