/*
 * Keeps the key code of each of four columns and answers lookups from that table. The first
 * getInstance() call reads the stored text, or the default keys, through readKeys() and adds the
 * tip sheet that the guide draws from. getKeyboardGuideInfo() does not consult the keys: its tips
 * are numbered by column, whatever the player has set.
 */
#include "songs/SongKeyboardManager.h"

#include <fmt/format.h>

#include "core/Text.h"
#include "player/GameData.h"
#include "scene/Actions.h"
#include "scene/Input.h"
#include "scene/Sprite.h"

namespace {

constexpr char kKeysKey[] = "key_code";
constexpr char kTipSheet[] = "img/keyboar_tips.plist";

// Each tip rests pressed and pops up for a moment; the four take turns, a second apart.
constexpr float kTipFrameSeconds = 0.1f;
constexpr float kTipCycleSeconds = 4;
constexpr int kTipOpacity = 160;
constexpr float kTipScale = 0.6f;

std::string defaultKeys() {
    // Counts on the letters' key codes being consecutive: "D" is Key::A + 3.
    const auto code = [](char letter) { return static_cast<int>(Key::A) + (letter - 'A'); };
    return fmt::format("{};{};{};{}", code('A'), code('S'), code('D'), code('F'));
}

RefPtr<SpriteFrame> tipFrame(int key, bool isDown) {
    return SpriteFrameCache::find(fmt::format("key_tip_{}{}.png", key, isDown ? "_down" : ""));
}

}  // namespace

SongKeyboardManager* SongKeyboardManager::getInstance() {
    static SongKeyboardManager* instance = nullptr;
    if (!instance) {
        instance = new SongKeyboardManager;
        instance->init();
    }
    return instance;
}

void SongKeyboardManager::init() {
    readKeys(GameData::getInstance()->getStringForKey(kKeysKey, defaultKeys()));
    SpriteFrameCache::addSheet(kTipSheet);
}

void SongKeyboardManager::readKeys(std::string_view text) {
    // Clearing first means that a text with fewer than four keys leaves the remaining columns
    // without one, not with their old keys.
    mColumnKeys = {};
    std::size_t column = 0;
    for (const std::string& piece : GameData::split(text, ";")) {
        if (column == mColumnKeys.size()) break;
        // The column advances only for a piece that is used, so "65;;68" gives 65 to column 0 and
        // 68 to column 1.
        if (!piece.empty()) mColumnKeys[column++] = Text::toInt(piece);
    }
}

int SongKeyboardManager::getBlockColIndex(int keyCode) const {
    for (int column = 0; column < kColumns; ++column) {
        // An empty optional equals no int, so a column without a key is passed over. If two
        // columns share a key, the leftmost wins.
        if (mColumnKeys[column] == keyCode) return column;
    }
    return -1;
}

Node* SongKeyboardManager::getKeyboardGuideInfo() const {
    const GameData& player = *GameData::getInstance();
    const Size block(player.getBlockUnitWidth(), player.getBlockUnitHeight());
    Node* guide = Node::create();
    guide->setContentSize({block.width * kColumns, block.height});
    for (int column = 0; column < kColumns; ++column) {
        const int key = column + 1;
        Sprite* tip = Sprite::createWithSpriteFrame(tipFrame(key, true));
        if (!tip) continue;
        tip->setAnchorPoint({0.5f, 0});
        tip->setOpacity(kTipOpacity);
        tip->setScale(kTipScale);
        tip->setPosition((static_cast<float>(column) + 0.5f) * block.width, 0);
        guide->addChild(tip);

        // The waits before and after the animation add up to 4 seconds for each column, 2 and 2
        // for column 2. All loops are thus equally long, and the tips stay a second apart.
        const auto wait = static_cast<float>(column);
        tip->runAction(loop(delay(wait),
                            animate({tipFrame(key, true), tipFrame(key, false), tipFrame(key, true)}, kTipFrameSeconds),
                            delay(kTipCycleSeconds - wait)));
    }
    return guide;
}
