// Effects and measures that many screens share.
#include "player/GameData.h"

#include <fmt/core.h>

#include "core/Random.h"
#include "player/SlashEffect.h"
#include "scene/Actions.h"
#include "scene/Director.h"
#include "songs/SongManager.h"
#include "songs/SongRecordModel.h"

// Call it with the node at its final place, since every move is relative. With a width of 720, a
// node at x 100 jumps to 820, slides to 70 and settles back at 100.
void GameData::addNodeRunAction(Node* node) {
    if (!node) return;
    constexpr float kOvershoot = 30;
    const float width = winSize().width;
    node->setPositionX(node->getPositionX() + width);
    node->runAction(sequence(moveBy(0.15f, {-kOvershoot - width, 0}), moveBy(0.12f, {kOvershoot, 0})));
}

void GameData::addaniuTx(Node* button) {
    if (!button) return;
    createSlashOnNode(button, {.stencilImage = "level7/js_bt_4_4.png", .shineImage = "level7/jbsp_pic_1.png"});
    // The scales are absolute, so a button with another scale of its own is drawn to about 1. One
    // breath takes 1.2 seconds.
    button->runAction(ambient(loop(scaleTo(0.3f, 1.05f), scaleTo(0.3f, 1), scaleTo(0.3f, 0.95f), scaleTo(0.3f, 1))));
}

void GameData::showBtnMusic() {
    SongManager::getInstance()->playEffect(fmt::format("mp3/btn{}.mp3", Random::between(1, 3)));
}

void GameData::showQiehuanMusic() {
    SongManager::getInstance()->playEffect(fmt::format("level16/qiehuan{}.mp3", Random::between(1, 2)));
}

Size GameData::getRecordSize(const SongRecordModel* record, Size size) {
    // A missing record counts as type 0 and keeps the given size. Type -1 adds to the given
    // height, while the other listed types replace it.
    switch (record ? record->getIconType() : 0) {
        case -1: return {size.width, size.height + 36};
        case -2: return {size.width, 300};
        case -3: return {size.width, 220};
        case -99: return {size.width, 70};
        default: return size;
    }
}
