/*
 * Builds a button whose picture is the first frame of a numbered sequence, and plays that sequence
 * from a cache shared by the buttons. init() sets the tap handler and the picture, onEnter()
 * starts the animation, and a tap starts it afresh before the wall goes up.
 */
#include "myad/AppwallButton.h"

#include <map>
#include <vector>

#include "gui/Kit.h"
#include "myad/AppWallLayer.h"

namespace {

constexpr int kMaxFrames = 106;
constexpr float kFrameSeconds = 0.0333f;
constexpr int kWallZ = 101;
constexpr char kWallName[] = "fullad";

// Pads the index to five digits: 7 gives "appwall1/AD_00007.png".
std::string frameName(int index) {
    return fmt::format("appwall1/AD_{:05d}.png", index);
}

/// The animations built so far, by name: the frames are looked up once for every button that follows.
std::map<std::string, std::vector<RefPtr<SpriteFrame>>>& animations() {
    static std::map<std::string, std::vector<RefPtr<SpriteFrame>>> cache;
    return cache;
}

// try_emplace adds an empty list only for a new name, so the lookup runs once per name, even when
// it finds no frame. The returned reference stays valid, as a std::map does not move its entries
// when others are added.
const std::vector<RefPtr<SpriteFrame>>& framesOf(const std::string& animation) {
    auto [entry, isNew] = animations().try_emplace(animation);
    if (isNew) {
        for (int i = 0; i < kMaxFrames; ++i) {
            SpriteFrame* frame = vkr_GetSpriteFrame(frameName(i));
            // The first missing number ends the sequence: without frame 40 the animation has
            // frames 0 to 39.
            if (!frame) break;
            entry->second.emplace_back(frame);
        }
    }
    return entry->second;
}

}  // namespace

bool AppwallButton::init() {
    initWithCallback([this] { onButtonClicked(); });
    if (!initWithFile(frameName(0))) return false;
    setClickEffect(EClickEffect::Shrink);
    return true;
}

void AppwallButton::onEnter() {
    MySprite::onEnter();
    initView();
}

void AppwallButton::initView() {
    playAnimation();
}

void AppwallButton::playAnimation() {
    runAction(ambient(repeatForever(animate(framesOf(fmt::format("appwallani_{}", mAppWallIndex)), kFrameSeconds))));
}

void AppwallButton::onButtonClicked() {
    // Without this stop the old endless action would run on beside the new one.
    stopAllActions();
    playAnimation();
    if (Scene* scene = runningScene()) scene->addChild(AppWallLayer::create(), kWallZ, kWallName);
}
