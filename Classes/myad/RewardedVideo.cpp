/*
 * Bridges a screen and the shared video state in GameData: the mask goes up, a timer of the owner
 * polls the result number, and that number picks the callback. A second timer, on the mask itself,
 * covers the case that the owner or its poll disappears first. Both ways end in endVideo().
 */
#include "myad/RewardedVideo.h"

#include "app/Names.h"
#include "gui/Modal.h"
#include "io/Audio.h"
#include "player/GameData.h"

namespace {

constexpr char kPoll[] = "rewardedVideoPoll";

void endVideo(bool resumeMusic) {
    GameData* data = GameData::getInstance();
    if (resumeMusic && data->getIsVoiceEnable()) Audio::resumeMusic();
    data->removeVideoMc();
}

void poll(Actor& owner, const RewardedVideo& video) {
    const int result = GameData::getInstance()->getVideoCallbackNum();
    if (result != GameData::kVideoRewarded && result != GameData::kVideoFailed) return;
    // Stops before the callback runs: a callback that starts the next video schedules kPoll again,
    // and a later unschedule would remove that new poll.
    owner.unschedule(kPoll);
    endVideo(video.resumeMusic);
    (result == GameData::kVideoRewarded ? video.onReward : video.onFailure)();
}

/// An owner that is closed meanwhile must not leave the screen deaf and silent behind an invisible mask.
void watchOwner(Node& mask, WeakPtr<Actor> owner, bool resumeMusic) {
    mask.schedule("watchOwner", 0, [owner, resumeMusic] {
        if (!owner || !owner->isScheduled(kPoll)) endVideo(resumeMusic);
    });
}

}  // namespace

bool playRewardedVideo(Actor* owner, RewardedVideo video) {
    GameData* data = GameData::getInstance();
    if (!owner || !data->addVideoMc()) return false;
    owner->schedule(kPoll, video.pollInterval, [owner, video] { poll(*owner, video); });
    // The poll has to be scheduled by now, since the watch takes a missing kPoll as the sign that
    // the owner is gone.
    watchOwner(*findInScene(nodeName::kVideoMcSp), owner, video.resumeMusic);
    video.onStart();
    data->showVideo(video.scenario, video.placement);
    return true;
}
