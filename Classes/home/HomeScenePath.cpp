// The level path, the start of its checkpoints, and the Home tab with a new player's first run.
#include "home/HomeScene.h"

#include "gui/Kit.h"
#include "home/CheckpointNewDialog.h"
#include "home/GuideDialog.h"
#include "home/LevelView.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FunctionLibrary.h"
#include "player/GameData.h"
#include "settings/SensitivityDialog.h"
#include "songlist/DownLoadLayer.h"
#include "songs/CheckpointModel.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "ui/Component.h"

namespace {

constexpr char kGuideDialog[] = "mGuideDialog";

int chooseCheckpointSong() {
    constexpr int kAnySong = -1;
    SongRecordManager* records = SongRecordManager::getInstance();
    // Checkpoints count from 1 and rows from 0, so checkpoint 1 reads row 0. The row is used
    // unchecked: the current checkpoint must be one that the list holds.
    const int row = GameData::getInstance()->getCurCheckpoint() - 1;
    int songId = SongManager::getInstance()->getCheckpointListId(row)->getCheckpointAll();
    if (songId == kAnySong) songId = records->drawFreshSongId();
    // A song fixed by the checkpoint is remembered as well as a drawn one.
    records->rememberRandomSong(songId);
    return songId;
}

}  // namespace

// Showing a path that is already there only refreshes it, so the call can be repeated; hiding
// throws it away with the root.
void HomeScene::showLevelView(bool show) {
    if (!show) {
        removeUiRoot();
        return;
    }
    if (!mLevelView) {
        mLevelView = LevelView::create();
        // The view is made before the root, so a failed creation leaves no empty root behind.
        if (!mLevelView) return;
        // Behind an account panel that may share the root.
        ensureUiRoot(1)->addChild(mLevelView, -1);
        mLevelView->setPlayCallback([this] { onLevelPlayStart(); });
    }
    mLevelView->refreshLevel();
    mLevelView->refreshList();
}

void HomeScene::setBlockLabelVisible(bool show) {
    if (!show) {
        for (const char* name : {nodeName::kBlocksLayer, "mCheckpointNode", "logo"}) removeChildByName(name);
        return;
    }
    // A second start while a field exists would draw another song, so it ends here.
    if (getChildByName(nodeName::kBlocksLayer)) return;

    const int songId = chooseCheckpointSong();
    // A song on the device starts at once. Otherwise the field is built only from the download's
    // callback, so right after this call there may be no field yet; closing the download leads
    // back to the level path.
    if (!GameData::getInstance()->IsNeedDownLoad(songId)) {
        addSongLayerNew();
    } else if (DownLoadLayer* download = DownLoadLayer::open(songId, [this] { addSongLayerNew(); })) {
        download->setCloseCallback([this] { returnToLevelPath(); });
    }
}

void HomeScene::addCheckpointNewLayer() {
    removeChildByName(nodeName::kStarLayer);
    addNode(this, {}, {.name = nodeName::kStarLayer});
    addSensitivity(true);
    // Players past the first checkpoint get just the sensitivity button; the guide and the run are
    // for those still at 0.
    if (GameData::getInstance()->getMaxCheckpointNew() != 0) return;

    // At kPanelZ the guide lies above the run, which addStarGame() puts at 202, just over the top
    // bar at 200.
    put(this, GuideDialog::create(), {}, {.name = kGuideDialog, .z = kPanelZ})->setBlocksType(GuideDialog::kLongTile);
    addStarGame(0, false);
    analytics().trackEvent("NEWGUIDE_SHOW");
}

void HomeScene::addStarGame(int index, bool rewarded) {
    onRemoveDialog();
    GameData::getInstance()->setCurCheckpointNew(index);

    CheckpointNewDialog* run = CheckpointNewDialog::create();
    run->setScoredLabelFlag(rewarded);
    run->setRemoveCallback([this] {
        // Removed by name because a run may have no guide, in which case this finds nothing.
        removeChildByName(kGuideDialog);
        pressTab(homeButton::kSong);
    });
    addChild(run, 202, nodeName::kCheckpointNewDialog);
}

void HomeScene::onRemoveDialog() {
    removeChildByName(nodeName::kLevelDialog);
}

void HomeScene::addSensitivity(bool visible) {
    Node* overlay = getChildByName(nodeName::kStarLayer);
    if (!overlay) return;
    const float notch = FunctionLibrary::getInstance()->isDeviceIPhoneX() ? 70 : 0;
    // The inset from the top grows from 35 to 105 on a phone with a notch.
    MySprite* button =
        addButton(overlay, "thanks/gd.png", winSize().at(1, 1) - Vec2(30, 35 + notch), [this] { onSensitivityClick(); },
                  {.anchor = {1, 1}, .name = "mSensitivity", .visible = visible, .z = 100});
    button->setTouchAreaSize({button->getWidth() + 40, button->getHeight()});
}

void HomeScene::onSensitivityClick() {
    SensitivityDialog::open(this);
}

void HomeScene::addSongUnLayer(const Node& anchor) {
    constexpr int kUnlockLevel = 10;
    // The text and the arrow are children of the mask, so removing it clears the whole tip.
    // gameOver() removes a node of the same name.
    Node* mask = addScrim(this, 160, {.name = nodeName::kBgLayer, .z = 100});
    mask->addTouchListener(
        {.swallow = true, .began = [] { return true; }, .ended = [mask] { mask->removeFromParent(); }});

    const float notch = FunctionLibrary::getInstance()->isDeviceIPhoneX() ? 60 : 0;
    // Five sixths of the width is the middle of the last of three equal columns: x is 625 in a
    // window 750 wide.
    const Vec2 target(winSize().width * 5 / 6, anchor.getHeight() / 2 + 185 + notch);
    // Anchored at its right end, so a longer translation grows to the left, away from the screen's
    // edge.
    Node* text = addText(mask, Text::fill(getLocalString("song_un_lv"), kUnlockLevel), 30,
                         target + Vec2(anchor.getWidth() / 2 - 30, 0), {.anchor = {1, 0.5f}, .maxWidth = 600});
    // The frame is never narrower than the tab, and its negative z keeps it behind the text that
    // owns it.
    addNineSlice(text, "NewUi/txtKuang/js_di.png", {24, 24, 1, 1},
                 {std::max(text->getWidth() + 40, anchor.getWidth()), 64}, text->center(), {.z = -1});
    addSprite(mask, "bg/fxj.png", target - Vec2(0, 32), {.anchor = {0.5f, 1}});
}
