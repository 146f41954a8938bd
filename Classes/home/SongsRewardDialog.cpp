#include "home/SongsRewardDialog.h"

#include "gui/Kit.h"
#include "songlist/SongSelectItem.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr Size kRowSize{651, 180};
/// The kind that rows of this dialog are made with; the row looks the same for every kind.
constexpr auto kRewardRowKind = static_cast<SONG_ITEM_TYPE>(2);

}  // namespace

SongsRewardDialog::SongsRewardDialog(const std::vector<SongRecordModel*>& records) {
    for (SongRecordModel* record : records) {
        if (record) mRecords.emplace_back(record);
    }
    // The base's panel then lies exactly under the background, with its close button in the corner.
    setBgSize({kWidth, kBaseHeight + kRowPitch * static_cast<float>(mRecords.size())});
}

void SongsRewardDialog::initView() {
    addModalMask(this);
    addCelebration();
    Node* background = addNineSlice(mPanel, "img/dialog_unlock_songs.png", {100, 218, 488, 4}, mBgSize,
                                    mBgSize.center(), {.name = "songsRewardBg", .z = -1});
    addSprite(background, "song_reward/title.png", {kWidth / 2, mBgSize.height - 110});
    addLabel(background, "song_reward_title", 44, {kWidth / 2, mBgSize.height - 104}, {.maxWidth = 380});
    addCollectButton(background);
    addSongRows(background);
}

void SongsRewardDialog::addCelebration() {
    const Size window = winSize();
    addParticles(this, "particle/juese_3.plist", {0, 0.7f * window.height}, {.z = 101});
    addParticles(this, "particle/juese_4.plist", {window.width, 0.7f * window.height}, {.scale = 2, .z = 101});
}

void SongsRewardDialog::addCollectButton(Node* background) {
    MySprite* collect =
        addButton(background, "song_reward/btn.png", {kWidth / 2, -60}, [this](Node* sender) { onCancelClick(sender); },
                  {.name = "btnCollect", .once = true});
    addCaption(collect, "btn_recieve", 40);
}

void SongsRewardDialog::addSongRows(Node* background) {
    float top = mBgSize.height - 230;
    for (SongRecordModel* record : mRecords) {
        SongSelectItem* row = SongSelectItem::create(record, kRowSize, kRewardRowKind, kSongWayList);
        if (!row) continue;
        row->setSongSelectCallback([](Ref*, SongRecordModel* song) {
            if (song) SongRecordManager::getInstance()->startGamePlay(song->getID(), false, true, false);
        });
        // A row takes the standard size of its song; drawn at this width it stays inside the rim.
        scaleToWidth(row, kRowSize.width);
        put(background, row, {kWidth / 2, top}, {.anchor = anchor::kTop, .name = "songRow", .tag = 1});
        top -= kRowPitch;
    }
}
