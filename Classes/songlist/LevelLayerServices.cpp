// What the song list offers to a host beside its rows: fading, searching, starting and unlocking a song.
#include "songlist/LevelLayer.h"

#include "gui/Kit.h"
#include "player/GameData.h"
#include "songlist/SearchSongNode.h"
#include "songlist/UnlockSongDialog.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

// Visits a child before its own children; the node passed in is left out, so callers treat it
// themselves.
void forEachDescendant(const Node& node, const Callback<void(Node&)>& visit) {
    for (Node* child : node.getChildren()) {
        visit(*child);
        forEachDescendant(*child, visit);
    }
}

int priceOfCurrentDifficulty(const SongRecordModel& record) {
    // With no difficulty chosen the easy price applies; Easy itself leaves the switch for the same
    // return.
    switch (currentSongDifficulty().value_or(SongDifficulty::Easy)) {
        case SongDifficulty::Hard: return record.getHardUnlockVal();
        case SongDifficulty::Normal: return record.getPlusUnlockVal();
        case SongDifficulty::Expert: return record.getExpertUnlockVal();
        case SongDifficulty::Easy: break;
    }
    return record.getUnlockVal();
}

}  // namespace

void LevelLayer::setOpacity(int opacity) {
    Layer::setOpacity(opacity);
    // Descendants get the plain value, not a share of it, so a child that had an opacity of its
    // own loses it.
    forEachDescendant(*this, [opacity](Node& node) { node.setOpacity(opacity); });
}

void LevelLayer::setChildrenOpacityForSong(Node* node) {
    if (!node) return;
    reveal(node, 0.2f);
    forEachDescendant(*node, [](Node& descendant) { reveal(&descendant, 0.2f); });
}

// Without a search box the text is empty, and initLevelItems() passes it on like any other.
std::string LevelLayer::getSearchText() const {
    const auto* box = getChildByName<SearchSongNode>("mSearchSongNode");
    return box ? box->getSongString() : std::string();
}

void LevelLayer::startSongPlay(int songId) {
    SongRecordManager::getInstance()->startGamePlay(songId, false, true, true);
}

void LevelLayer::onSongDownLoadingFail() {
    showTip(this, "network_error");
}

void LevelLayer::showUnlockDialog(SongRecordModel* record) {
    UnlockSongDialog* dialog = UnlockSongDialog::create(record);
    if (!dialog) return;
    // The dialog hangs on the running scene, not on the list, and may outlive it; hence the weak
    // pointer and the test before use. The record is read from the dialog at the time of
    // confirming.
    dialog->setConfirmCallback([list = WeakPtr(this)](Node* sender) {
        const auto* shown = dynamic_cast<UnlockSongDialog*>(sender);
        if (list && shown) list->unlockSong(shown->getRecord());
    });
    runningScene()->addChild(dialog, 101, "unlock");
}

// A playable song starts at once and costs nothing. Otherwise the order is pay, save the unlock,
// start, so a refused payment leaves the record locked and starts no game.
void LevelLayer::unlockSong(SongRecordModel* record) {
    if (!record) return;
    if (record->isAvailableForPlay()) {
        SongManager::getInstance()->playEffect("mp3/btn.mp3");
        return startSongPlay(record->getID());
    }

    GameData* player = GameData::getInstance();
    // The price follows the difficulty that is current at this moment, not the one at the time the
    // dialog opened.
    if (!player->spendGold(priceOfCurrentDifficulty(*record), "SONG_NOMAL")) return;
    SongManager::getInstance()->playEffect("mp3/unlock_song.mp3");
    SongRecordManager::getInstance()->saveUnlock(record->getID(), true, false);
    player->songEnterType = "coin";
    SongRecordManager::getInstance()->startGamePlay(record->getID(), false, true, false);
    record->setIsUnlockFromGameOver(true);
}
