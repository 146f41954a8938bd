/*
 * Shared helpers that read the whole save or the log, and a pair that gives the player known
 * progress and later checks it. Tests can wipe, send or restore the save between the two, so their
 * values must change together.
 */
#include "NetworkTest.h"

#include "songs/GunModel.h"
#include "songs/SkinModel.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

std::map<std::string, std::string> wholeSave() {
    std::map<std::string, std::string> save;
    for (const std::string& key : Store::keys()) save[key] = Store::getString(key);
    return save;
}

std::string readLog() {
    Log::warn("reading the log");  // A warning flushes the file.
    return Files::read(Files::getWritablePath() + "tonvale.log", Files::kTextLimit).value_or("");
}

void earnProgress() {
    player().setGoldNum(1250);
    player().setStringForKey("song_record_2003", kEarnedRecord);
    player().setBoolForKey("gunUnlock3", true);
    player().setCurSkinType(2, GameData::kSkinOwned);
    player().setThemeUnlock(3, true);
}

void expectEarnedProgress() {
    EXPECT_EQ(player().getGoldNum(), 1250);
    // The second field of kEarnedRecord.
    EXPECT_EQ(SongRecordManager::getInstance()->getRecord(2003)->getBestScore(), 900);
    EXPECT_EQ(Store::getString("song_record_2003"), kEarnedRecord);
    // Type 0 marks an owned gun or skin. Gun 4 and skin 3 were never given, so they must still be
    // locked.
    EXPECT_EQ(SongManager::getInstance()->findGun(3)->getGunType(), 0);
    EXPECT_EQ(SongManager::getInstance()->findSkin(2)->getSkinType(), 0);
    EXPECT_EQ(player().getCurSkinType(2), GameData::kSkinOwned);
    EXPECT_NE(SongManager::getInstance()->findGun(4)->getGunType(), 0);
    EXPECT_EQ(player().getCurSkinType(3), GameData::kSkinLocked);
    EXPECT_TRUE(player().getThemeUnlock(3));
    EXPECT_TRUE(Store::getBool("Theme3"));
}
