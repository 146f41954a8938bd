// The equipped sight, which drifts about near the top of the screen.
#include "home/HomeScene.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "gameplay/BlocksLayer.h"
#include "gui/Drift.h"
#include "gui/Kit.h"
#include "player/GameData.h"
#include "songs/GunModel.h"
#include "songs/SkinModel.h"
#include "songs/SongManager.h"

namespace {

constexpr char kPreviewName[] = "mGunNode";
constexpr float kHighRest = 510;
constexpr float kLowRest = 450;
/// By theme; the default theme has no sight of its own.
constexpr int kThemeGuns[GameData::kThemeCount] = {0, 27, 31, 32};

/// True when the equipped gun was on a trial that has run out; gun 1 is equipped then.
bool endExpiredTrial() {
    GameData* player = GameData::getInstance();
    const GunModel* gun = SongManager::getInstance()->getGunListId(player->getCurGun());
    if (!gun || gun->getGunType() < 4 || gun->getGunType() > 6) return false;

    // The keys carry the gun's id: gun 12 would use gunUnlock12_Try and gunUnlock12_Time.
    const std::string trialKey = fmt::format("gunUnlock{}_Try", gun->getGunId());
    const std::string timeKey = fmt::format("gunUnlock{}_Time", gun->getGunId());
    if (!player->getBoolForKey(trialKey)) return false;
    // The stored time is the end of the trial in seconds. With an end at 1000, the trial goes on
    // at 990 with 10 left and is over at 1000, when 0 are left.
    if (const auto secondsLeft = player->getIntegerForKey(timeKey) - Clock::nowSeconds(); secondsLeft > 0) {
        Log::info("shenyu = {}", secondsLeft);
        return false;
    }
    player->setIntegerForKey(timeKey, 0);
    player->setBoolForKey(trialKey, false);
    player->setCurGun(1);
    return true;
}

// Takes the id of the sight on show, which may be the theme's and not the equipped one. Both
// ranges include their ends: 11 gives 1.3 and 12 gives 1.
float scaleOfSight(int gun) {
    return (gun >= 7 && gun <= 11) || (gun >= 22 && gun <= 26) ? 1.3f : 1;
}

void rest(Node* preview, float aboveCenter) {
    // An earlier drift has to stop before the move, or it would go on shifting the sight beside
    // the new one.
    preview->stopAllActions();
    preview->setPosition(winSize().center() + Vec2(0, aboveCenter));
    drift(preview, preview->getPosition());
}

}  // namespace

void HomeScene::addGunNode(bool visible, bool reposition, bool themeLook) {
    // Must come before getCurGun() is read, since an expired trial changes the equipped gun to 1.
    const bool hasTrialEnded = endExpiredTrial();
    const GameData* player = GameData::getInstance();
    const int theme = player->getCurTheme();
    const bool showsTheme = themeLook && theme > 0 && theme < GameData::kThemeCount;
    // With the theme look, theme 2 shows gun 31; theme 0 falls back to the equipped gun.
    const int gunId = showsTheme ? kThemeGuns[theme] : player->getCurGun();

    auto* preview = getChildByName<Sprite>(kPreviewName);
    // An existing preview keeps its picture on a plain change of tab. A caller that has changed
    // the gun or theme must pass `reposition` to have it redrawn.
    const bool needsPicture = !preview || reposition || hasTrialEnded;
    if (!preview) preview = put(this, make<Sprite>(), {}, {.anchor = anchor::kCenter, .name = kPreviewName});
    if (const GunModel* gun = SongManager::getInstance()->findGun(gunId); gun && needsPicture) {
        preview->setPicture(gun->getCrosshairImage());
    }
    preview->setScale(scaleOfSight(gunId));
    preview->setVisible(visible);

    // A window of 750 by 1624 has a ratio of about 2.17 and rests at 510; one of 750 by 1334 has
    // 1.78 and rests at 450 unless `reposition` is set.
    const bool isTall = winSize().height / winSize().width >= 2;
    rest(preview, reposition || isTall ? kHighRest : kLowRest);
}

// The field has its own crosshair, so a change made while one exists has to reach both.
void HomeScene::refreshSights(bool themeLook) {
    addGunNode(true, true, themeLook);
    if (BlocksLayer* field = getField()) field->addCrosshairNode();
}

void HomeScene::onSkinCallBack() {
    auto* preview = getChildByName<Sprite>(kPreviewName);
    const SkinModel* skin = SongManager::getInstance()->getSkinListId(GameData::getInstance()->getCurSkin());
    if (!preview || !skin) return;
    // The skin's name is a pattern, filled here with 1 to give the picture. It stays until
    // addGunNode() next sets one.
    preview->setPicture(Text::fill(skin->getSkinName(), 1));
    rest(preview, kHighRest);
}
