/*
 * Builds the path as a list of 20 items and keeps the play button in step with the player's
 * checkpoint. The classes behind the package's components are registered before the objects that
 * need them are created. onConstruct then looks up the button and the list, and the later methods
 * check both, as either may be absent. refreshLevel touches only the button and refreshList only
 * the road, so a new checkpoint needs both calls.
 */
#include "home/LevelView.h"

#include <algorithm>

#include <fmt/format.h>

#include "home/LevelViewItem.h"
#include "player/GameData.h"
#include "ui/Package.h"

namespace {

/// Two items hold three checkpoints.
constexpr int kItemCount = LevelView::kLastCheckpoint / 3 * 2;

}  // namespace

LevelView* LevelView::create() {
    ui::Package::setExtension<LevelView>("ui://level/comLevelView");
    return ui::Package::createObject<LevelView>("level", "comLevelView");
}

LevelView::LevelView() {
    ui::Package::setExtension<LevelViewItem>("ui://level/comLvItem");
    for (const char* url : {LevelPoint::kPassed, LevelPoint::kCurrent, LevelPoint::kAhead}) {
        ui::Package::setExtension<LevelPoint>(url);
    }
    for (const char* url : {"ui://level/comConner1", "ui://level/comConner2", "ui://level/comMiddle"}) {
        ui::Package::setExtension<LevelLine>(url);
    }
}

void LevelView::onConstruct() {
    makeFullScreen();
    if (auto* sky = getChild<ui::Loader>("loadBg1")) sky->setUrl("NewUi/bj4.png");
    if (auto* scenery = getChild<ui::Loader>("loadBg2")) scenery->setUrl("NewUi/1cj1.png");

    mPlayButton = getChild<ui::Button>("btnPlay");
    onChildClick("btnPlay", [this] { onClickPlay(); });
    refreshLevel();

    mList = getChild<ui::List>("listLv");
    for (int index = 0; mList && index < kItemCount; ++index) {
        // Each item is inserted at the top and pushes the earlier ones down, so index 0 ends at
        // the bottom. Even indexes hold two points, odd ones a single point.
        if (auto* item = mList->addItemAt<LevelViewItem>(0)) item->setData(index % 2, index);
    }
}

void LevelView::refreshLevel() {
    if (!mPlayButton) return;
    const int current = GameData::getInstance()->getCurCheckpoint();
    if (current > kLastCheckpoint) {
        mPlayButton->setTouchable(false);
        mPlayButton->setGrayed(true);
    }
    // Beyond the end the title stays at "level : 30".
    mPlayButton->setTitle(fmt::format("level : {}", std::min(current, kLastCheckpoint)));
}

void LevelView::refreshList() {
    if (!mList) return;
    for (ui::Component* component : mList->getItems()) {
        if (auto* item = dynamic_cast<LevelViewItem*>(component)) item->refresh();
    }
    updateScorll();
}

void LevelView::updateScorll() {
    const int rowsBehind = GameData::getInstance()->getCurCheckpoint() / 3;
    // List positions count from the top, the path from the bottom. Checkpoint 7 gives 20 - 2 * 2 =
    // 16, the item of checkpoint 6 just below it. Checkpoints 1 and 2 give 20, which the clamp
    // holds to 19.
    if (mList) mList->scrollToView(std::clamp(kItemCount - 2 * rowsBehind, 0, kItemCount - 1));
}

void LevelView::onClickPlay() {
    if (mPlayCallback) mPlayCallback(this);
}
