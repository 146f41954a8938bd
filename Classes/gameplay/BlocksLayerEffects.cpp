// Effects that only show: none of them changes the score, the lives or the run.
#include "gameplay/BlocksLayer.h"

#include "app/DeviceManager.h"
#include "core/Random.h"
#include "gameplay/BlockNode.h"
#include "gameplay/BlockRow.h"
#include "gameplay/ThemeScenery.h"
#include "gameplay/TileLook.h"
#include "gui/Kit.h"
#include "gui/ShootingStars.h"
#include "myad/FunctionLibrary.h"
#include "player/GameData.h"
#include "render/TextureCache.h"

namespace {

const char* flashPicture(int gameColor) {
    switch (gameColor) {
        case 1:
        case 3:
        case 5: return "gameSc/zi.png";
        case 2:
        case 4: return "gameSc/lan.png";
        case 6: return "gameSc/lv.png";
        default: return "gameSc/yx_bg_5.png";
    }
}

/// The star that flies to its mark: for the first lap's stars, and for the crowns of the second.
const char* flyingStarPicture(int star) {
    return star <= 3 ? "level4/js_ic_3.png" : "level4/js_ic_7.png";
}

}  // namespace

// Gathers the file names that the current skin, gun and theme can call for, then loads them and
// keeps references in mPreloaded and mSkiesForMix, so that the first hit or star need not wait for
// a file.
void BlocksLayer::preloadLooks(FieldTheme theme) {
    const GameData* data = GameData::getInstance();
    const int gun = data->getCurGun();
    // Stars 1 and 4 stand for both pictures, since the picture changes after star 3.
    std::vector<std::string> pictures{flashPicture(data->getGameColorNum()), flyingStarPicture(1),
                                      flyingStarPicture(4)};
    // Only a song's stars change the scenery.
    if (isSongMode()) pictures.emplace_back(ThemeScenery::kStarFlash);

    for (int color = 1; color <= BlockNode::kColorCount; ++color) {
        const TileLook look{theme, data->getCurSkin(), color};
        const TileLook::Long pieces = look.longPieces();
        pictures.insert(pictures.end(), {look.whole(), look.half(), pieces.head, pieces.body, pieces.end});
        // A particle file is parsed when its first system is made.
        ParticleSystem::create(look.trail());
        // A half tile, a whole one and a long one. Length 2 stands for the longer tiles, as
        // gunEffect() is asked only whether the length is above 1.
        for (const float length : {0.5f, 1.0f, 2.0f}) {
            for (const HitEffect& effect : hitEffects(look, length, gun, gunEffect(gun, length > 1))) {
                ParticleSystem::create(effect.file);
            }
        }
    }

    preloadBanners();
    // Made before the last ones go, so that what both hold stays ready.
    std::vector<RefPtr<Ref>> preloaded;
    // The old references are still held in mPreloaded during this loop and go when the new list is
    // moved in.
    for (const std::string& picture : pictures) preloaded.emplace_back(TextureCache::preload(picture));
    if (isSongMode()) {
        for (const std::string& picture : ThemeScenery::laterPictures(theme)) {
            preloaded.emplace_back(TextureCache::preloadAtFullSize(picture));
        }
    }
    mPreloaded = std::move(preloaded);
    // Each star mixes the sky that it brings with the one before.
    std::vector<RefPtr<Ref>> skies;
    if (isSongMode()) {
        for (const std::string& sky : ThemeScenery::laterSkies(theme))
            skies.push_back(TextureCache::preloadForMix(sky));
    }
    // Outside song mode the new list is empty, so this also lets go of the skies from an earlier
    // call.
    mSkiesForMix = std::move(skies);
}

void BlocksLayer::addBlockTx(const BlockNode& tile) {
    // A position of exactly zero counts as not set, and such a tile gets no effect.
    if (tile.getPos() == Vec2()) return;
    const TileLook look{.theme = fieldTheme(), .color = tile.getBlockColor()};
    const int gun = GameData::getInstance()->getCurGun();
    // The particle file and its scale come from the tile itself here, while preloadLooks() asks
    // gunEffect() for them. A tile and gunEffect() that disagree would load a file in the middle
    // of play.
    for (const HitEffect& effect : hitEffects(look, tile.getTilesCount(), gun, {tile.getParticleStr(), tile.getSc()})) {
        auto* system = addParticles(this, effect.file, tile.getPos(), {.name = effect.name, .scale = effect.scale});
        if (!system) return;
        // For a tile longer than 1 the system stays in the field after it has finished, until
        // something removes it. removeBlockTx() does so by the two trail names.
        system->setAutoRemoveOnFinish(tile.getTilesCount() <= 1);
    }
}

void BlocksLayer::removeBlockTx() {
    removeChildByName(fieldNode::kTrail);
    removeChildByName(fieldNode::kSecondTrail);
}

void BlocksLayer::addStarTx() {
    // On a device with little memory only the stars that complete a lap, 3 and 6, bring new
    // scenery. The mark and the flying star below are shown on every device.
    const bool affordable = !DeviceManager::getInstance()->isLowMemoryDevice() || mStarCount == 3 || mStarCount == 6;
    if (affordable && !isNewCheckpointMode()) addNewBg();

    // The scenery has already changed by now, so a field without this mark loses only the flight
    // of the star.
    Node* mark = getChildByName(fmt::format("mStar{}", mStarCount));
    if (!mark) return;
    mark->setOpacity(255);
    // The mark pops when the flying star arrives.
    popIn(mark, {{0.1f, 1.1f}, {0.1f, 1}}, 1.63f);

    // Starts unseen at scale 0, in the middle of the window and 100 below the height of its mark.
    Node* star = addSprite(this, flyingStarPicture(mStarCount), {winSize().width / 2, mark->getPositionY() - 100},
                           {.name = fmt::format("newStar{}", mStarCount), .scale = 0, .z = 30});
    // The first star of each lap turns the other way from the two that follow.
    const float turn = mStarCount == 1 || mStarCount == 4 ? -359 : 359;
    // The steps take 0.2 + 0.08 + 1 + 0.35 = 1.63 seconds, which is the delay given to popIn()
    // above. Change the two together, or the mark pops before or after the star arrives.
    star->runAction(sequence(scaleThrough({{0.2f, 2}, {0.08f, 1.1f}, {1, 1}}),
                             spawn(moveTo(0.35f, mark->getPosition()), scaleTo(0.35f, 0), rotateBy(0.35f, turn)),
                             removeSelf()));
}

// Keeps the marker at the tip of the filled part: 45 percent puts it at 0.45 of the bar's width,
// halfway up. From 98.5 percent on it is hidden and its position is left as it was.
void BlocksLayer::onBarAc(Node* barSprite, float percent) {
    Node* marker = barSprite ? barSprite->getChildByName(fieldNode::kTopSp) : nullptr;
    if (!marker) return;
    marker->setVisible(percent < 98.5f);
    if (marker->isVisible()) marker->setPosition(barSprite->at(percent / 100, 0.5f));
}

void BlocksLayer::addFlashing() {
    Node* flash = addSprite(this, flashPicture(GameData::getInstance()->getGameColorNum()), winSize().at(0.5f, 0),
                            {.anchor = anchor::kBottom, .opacity = 0, .z = 101});
    // Only the width is stretched to the window; the picture keeps its height.
    stretchTo(flash, {winSize().width, flash->getHeight()});
    flash->runAction(sequence(fadeIn(0.1f), fadeOut(0.3f), removeSelf()));
}

void BlocksLayer::addLx() {
    // Each launch returns the delay until the next, so a single call keeps the stars coming until
    // addLx is unscheduled.
    scheduleOnce(&BlocksLayer::addLx, launchShootingStars(this));
}

void BlocksLayer::updateShake() {
    FunctionLibrary::getInstance()->doShake(GameData::getInstance()->getGunShake());
}

// Changes the skin of the tiles already on the field. Rows without a tile, tiles with a letter and
// inner pictures of any other name keep what they show. The colour stays that of the tile.
void BlocksLayer::setBlocktDisplayFrame(int skin) {
    for (const BlockRow* row : mRows) {
        const BlockNode* tile = row->getTile();
        Sprite* inner = tile && tile->getLetter().empty() ? tile->getInnerPicture() : nullptr;
        if (inner && (inner->getName() == BlockNode::kPlainName || inner->getName() == fieldNode::kGoldTile)) {
            inner->setPicture(TileLook{.skin = skin, .color = tile->getBlockColor()}.whole());
        }
    }
}

void BlocksLayer::setBlockVisible(bool visible) {
    for (BlockRow* row : mRows) row->setVisible(visible);
}
