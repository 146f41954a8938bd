#include "app/SaveNotice.h"

#include "app/StringTable.h"
#include "home/SplashScene.h"
#include "myad/FunctionLibrary.h"
#include "scene/Director.h"

namespace {

constexpr float kCheckSeconds = 0.5f;

/// Failing writes are tried again at once and are told only in the log.
const char* messageOf(Store::Trouble trouble) {
    switch (trouble) {
        case Store::Trouble::diskFull: return "save_full";
        case Store::Trouble::readOnly: return "save_newer";
        case Store::Trouble::replaced: return "save_replaced";
        case Store::Trouble::none:
        case Store::Trouble::failing: return nullptr;
    }
    return nullptr;
}

}  // namespace

SaveNotice::SaveNotice() {
    schedule(&SaveNotice::check, kCheckSeconds);
}

void SaveNotice::check() {
    const Store::Trouble trouble = Store::trouble();
    // The start-up scene is replaced within seconds, and its message with it.
    if (!messageOf(trouble) || dynamic_cast<SplashScene*>(runningScene())) return;
    if (mTold.insert(trouble).second) FunctionLibrary::getInstance()->doAlert(getLocalString(messageOf(trouble)));
}
