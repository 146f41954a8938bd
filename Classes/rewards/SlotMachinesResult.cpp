// What a spin pays, once the reels have stopped: coins that fly to the bar, the card of a won item, or nothing.
#include "rewards/SlotMachines.h"

#include "core/Log.h"
#include "gui/Kit.h"
#include "myad/FirebaseAnalyticsService.h"
#include "player/GameData.h"
#include "rewards/CollectRewardDialog.h"
#include "songs/GunModel.h"
#include "songs/SkinModel.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr Vec2 kBannerPlace{0, -196};
constexpr int kBannerZ = 20, kRewardZ = 1000;
/// Where the won item is shown on its card, at most.
constexpr Size kPrizeBox{260, 200};
constexpr char kWin[] = "SlotMachines/SlotMachines_mp3_1.mp3";

// How the banner of a won item is announced and animated.
struct ItemBanner {
    const char* event;
    /// Of its frames, the first of which it starts with.
    const char* frames;
    // Frames are numbered from 1 up to this count.
    int frameCount;
    float secondsPerFrame;
};

/// By symbol: skin, gun and song.
constexpr std::array<ItemBanner, 3> kItemBanners{{
    {"BIGWIN_GET_SKIN", "SlotMachines/xz_%d.png", 3, 0.3f},
    {"BIGWIN_GET_GUN", "SlotMachines/Q_%d.png", 6, 0.15f},
    {"BIGWIN_GET_SONG", "SlotMachines/yin_%d.png", 3, 0.3f},
}};

// Zero for the item symbols. Each reel pays for itself, with no need for a triple: few coins, many
// coins and a skin make 50 + 100 + 0 = 150.
int coinsFor(int symbol) {
    return symbol == SlotMachines::kFewCoins ? 50 : symbol == SlotMachines::kManyCoins ? 100 : 0;
}

void playEffect(const char* file) {
    SongManager::getInstance()->playEffect(file);
}

// Lasts 0.8 s and ends at full size. Callers set the scale to 0 first, so that the banner grows
// out of nothing.
ActionPtr pulseIn() {
    return scaleThrough({{0.2f, 1.03f}, {0.2f, 1}, {0.2f, 0.97f}, {0.2f, 1}});
}

}  // namespace

// Runs at the start of a spin, after grantItem() may have changed a reel, so the sum matches what
// the reels will stop on. The amount is noted both here and in the player state, and creditCoins()
// settles both.
void SlotMachines::holdCoins() {
    int coins = 0;
    for (const Reel& reel : mReels) coins += coinsFor(reel.rewardNum);
    mHeldCoins += coins;
    GameData::getInstance()->holdGoldInFlight(coins);
}

void SlotMachines::creditCoins() {
    // Taking the amount and clearing it in one step makes a second call do nothing, so a win
    // cannot be paid twice.
    const int coins = std::exchange(mHeldCoins, 0);
    if (coins == 0) return;
    GameData* player = GameData::getInstance();
    player->releaseGoldInFlight(coins);
    // Widened before adding, so that the addition itself cannot overflow an int.
    player->setGoldNum(std::int64_t{player->getGoldNum()} + coins, "COIN_GAIN_TYPE", "BIG_WIN");
}

// Runs half a second after the last reel has stopped. It passes the machine from spinning to
// showing a result, a state that lasts until onQuitBoxCallback().
void SlotMachines::onUpdateOverSlotMachines() {
    mIsSpinning = false;
    mIsShowingResult = true;
    for (std::size_t i = 0; i < mReels.size(); ++i) {
        Log::info("SlotMachines::onUpdateOverSlotMachines mRewardNum{} = {}", i + 1, mReels[i].rewardNum);
    }

    int coins = 0;
    for (const Reel& reel : mReels) coins += coinsFor(reel.rewardNum);
    const int triple = getTriple();
    // Coins are tested first, since a single coin symbol pays even beside two skins. Three equal
    // items add up to zero coins, so they still reach the next branch.
    if (coins > 0) {
        showCoinWin(coins);
    } else if (triple == kSkin || triple == kGun || triple == kSong) {
        showItemWin(triple);
    } else {
        showNoWin();
    }
}

void SlotMachines::showCoinWin(int coins) {
    analytics().trackEvent("BIGWIN_GET_GOLD");
    // The bar shows the new total when the fly-in lands.
    creditCoins();
    // The sum is part of the file name, so there has to be a picture for each total three reels
    // can make: 50 to 300 in steps of 50.
    Node* banner = addBanner(fmt::format("SlotMachines/J_{}.png", coins));
    playEffect(kWin);
    banner->setScale(0);
    banner->runAction(sequence(pulseIn(), call([this] { onSlotMachinesReward(); })));
}

// Only shows the item. grantItem() unlocked it when the spin began, so a player who leaves before
// this point keeps it.
void SlotMachines::showItemWin(int item) {
    // Relies on skin, gun and song being consecutive numbers in the order of the table: a skin
    // gives index 0, a song index 2.
    const ItemBanner& look = kItemBanners[item - kSkin];
    analytics().trackEvent(look.event);
    playEffect(kWin);
    scheduleOnce("onSlotMachinesReward", 0.8f, [this](float) { onSlotMachinesReward(); });

    Node* banner = addBanner(Text::fill(look.frames, 1));
    // One round takes 0.9 s for each item: 3 frames of 0.3 s, or 6 of 0.15 s.
    banner->runAction(ambient(repeatForever(animateNumbered(look.frames, 1, look.frameCount, look.secondsPerFrame))));
    // grantGun() stores the unlock without posting this notice, which goes out once the win is on
    // screen.
    if (item == kGun) postNotification(notice::kOnGunUnLock);
    if (item != kSong) return;
    for (const float x : {0.172f, 0.826f}) {
        // A record that turns once in 1.5 s moves its rim 160 a second: motion, drawn at every frame.
        addSprite(banner, "SlotMachines/yin_4.png", banner->at(x, 0.51f), {.z = 10})->runAction(spin(1.5f));
    }
}

// There is nothing to claim, so the end of the banner's animation closes the result by itself.
void SlotMachines::showNoWin() {
    analytics().trackEvent("BIGWIN_GET_NO");
    Node* banner = addBanner("SlotMachines/reward1.png");
    addCaption(banner, "slot_no_win", 40, {.color = {222, 214, 255}, .maxWidth = banner->getWidth() - 60});
    playEffect("SlotMachines/SlotMachines_mp3_2.mp3");
    banner->setScale(0);
    banner->runAction(sequence(pulseIn(), call([this] { onQuitBoxCallback(); })));
}

// Replaces the banner under the same name, so there is one at most. It outlives the result and is
// taken away by the start of the next spin.
Node* SlotMachines::addBanner(std::string_view picture) {
    mMachineNode->removeChildByName(kBanner);
    return addSprite(mMachineNode, picture, kBannerPlace, {.name = kBanner, .z = kBannerZ});
}

void SlotMachines::onSlotMachinesReward() {
    // grantItem() resets the three ids at each spin and sets one at most. If all are unset, what
    // was won is coins, even where a triple was drawn and then broken.
    if (mPrizeSkinId != kNoPrize || mPrizeGunId != kNoPrize || mPrizeSongId != kNoPrize) return showPrizeCard();
    // The coins are credited already: the fly-in only shows them going to the bar.
    CollectRewardDialog* flyIn = flyCoins(this, 0, "", winSize().center() - Vec2(0, 130), kRewardZ);
    flyIn->setHasBgMarsk(true);
    flyIn->setNeedSaveRewardResult(true);
    // The machine is released only when the fly-in reports its end.
    flyIn->setFinishCallback([this] { onQuitBoxCallback(); });
}

void SlotMachines::showPrizeCard() {
    playEffect("mp3/tanchuang.mp3");
    Node* page = addScrim(this, 216, {.name = kPrizePage, .z = kRewardZ});
    Node* holder = addNode(page, page->center(), {.scale = 0});
    holder->runAction(scaleTo(0.2f, 1));

    Node* card = addSprite(holder, "level5/js_bg_6.png", {}, {.scale = 0});
    // The card overshoots and settles: up 140 and back 20, so it rests 120 above the holder's
    // centre, while its scale goes to 1.2 and then 1.
    card->runAction(
        sequence(spawn(scaleTo(0.1f, 1.2f), moveBy(0.1f, {0, 140})), spawn(scaleTo(0.1f, 1), moveBy(0.1f, {0, -20}))));
    addPrize(card);
    addParticles(card, "level11/H_bx.plist", card->center(), {.scale = 1.6f});

    // Closes the result and grants nothing, as the prize is already booked.
    MySprite* claim = addButton(holder, "level18/js3_bt_2.png", {0, -260}, [this] { onQuitBoxCallback(); },
                                {.effect = EClickEffect::Grey, .name = "doubleBtn", .once = true});
    addCaption(claim, "m_reward", 42, {.color = kOnGold, .maxWidth = claim->getWidth() - 60, .name = "yixuanLable"});
}

void SlotMachines::addPrize(Node* card) const {
    const Vec2 picturePlace = card->center() - Vec2(0, 10);
    const Vec2 titlePlace = card->at(0.5f, 1) - Vec2(0, 18);
    const Lettering title{.anchor = anchor::kTop, .maxWidth = card->getWidth() - 50};
    SongManager* catalogue = SongManager::getInstance();

    // The lookups are tried in turn and the first model found is drawn. If none is found, the card
    // stays without picture and title.
    if (const SkinModel* skin = catalogue->findSkin(mPrizeSkinId)) {
        // The skin's name serves as a numbered file pattern, of which the first picture is shown.
        scaleToFit(addSprite(card, Text::fill(skin->getSkinName(), 1), picturePlace), kPrizeBox);
        addLabel(card, "new_skin", 30, titlePlace, title);
    } else if (const GunModel* gun = catalogue->findGun(mPrizeGunId)) {
        scaleToFit(addSprite(card, gun->getGunImage(), picturePlace), kPrizeBox);
        addLabel(card, "new_Weapons", 30, titlePlace, title);
    } else if (const SongRecordModel* song = SongRecordManager::getInstance()->getRecord(mPrizeSongId)) {
        const std::string icon = GameData::getInstance()->getSongIconIndex(song->getIconType());
        scaleToFit(addSprite(card, icon, picturePlace), kPrizeBox);
        addText(card, song->getTitle(), 30, titlePlace, title);
    }
}

void SlotMachines::onQuitBoxCallback() {
    // Lowers the flag and lets only the first call of a result through, so a late second one
    // changes nothing.
    if (!std::exchange(mIsShowingResult, false)) return;
    onSetBtnVisible();
    postNotification(notice::kGoldUp);
    // The guard has to go before the next spin ends: onOverSlotMachines() returns early while it
    // finds one, and that spin would never show its result.
    mMachineNode->removeChildByName(kCloseGuard);
    removeChildByName(kPrizePage);
}
