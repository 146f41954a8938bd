/*
 * Picks a movement and a landing point by the current level rank, then chains the armature's
 * completion, a 0.15-second flight and the finish, each started from the callback of the one
 * before.
 */
#include "rewards/BadgeShow.h"

#include "gui/Kit.h"
#include "player/GameData.h"
#include "songs/SongManager.h"

namespace {

struct Badge {
    const char* movement;
    Vec2 target;
};

Badge currentBadge() {
    const GameData* data = GameData::getInstance();
    // Ranks 2 and 3 share a badge, so rank 4 reads badgePoints[3]; any other rank flies to the
    // origin.
    switch (data->getLevelRankType()) {
        case 0: return {"hz_1", data->badgePoints[0]};
        case 1: return {"hz_2", data->badgePoints[1]};
        case 2:
        case 3: return {"hz_4", data->badgePoints[2]};
        case 4: return {"hz_3", data->badgePoints[3]};
        default: return {"hz_1", {}};
    }
}

}  // namespace

void BadgeShow::onEnter() {
    Node::onEnter();
    initView();
}

void BadgeShow::initView() {
    SongManager::getInstance()->playEffect("mp3/badge.mp3");
    swallowTouches();

    Armature* badge = addArmature(this, "level14/hz_hz.ExportJson", currentBadge().movement, winSize().center());
    // Without an armature no completion would ever come, so the finish runs at once.
    if (!badge) return onDelayFinished();
    badge->setCompleteCallback([this, badge] {
        badge->runAction(sequence(spawn(moveTo(0.15f, currentBadge().target), scaleTo(0.15f, 0.333f)),
                                  call([this] { onDelayFinished(); })));
    });
}

void BadgeShow::onDelayFinished() {
    postNotification(notice::kNotifySonglist);
    mFinishCallback(this);
    runAction(removeSelf());
}
