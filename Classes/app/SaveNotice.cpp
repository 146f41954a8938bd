#include "app/SaveNotice.h"

#include "app/StringTable.h"
#include "home/SplashScene.h"
#include "io/Store.h"
#include "myad/FunctionLibrary.h"
#include "scene/Director.h"

namespace {
constexpr float kCheckSeconds = 0.5f;
}

SaveNotice::SaveNotice() {
    schedule(&SaveNotice::check, kCheckSeconds);
}

void SaveNotice::check() {
    const Store::Trouble trouble = Store::trouble();
    // The start-up scene is replaced within seconds, and its message with it.
    if (trouble == Store::Trouble::none || dynamic_cast<SplashScene*>(runningScene())) return;
    bool& told = trouble == Store::Trouble::readOnly ? mToldNewer : mToldFull;
    if (trouble == Store::Trouble::failing || std::exchange(told, true)) return;
    FunctionLibrary::getInstance()->doAlert(
        getLocalString(trouble == Store::Trouble::readOnly ? "save_newer" : "save_full"));
}
