/*
 * Holds the granting and the shared card contents, while a subclass draws the cards in initView
 * and lets its button call claim. claim grants the gun, the song and the coins first and only then
 * tries to start the song, so the rewards stand even if the start fails.
 */
#include "home/NewbeeRewardDialog.h"

#include "gui/Kit.h"
#include "home/HomeScene.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "player/GameData.h"
#include "songs/GunModel.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

GunModel* findRewardGun() {
    constexpr std::size_t kRow = 2;
    const auto& guns = SongManager::getInstance()->getGunList();
    // The third gun of the list, or null when the list is shorter. Granting and naming both go
    // through here, so the card names the gun that is given.
    return guns.size() > kRow ? guns[kRow].get() : nullptr;
}

void grantGun() {
    GunModel* gun = findRewardGun();
    if (!gun) return;
    gun->setGunType(0);
    // The unlock is stored under a key made from the gun's id: id 7 gives "gunUnlock7".
    GameData::getInstance()->setBoolForKey(fmt::format("gunUnlock{}", gun->getGunId()), true);
    GameData::getInstance()->setCurGun(gun->getGunId());
}

}  // namespace

void NewbeeRewardDialog::onEnter() {
    Node::onEnter();
    analytics().trackEvent("NEWGUIDE_REWARD_SHOW");
    initView();
}

void NewbeeRewardDialog::claim() {
    // The exchange sets the flag and returns its old value, so a second press leaves before it can
    // pay again.
    if (std::exchange(mIsClaimed, true)) return;
    analytics().trackEvent("NEWGUIDE_REWARD_GET");
    SongManager::getInstance()->playEffect("mp3/btn.mp3");

    GameData* player = GameData::getInstance();
    SongRecordManager* records = SongRecordManager::getInstance();
    grantGun();
    player->setLevelRankType(0);
    records->saveUnlock(kRewardSong, true, false);
    player->gainGold(mCoins, "NEWGUIDE_REWARD");
    ThinkingAnalyticsLibrary::getInstance()->trackEventByName("newuser_rewards_cliam");

    records->setIsGamePlaying(false);
    // Set before the start, so that it already holds while startGamePlay runs, and taken back when
    // the start fails.
    player->setNovicesRewardPlayGame(true);
    if (records->startGamePlay(kRewardSong, false, true, true)) return;
    player->setNovicesRewardPlayGame(false);
    HomeScene::open();
}

std::string NewbeeRewardDialog::getGunName() {
    const GunModel* gun = findRewardGun();
    return gun ? SongManager::getInstance()->getGunNameListIdName(gun->getGunId()) : "";
}

std::string NewbeeRewardDialog::getSongTitle() {
    const SongRecordModel* record = SongRecordManager::getInstance()->getRecord(kRewardSong);
    return record ? record->getTitle() : "";
}

void NewbeeRewardDialog::addGunArt(Node* icon) {
    icon->setScale(0.9f);
    addArmature(icon, "level5/qiang.ExportJson", "qiang", icon->center());
}

void NewbeeRewardDialog::addCoinSparkle(Node* icon) {
    addParticles(icon, "level5/jiesaun_tx_jinbi_1.plist", icon->center(), {.scale = 1.3f});
}
