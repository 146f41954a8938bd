// The backdrops, the theme's particles and the sparkle under a finger.
#include "home/HomeScene.h"

#include "core/Random.h"
#include "gameplay/BlocksLayer.h"
#include "gui/Kit.h"
#include "gui/Scenery.h"
#include "player/GameData.h"

namespace {

// Higher than the exit dialog at 10001, so the sparkle shows over it.
constexpr int kSparkleZ = 99999;
constexpr char kFarParticles[] = "ParticleSystemQuadName2";
constexpr char kNearParticles[] = "ParticleSystemQuadName3";

struct ThemeParticles {
    int theme;
    const char* file;
    /// As a share of the window's height.
    float y;
    const char* name = kNearParticles;
    int z = 11;
    float scale = 1;
};

// Each row's name must be one of the two that addLayerTx() removes, or its particles would outlive
// a change of theme. Theme 0 has two rows, one far and one near. A `y` above 1 puts the source
// over the top edge: 1.1 in a window 1000 high is 100 above it.
constexpr ThemeParticles kThemeParticles[] = {
    {.theme = 0, .file = "bg/ljx.plist", .y = 1.1f, .name = kFarParticles, .z = 2},
    {.theme = 0, .file = "NewUi/music/zjm_guang2.plist", .y = 0.5f},
    {.theme = 1, .file = "level4/flower_3.plist", .y = 0.5f},
    {.theme = 2, .file = "christmas/skin/xue_hua.plist", .y = 1.05f, .scale = 3},
    {.theme = 3, .file = "NewUi/music/zjm_guang2.plist", .y = 0.5f},
};

Node* addSongBackdrop(Node* scene, std::string_view name, int zOrder) {
    Node* backdrop = addSprite(scene, "level14/colorbg1.jpg", winSize().center(), {.name = name, .z = zOrder});
    addSprite(backdrop, "level14/sy_cj_1_bg_1.png", backdrop->at(0.5f, 1), {.anchor = anchor::kTop});
    return backdrop;
}

void fadeBackdrop(Node* backdrop, bool shown) {
    // A quick change of tab can arrive within the 0.2 seconds; without the stop, two fades would
    // pull the opacity in opposite directions.
    backdrop->stopAllActions();
    backdrop->runAction(fadeTo(0.2f, shown ? 255 : 0));
}

void sparkle(Node* scene, Vec2 point) {
    addParticles(scene, "NewUi/songIcon/zjm_dianji.plist", point, {.z = kSparkleZ});
    Node* ring = addSprite(scene, "NewUi/songIcon/dianji.png", point,
                           {.rotation = Random::between(0, 360), .scale = 0, .z = kSparkleZ});
    // The ring grows and fades together for 0.4 seconds, then removes itself, so no one has to
    // keep track of it.
    ring->runAction(sequence(spawn(scaleTo(0.4f, 1), fadeTo(0.4f, 50)), removeSelf()));
}

}  // namespace

void HomeScene::addSongBg(bool songTab) {
    constexpr char kSongBg[] = "SongBg";
    // Both backdrops are built on the first call and kept; later calls only cross-fade them. The
    // names tested and faded here have to match those that the builders give their nodes.
    if (!getChildByName(kSongBg)) {
        Node* backdrop = addSongBackdrop(this, kSongBg, -1);
        addSprite(backdrop, "level14/scqx_bg_1.png", backdrop->center() + Vec2(0, 320), {.anchor = anchor::kBottom});
        addSky(this, "bg1");
        addScenery(this);
    }
    addGunNode(songTab, false, false);

    fadeBackdrop(getChildByName(kSongBg), songTab);
    fadeBackdrop(getChildByName("bg1"), !songTab);
    fadeBackdrop(getChildByName(kSceneryName), !songTab);
    // Hidden rather than removed, so the sensitivity button on it comes back with the Home tab.
    if (Node* overlay = getChildByName(nodeName::kStarLayer)) overlay->setVisible(!songTab);
}

void HomeScene::addNewHomeBg(bool show) {
    constexpr char kName[] = "mNewHomeBg";
    if (Node* backdrop = getChildByName(kName)) {
        // A request to hide a backdrop that was never shown builds nothing.
        backdrop->setVisible(show);
    } else if (show) {
        addSongBackdrop(this, kName, 0);
    }
}

// Also runs on the theme notice, so it clears the old particles first. A theme without a row in
// the table is left with none.
void HomeScene::addLayerTx() {
    removeChildByName(kFarParticles);
    removeChildByName(kNearParticles);
    for (const ThemeParticles& particles : kThemeParticles) {
        if (particles.theme != GameData::getInstance()->getCurTheme()) continue;
        addParticles(this, particles.file, winSize().at(0.5f, particles.y),
                     {.name = particles.name, .scale = particles.scale, .z = particles.z});
    }
}

void HomeScene::addTx() {
    const auto onTouch = [this](const Touch& touch) {
        const BlocksLayer* field = getField();
        if (!field || !field->getIsStarted()) sparkle(this, touch.location);
        // The touch is not claimed, so the sparkle does not take it from the buttons.
        return false;
    };
    addNode(this, {}, {.name = "mTxLayer", .z = kSparkleZ})->addTouchListener({.began = onTouch});
}
