// The start dialog of a new-user checkpoint: its stars, a play button and a video button that starts a rewarded run.
// Nothing in the game opens it at present.
#include "home/HomeScene.h"

#include "gui/Kit.h"
#include "myad/RewardedVideo.h"
#include "player/GameData.h"
#include "songlist/DownLoadLayer.h"
#include "songs/CheckpointNewModel.h"
#include "songs/SongManager.h"

namespace {

// Opens a dialog for one new-user checkpoint and starts its run, with or without a reward. Both
// buttons carry the level as their tag and share onStarGameCallback, which tells them apart by
// name. From there startStarGame calls addStarGame, at once or after the song has been downloaded,
// and the rewarded flag travels along the whole way.
constexpr Size kPanelSize{646, 708};
constexpr char kVideoButton[] = "Video";
constexpr char kPlayButton[] = "Game";

void addStars(Node* panel, int stars) {
    for (int i = 0; i < 3; ++i) {
        // With 2 stars the slots at -140 and 0 are lit and the one at 140 is dark.
        const bool lit = i < stars;
        Node* slot = addSprite(panel, lit ? "level3/gk_ic_1.png" : "level3/gk_ic_2.png",
                               panel->center() + Vec2(140.0f * static_cast<float>(i - 1), 150), {.name = "levelStar"});
        addCentered(slot, lit ? "level3/gk_ic_1_1.png" : "level3/gk_ic_2_2.png");
    }
}

}  // namespace

void HomeScene::showStarGameDialog(int level) {
    // A dialog that is already open stays as it is, even when another level is asked for.
    if (getChildByName(nodeName::kLevelDialog)) return;
    Node* dialog = addNode(this, {}, {.name = nodeName::kLevelDialog, .z = kPanelZ});
    addModalMask(dialog, 180);

    Node* panel = addNineSlice(dialog, "NewUi/music/di.png", {50, 200, 2, 2}, kPanelSize, winSize().at(0.5f, 0.53f),
                               {.name = "levelPanel"});
    popIn(panel, {{0.15f, 1.05f}, {0.07f, 1}});
    addButton(panel, "NewUi/music/tc_guanbi.png", panel->at(1, 1) - Vec2(50, 50), [this] { onRemoveDialog(); },
              {.name = "levelClose", .once = true});
    addText(panel, Text::fill(getLocalString("Level %d"), level), 53, panel->at(0.5f, 1) - Vec2(0, 68),
            {.maxWidth = 460, .name = "levelTitle"});

    addStars(panel, GameData::getInstance()->getStarNum(level));
    addCentered(panel, "level3/gk_pic_12.png");

    MySprite* video =
        addButton(panel, "level3/gk_bt_1.png", panel->at(0.5f, 0.35f),
                  [this](Node* sender) { onStarGameCallback(sender); }, {.name = kVideoButton, .tag = level});
    addSprite(video, "level3/gk_ic_5.png", video->at(0.3f, 0.5f));
    addText(video, "+ 2", 50, video->at(0.58f, 0.5f));
    MySprite* play =
        addButton(panel, "level3/gk_bt_2.png", panel->at(0.5f, 0.15f),
                  [this](Node* sender) { onStarGameCallback(sender); }, {.name = kPlayButton, .tag = level});
    addCaption(play, "play_Button", 50);
}

void HomeScene::onStarGameCallback(Node* sender) {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    if (!sender) return;
    const int level = sender->getTag();
    // The level is checked against the reached checkpoint here too, so the limit holds however the
    // dialog was opened.
    if (level < 0 || level > GameData::getInstance()->getMaxCheckpointNew()) return;

    const bool asksForVideo = sender->getName() == kVideoButton;
    // Without a video to show, the video button plays as the other does.
    if (asksForVideo &&
        playRewardedVideo(this, {.scenario = "LIFE2", .placement = "game;life", .onReward = [this, level] {
                                     // The one call that passes true, so a rewarded run needs
                                     // onReward to be called.
                                     startStarGame(level, true);
                                 }})) {
        // A true result means the video has taken over the press; going on would start the level
        // without the reward as well.
        return;
    }
    startStarGame(level, false);
}

void HomeScene::startStarGame(int level, bool rewarded) {
    const CheckpointNewModel* row = SongManager::getInstance()->getCheckpointNewListId(level);
    // A level without a row starts nothing.
    if (!row) return;
    const int songId = row->getCheckpointAll();
    if (!GameData::getInstance()->IsNeedDownLoad(songId)) return addStarGame(level, rewarded);

    // A download dialog from an earlier press goes first, because the new one takes the same name.
    removeFromScene(nodeName::kDownloadDialog);
    // Level and flag are captured by value, so a reward earned before the download still counts
    // after it.
    DownLoadLayer* download = DownLoadLayer::open(songId, [this, level, rewarded] { addStarGame(level, rewarded); });
    download->setName(nodeName::kDownloadDialog);
    download->setBtnTag(level);
}
