/*
 * Builds the word popup from the state LevelWordsManager holds and pays the reward out when a
 * button is pressed. initView refreshes the reward first, because the panel and the buttons both
 * read it from the manager. A press runs tryNow, which calls claimReward only for a complete word
 * whose reward is still open, then closes the layer. claimReward passes the reward through grant,
 * and from there on works with what was really given, which may differ from what the panel showed.
 */
#include "gamescene/LevelWordRewardLayer.h"

#include <algorithm>

#include "core/Log.h"
#include "gui/Kit.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FunctionLibrary.h"
#include "player/GameData.h"
#include "player/LevelWordsManager.h"
#include "songs/GunModel.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "songs/SongRecordManager.h"

namespace {

using Words = LevelWordsManager;

constexpr int kLettersPerRow = 6;
constexpr float kBoxSize = 96;
constexpr float kBoxGap = 15;

// What the reward panel draws. The default colour is used for songs and guns; coins bring their
// own.
struct Prize {
    const char* headingKey;
    /// Empty when the catalogue has no such song or gun.
    std::string picture;
    std::string name;
    Color color{150, 209, 255};
};

// Looks the reward up in the catalogue. An unknown song or gun yields a heading alone, and
// addRewardPanel then stops before the picture and the name. Any type other than song or gun is
// shown as coins, so a value of 50 reads "+50".
Prize prizeOf(Words::Reward reward) {
    SongManager* catalogue = SongManager::getInstance();
    if (reward.type == Words::kSong) {
        const SongModel* song = catalogue->getSongByID(reward.value);
        if (!song) return {"new_song"};
        return {"new_song", GameData::getInstance()->getSongIconIndex(song->getIconType()), song->getFileName()};
    }
    if (reward.type == Words::kGun) {
        const GunModel* gun = catalogue->getGunListId(reward.value);
        if (!gun) return {"new_Weapons"};
        return {"new_Weapons", gun->getGunImage(), catalogue->getGunNameListIdName(gun->getGunId())};
    }
    return {"coin", "level18/js3_ic_1.png", fmt::format("+{}", reward.value), {255, 242, 94}};
}

std::string letterPicture(const std::string& letter, bool collected) {
    const char* look = collected ? "l" : "d";
    if (FunctionLibrary::getInstance()->getChannel() != "RuStore") {
        // Here the file is named after the letter itself; the other channel below names its files
        // by the letter's index, padded to two digits, so index 7 gives "07.png".
        return fmt::format("wordslevel/{}/{}.png", look, letter);
    }
    return fmt::format("wordslevel/rustore/{}/{:02}.png", look, Words::getInstance()->getCharIndex(letter));
}

/// Centred rows, from the top.
Vec2 letterPosition(int index, int count) {
    // Rounds up, so 8 letters take (8 + 5) / 6 = 2 rows. Letter 7 is then in row 1, which holds 2
    // letters, at column 1 - 0.5 = 0.5. That puts it 55.5 points right of the centre and 108 below
    // it, while letter 0 sits 277.5 to the left and 12 below.
    const int rows = (count + kLettersPerRow - 1) / kLettersPerRow;
    const int row = index / kLettersPerRow;
    const int inRow = std::min(kLettersPerRow, count - row * kLettersPerRow);
    const float column = index % kLettersPerRow - (inRow - 1) / 2.0f;
    // The gap is added only between columns; rows follow each other at the bare box size.
    return winSize().center() + Vec2(column * (kBoxSize + kBoxGap), (rows / 2.0f - row) * kBoxSize - 108);
}

bool canBeTried(Words::Reward reward) {
    return reward.type == Words::kSong || reward.type == Words::kGun;
}

// Changes the loaded model and also stores a flag under the gun's id, such as "gunUnlock12". False
// means the catalogue has no such gun and nothing was changed.
bool unlockGun(int id) {
    GunModel* gun = SongManager::getInstance()->getGunListId(id);
    if (!gun) return false;
    gun->setGunType(0);
    GameData::getInstance()->setBoolForKey(fmt::format("gunUnlock{}", id), true);
    return true;
}

// False tells grant that the song could not be saved as unlocked, so that it falls back to coins.
bool unlockSong(int id) {
    if (SongRecordManager::getInstance()->saveUnlock(id, true, true)) return true;
    Log::warn("LevelWordRewardLayer::tryNow song unlock failed id={}, use coins", id);
    return false;
}

/// Gives what was granted: the standard coins in place of a song or a gun that does not exist.
Words::Reward grant(Words::Reward reward) {
    if (reward.type == Words::kGun && !unlockGun(reward.value)) reward = {};
    if (reward.type == Words::kSong && !unlockSong(reward.value)) reward = {};
    // Must stay the last check: a song or gun that was replaced by the default reward above is
    // paid here in the same call.
    if (reward.type == Words::kCoins) GameData::getInstance()->gainGold(reward.value);
    return reward;
}

}  // namespace

void LevelWordRewardLayer::initView() {
    // Has to come before the add calls, which read the reward and the word's state as they build.
    Words::getInstance()->refreshReward();
    addScrim(this, 204, {.name = "topPNG", .z = -1});
    // The base puts its close button in the panel's corner, and this panel is a point in the middle of the word.
    mPanel->setPosition(winSize().at(1, 1) - Vec2(15, 15));
    addTitle();
    addRewardPanel();
    addLetters();
    addButtons();
}

void LevelWordRewardLayer::addTitle() {
    const bool complete = Words::getInstance()->isCompelete();
    // The shorter limit of an incomplete word's title is undone by its scale: 640 / 0.75 is about
    // 853, which is 640 again once drawn at 0.75.
    const float scale = complete ? 1 : 0.75f;
    addLabel(this, complete ? "daily_quest_title_1" : "daily_quest_title", 60, winSize().at(0.5f, 0.9f),
             {.maxWidth = 640 / scale, .scale = scale, .shadow = {Color::White, {2, 0}}});
}

void LevelWordRewardLayer::addRewardPanel() {
    const Words::Reward reward = Words::getInstance()->getReward();
    const Prize prize = prizeOf(reward);
    Node* panel = addSprite(this, "level18/js3_bg_1.png", winSize().at(0.5f, 0.68f));
    const Vec2 top = panel->at(0.5f, 1) - Vec2(0, 40);
    const Vec2 bottom = panel->at(0.5f, 0);

    // The number of the reward type is part of the file name, so a new type needs a picture of its
    // own.
    addSprite(panel, fmt::format("level18/js3_pic_{}.png", reward.type), top - Vec2(10, 0),
              {.name = "mRewardLableTop"});
    Node* heading = addLabel(panel, prize.headingKey, 28, top - Vec2(22, 0), {.maxWidth = 160});
    heading->setSkew({4, 0});
    heading->setRotation(-4);
    addSprite(panel, "level18/js3_pic_4.png", bottom + Vec2(0, 100))->setScaleY(2);
    // Without a catalogue entry the panel keeps only its heading.
    if (prize.picture.empty()) return;

    addSprite(panel, prize.picture, panel->center() + Vec2(0, 10));
    addText(panel, prize.name, 35, bottom + Vec2(0, 50),
            {.anchor = anchor::kBottom, .color = prize.color, .maxWidth = panel->getWidth() - 30});
}

void LevelWordRewardLayer::addLetters() {
    const Words* words = Words::getInstance();
    const int count = static_cast<int>(words->getLetters().size());
    for (int i = 0; i < count; ++i) {
        // The same flag picks both the box and the letter's picture, so the two stay in step.
        const bool collected = words->isWordGot(i);
        Node* box = addSprite(this, collected ? "wordslevel/light_wordbox.png" : "wordslevel/dark_wordbox.png",
                              letterPosition(i, count));
        addCentered(box, letterPicture(words->getLetters()[i], collected));
    }
}

void LevelWordRewardLayer::addButtons() {
    const Words* words = Words::getInstance();
    // Decided from the reward as refreshed by initView. Coins and incomplete words get a single
    // button.
    const bool offersTry = words->isCompelete() && canBeTried(words->getReward());
    if (offersTry) {
        Node* decline = addButton(this, "level9/js_bt_11.png", winSize().at(0.5f, 0.22f), [this] { tryNow(false); },
                                  {.opacity = 0});
        addCaption(decline, "no thanks", 32, {.color = {147, 109, 168}});
    }
    // Passes true even when there is nothing to try; claimReward ignores the flag for coins, and
    // tryNow merely closes if the word is incomplete.
    Node* main = addButton(this, "wordslevel/bottom_gold.png", winSize().at(0.5f, 0.3f), [this] { tryNow(true); });
    addCaption(main, offersTry ? "daily_quest_button2" : "daily_quest_button1", 50, {.color = {190, 54, 1}});
}

void LevelWordRewardLayer::tryNow(bool tryAtOnce) {
    const Words* words = Words::getInstance();
    // A reward already taken is not granted again, but the press still closes the layer.
    if (words->isCompelete() && !words->isRewardGet()) claimReward(tryAtOnce);
    onCancelClick();
}

void LevelWordRewardLayer::claimReward(bool tryAtOnce) {
    Words* words = Words::getInstance();
    words->refreshReward();
    // Holds what was granted, so the log, the events and the callback below all see coins if an
    // unlock failed.
    const Words::Reward reward = grant(words->getReward());
    // Saved before the callback runs, so the owner starts the song or gun with the claim already
    // on record.
    words->saveGetReward();

    Log::info("LevelWordRewardLayer::tryNow type={} value={} try={:d}", reward.type, reward.value, tryAtOnce);
    analytics().trackEvent("DAILY_SUCCESS");
    // Coins end here, with neither a try event nor a callback.
    if (!canBeTried(reward)) return;
    analytics().trackEvent(tryAtOnce ? "DAILY_END_TRY" : "DAILY_END_CLOSE");
    // The layer is still on stage during this call, since tryNow closes it only afterwards.
    if (tryAtOnce) (reward.type == Words::kSong ? mTrySongCallback : mTryGunCallback)(reward.value);
}
