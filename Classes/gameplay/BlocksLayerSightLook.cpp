// Hanging a look on the sight, and the shot that it plays in time with the song.
#include "gameplay/BlocksLayer.h"

#include "app/DeviceManager.h"
#include "gameplay/SightLook.h"
#include "gameplay/ThemeScenery.h"
#include "gui/Drift.h"
#include "gui/Kit.h"
#include "gui/Scenery.h"
#include "player/GameData.h"
#include "songs/GunModel.h"
#include "songs/SkinModel.h"
#include "songs/SongManager.h"

namespace {

// Used for kFlowerGun in place of the getGunTap() that other guns take from their model.
constexpr int kFlowerGunPerk = 4;
constexpr float kSkinPreviewLift = 310;

}  // namespace

// Picks the look for the sight and sets the gun's perk along with it. The flower gun comes first,
// then the gun's own look, then the theme's.
void BlocksLayer::addCrosshairNode(Node* anchor, int gunId, bool gunOwnLook, bool lookTheme) {
    // Cleared first, so that a theme's look, a missing gun model or a missing anchor leaves no
    // perk from an earlier gun.
    mGunPerk = 0;
    if (!anchor) anchor = getSight();
    if (!anchor) return;
    if (gunId == 0) gunId = GameData::getInstance()->getCurGun();

    const FieldTheme theme = fieldTheme(lookTheme);
    if (gunId == kFlowerGun) {
        mGunPerk = kFlowerGunPerk;
        // This gun keeps the flower look in every theme, even if gunOwnLook is set.
        hangLook(*anchor, SightLook::ofTheme(FieldTheme::Flower));
    } else if (gunOwnLook || theme == FieldTheme::Default) {
        if (const GunModel* gun = SongManager::getInstance()->getGunListId(gunId)) mGunPerk = gun->getGunTap();
        hangLook(*anchor, SightLook::ofGun(gunId), SightLook::lift(gunId));
    } else {
        hangLook(*anchor, SightLook::ofTheme(theme));
    }
}

void BlocksLayer::changeSkinNode(Node* anchor) {
    if (!anchor) anchor = getSight();
    if (!anchor) return;
    const SkinModel* skin = SongManager::getInstance()->getSkinListId(GameData::getInstance()->getCurSkin());
    // Without a skin the look is null, and hangLook then just takes the old one down.
    Node* look = skin ? addSprite(nullptr, Text::fill(skin->getSkinName(), 1), {}, {.scale = 1.2f}) : nullptr;
    hangLook(*anchor, look, kSkinPreviewLift);
}

// Replaces the anchor's look; a null one leaves the anchor bare.
void BlocksLayer::hangLook(Node& anchor, Node* look, float lift) {
    anchor.removeChildByName(fieldNode::kCrosshairNode);
    if (!look) return;
    // Must be stored before setTurn, which makes the look drift around this point.
    mLookRestPosition = anchor.center() + Vec2(0, kSightOffset + lift);
    setTurn(put(&anchor, look, mLookRestPosition, {.name = fieldNode::kCrosshairNode}));
}

void BlocksLayer::setTurn(Node* look) {
    drift(look, mLookRestPosition);
}

// Plays everything that moves with a shot. A quiet one, as at the start of a run, leaves out the
// scenery strip and the backdrop.
void BlocksLayer::aimAtAnimation(bool quiet) {
    if (Node* strip = quiet ? nullptr : getChildByName(kSceneryName)) {
        // The moves add up to 0, so the strip ends where it began.
        strip->runAction(sequence(moveBy(0.2f, {0, -4}), moveBy(0.1f, {0, 6}), moveBy(0.1f, {0, -2})));
    }
    if (Node* garden = fieldTheme() == FieldTheme::Flower ? getChildByName(ThemeScenery::kBackground) : nullptr) {
        // A shot during the last pulse starts over from scale 1 instead of running two pulses at
        // once.
        garden->stopAllActions();
        garden->setScale(1);
        garden->runAction(scaleThrough({{0.1f, 1.005f}, {0.1f, 1}}));
    }
    if (Node* look = getSightLook()) fireLook(*look);

    if (DeviceManager::getInstance()->isLowMemoryDevice()) return;
    addFlashing();
    if (Node* backdrop = quiet ? nullptr : getChildByName(fieldNode::kMoveBgNode)) {
        backdrop->runAction(scaleThrough({{0.1f, 1.5f}, {0.1f, 1.4f}, {0.1f, 1.5f}}));
    }
}

void BlocksLayer::fireLook(Node& look) {
    const int gun = GameData::getInstance()->getCurGun();
    // The same precedence as in addCrosshairNode, so that the shot fits the look that is hanging
    // there.
    const FieldTheme theme = gun == kFlowerGun ? FieldTheme::Flower : fieldTheme();
    // This ends the drift too, which is why the look may stand off its rest position and why
    // setTurn has to be called again below.
    look.stopAllActions();
    if (theme == FieldTheme::Default) {
        look.setPosition(getSight()->center() + Vec2(0, kSightOffset + SightLook::lift(gun)));
        SightLook::fireGun(look, gun);
    } else {
        SightLook::fireTheme(look, theme);
    }
    // The other two looks stand still from their first shot on.
    if (theme == FieldTheme::Default || theme == FieldTheme::Flower) setTurn(&look);
}
