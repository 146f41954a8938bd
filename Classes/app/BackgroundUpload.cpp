/*
 * Decides, as the game is hidden, whether to send the player's data, and sends it. The 30 s count
 * from the last success, because only the success callback stores a time; after a failure the next
 * trip may try at once.
 */
#include "app/BackgroundUpload.h"

#include "app/DeviceManager.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "myad/MobileAdsLibrary.h"
#include "network/WrenloftClientLibrary.h"
#include "player/GameData.h"

bool isBackgroundUploadDue(std::string_view playerId, bool isLoginViewUp) {
    const GameData& player = *GameData::getInstance();
    const MobileAdsLibrary& ads = *MobileAdsLibrary::getInstance();
    const std::int64_t now = Clock::nowSeconds();
    const std::int64_t last = player.getLastBackgroundSaveDataTime();
    Log::info("AppDelegate background upload: now {}, last {}, {} s apart", now, last, now - last);

    // More than 2048 MB is required, so a device whose memory is unknown, and is therefore taken
    // as 2048, does not upload.
    return now - last >= 30 && playerId != "0" && DeviceManager::getInstance()->getTotalMemory() > 2048 &&
           !isLoginViewUp && player.getHasDataChanged() && !ads.isFullAdShow() && !ads.isRewardedAdShow();
}

void uploadInBackground() {
    auto* account = WrenloftClientLibrary::getInstance();
    if (!isBackgroundUploadDue(account->getWrenLoftPlayerID(), account->getIsImplLogin())) return;
    account->uploadAllGameData(
        [] {
            Log::info("AppDelegate background upload succeeded");
            // The clock is read again here, so the wait starts when the upload ends.
            GameData::getInstance()->setLastBackgroundSaveDataTime(Clock::nowSeconds());
        },
        [] { Log::info("AppDelegate background upload failed"); });
}
