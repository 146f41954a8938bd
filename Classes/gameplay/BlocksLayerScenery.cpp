// The scenery: built with the field, advanced by every star and rebuilt when the theme changes.
#include "gameplay/BlocksLayer.h"

#include "app/Payloads.h"
#include "core/Random.h"
#include "gameplay/ThemeScenery.h"
#include "gui/Kit.h"
#include "gui/Scenery.h"
#include "player/GameData.h"
#include "songs/CheckpointNewModel.h"
#include "songs/SongManager.h"

namespace {

// The old piece fades out and the new one in over this same time, so the two cross-fade.
constexpr float kFadeSeconds = 1;

/// Fades the node away. It gives up its name at once, so that its successor is the one that is found.
void retire(Node* node, std::string_view name = {}) {
    if (!node) return;
    node->setName(name);
    node->runAction(sequence(fadeOut(kFadeSeconds), removeSelf()));
}

}  // namespace

Node* BlocksLayer::addShakenScenery() {
    // A shot's shake lifts the strip 2 above where it rests: sunk a little, it never leaves the bottom edge.
    Node* strip = addScenery(this, mCurCjNum, mBackgroundIndex);
    // A shot moves the strip from -4 to -8, up to -2 and back to -4, so its y stays below 0
    // throughout.
    strip->setPositionY(-4);
    return strip;
}

// Later sources win: the random strip number gives way to the checkpoint's under the default
// theme, and both give way to a number that was set in the player state.
void BlocksLayer::choosePictureSet(FieldTheme theme) {
    GameData* data = GameData::getInstance();
    mBackgroundIndex = data->getNewBg();
    mCurCjNum = Random::between(1, kSceneryCount);
    if (theme == FieldTheme::Default && isNewCheckpointMode()) {
        const auto* stage = SongManager::getInstance()->getCheckpointNewListId(data->getCurCheckpointNew());
        mBackgroundIndex = stage->getCheckpointBaseMap();
        mCurCjNum = stage->getCheckpointColour();
    }
    if (data->getRandomCjNum() != -1) {
        mCurCjNum = data->getRandomCjNum();
        // -1 means that no number is set. Resetting it makes the set number count for one choice.
        data->setRandomCjNum(-1);
    }
}

// The first call builds the background. Later calls find it by name and advance it instead.
void BlocksLayer::addNewBg() {
    const FieldTheme theme = fieldTheme();
    choosePictureSet(theme);
    if (getChildByName(ThemeScenery::kBackground)) return advanceBackground(theme);

    ThemeScenery::addBackground(*this, theme, mBackgroundIndex);
    if (theme == FieldTheme::Default) addShakenScenery();
    preloadLooks(theme);
}

void BlocksLayer::advanceBackground(FieldTheme theme) {
    ThemeScenery::addStarFlash(*this, mLineHeight);
    // These two themes get the flash but keep their picture, and the stored background number
    // stays as it is.
    if (theme == FieldTheme::Flower || theme == FieldTheme::Christmas) return;

    GameData* data = GameData::getInstance();
    data->setNewBg(data->getNewBg() + 1);
    // This replaces the index that choosePictureSet has just chosen, whereas its strip number
    // still applies below.
    mBackgroundIndex = data->getNewBg();

    // An odd count means sunset: yes at 1 star, no at 2, yes again at 3.
    const bool atSunset = mStarCount % 2 == 1;
    // The old background must lose its name before the new one arrives, as both are children of
    // the field during the fade.
    retire(getChildByName(ThemeScenery::kBackground), ThemeScenery::kOldBackground);
    reveal(ThemeScenery::addBackground(*this, theme, mBackgroundIndex, atSunset), kFadeSeconds);
    if (theme == FieldTheme::Default) {
        retire(getChildByName(kSceneryName));
        reveal(addShakenScenery(), kFadeSeconds);
    } else {
        retire(getChildByName(ThemeScenery::kSunset));
        if (atSunset) reveal(ThemeScenery::addSunset(*this), kFadeSeconds);
    }
}

// The preview object serves purely as a flag here; its content is not read.
void BlocksLayer::setCurThemeCallback(Ref* preview) {
    const FieldTheme theme = fieldTheme(preview != nullptr);
    choosePictureSet(theme);
    ThemeScenery::removeBackground(*this);
    ThemeScenery::addBackground(*this, theme, mBackgroundIndex);
    if (theme != FieldTheme::Default) {
        // The strip belongs to the default theme. One that is already there stays untouched when
        // that theme is set again.
        removeChildByName(kSceneryName);
    } else if (!getChildByName(kSceneryName)) {
        addShakenScenery();
    }

    // A null anchor and gun 0 stand for the field's own sight and the gun in use.
    addCrosshairNode(nullptr, 0, false, preview != nullptr);
    if (!preview) preloadLooks(theme);
    postNotification(notice::kChangeThemeTx, preview ? IntRef::create(0) : nullptr);
}
