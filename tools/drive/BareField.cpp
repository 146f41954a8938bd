/*
 * Puts a song's audio and a play field in place with no host scene around them. `select` comes
 * first, because the constructor builds the field for the song that is then current; from there
 * the field's callbacks do nothing but raise the public counters.
 */
#include "BareField.h"

#include <fmt/format.h>

#include "app/Names.h"
#include "io/Files.h"
#include "player/GameData.h"
#include "scene/Director.h"
#include "songs/SongManager.h"

SongModel* BareField::select(int songId, Rank rank) {
    auto* data = GameData::getInstance();
    data->setIsFirstGame(false);
    data->setLevelRankType(rank);
    if (data->IsNeedDownLoad(songId)) {
        const std::string audio = fmt::format("mp3/{}.mp3", songId);
        Files::write(Files::getWritablePath() + audio,
                     Files::read(Files::getAssetPath() + "../content/" + audio, Files::kSoundLimit).value());
    }
    SongManager::getInstance()->loadSong(songId);
    return SongManager::getInstance()->getSong();
}

BareField::BareField(Mode mode, int target) {
    SongManager::getInstance()->reset();
    mField = BlocksLayer::create(winSize().width, winSize().height, 4, 4, mode == kSong, mode == kNewCheckpoint,
                                 mode == kHomeStage);
    // The callbacks hold `this`, so the object must stay at one address while the field lives.
    mField->setGameStartCallback([this] { ++starts; });
    // A null sender counts as a finish, a non-null one as a death.
    mField->setGameOverCallback([this](Ref* sender) { ++(sender ? deaths : finishes); });
    mField->setPassCallback([this] { ++passes; });
    mField->setHomeCallback([this] { ++exits; });
    mField->setAddGoldCallback([this] { ++coins; });
    mField->setCurCheckpointScored(target);
    runningScene()->addChild(mField, 1, nodeName::kBlocksLayer);
    mField->addScoredLable();
    mField->addSensitivity(true, false);
}

BareField::~BareField() {
    mField->removeFromParent();
}
