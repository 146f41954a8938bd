// The pages of guns and of skins, and equipping from them.
#include "shop/TwistedEgg.h"

#include "gui/Kit.h"
#include "player/GameData.h"
#include "shop/ShopRow.h"
#include "songs/GunModel.h"
#include "songs/SkinModel.h"
#include "songs/SongManager.h"

namespace {

// These belong to themes.
constexpr int kChristmasGun = 31, kBeachGun = 32, kPlainSkin = 26;
// Perks count from 1, so this is the last key below, reward_add.
constexpr int kCoinPerk = 6;

// Both by the gun's value, from 1.
constexpr const char* kBadges[] = {"level14/new.png", "level14/scqx_pic_8.png", "level14/scqx_pic_7.png"};
constexpr const char* kPerkKeys[] = {"Expert_avoid",  "Endless_avoid",  "Expert_killed",
                                     "avoid_failure", "Endless_double", "reward_add"};

// Leaves out a missing gun and the two theme guns. Types 1 and 3 to 6 are listed only while
// adSwitch is on; another type, such as 2, is listed either way.
bool isListed(const GunModel* gun) {
    if (!gun || gun->getGunId() == kChristmasGun || gun->getGunId() == kBeachGun) return false;
    const int type = gun->getGunType();
    const bool offersVideo = type == 1 || (type >= 3 && type <= 6);
    return !offersVideo || GameData::getInstance()->adSwitch;
}

bool isListed(const SkinModel& skin) {
    const bool offersVideo = skin.getSkinType() == 1;
    return skin.getSkinId() != kPlainSkin && (!offersVideo || GameData::getInstance()->adSwitch);
}

// Tag 2 takes kBadges[1]. A tag outside 1 to 3, such as 0, means no badge, and the check also
// keeps the index within the array.
void addBadge(Node* row, const GunModel& gun) {
    const int tag = gun.getGunTag();
    if (tag < 1 || tag > std::ssize(kBadges)) return;
    addSprite(row, kBadges[tag - 1], row->at(1, 1), {.anchor = anchor::kTopRight});
}

void addPerk(Node* row, const GunModel& gun) {
    const int perk = gun.getGunTap();
    if (perk < 1 || perk > std::ssize(kPerkKeys)) return;
    // The coin perk puts the gun's own reward into its text; the other perks are filled with 0.
    const std::string text =
        Text::fill(getLocalString(kPerkKeys[perk - 1]), perk == kCoinPerk ? gun.getGunReward() : 0);
    // One line: a second would run into the button.
    addText(row, text, 22, row->at(0.5f, 1) - Vec2(185, 44),
            {.anchor = anchor::kTopLeft, .color = {104, 102, 183}, .maxWidth = 430});
}

}  // namespace

void TwistedEgg::addGunNode() {
    const SongManager* catalogue = SongManager::getInstance();
    mIsTapLocked = false;
    mGunPage = ShopRow::createList();
    // Goes from the highest order down, so the last gun is added first. The count itself is also
    // tried as an order; isListed turns away an order that has no gun.
    for (int order = catalogue->getGunCount(); order >= 0; --order) {
        const GunModel* gun = catalogue->getGunListOrder(order);
        if (!isListed(gun)) continue;
        const int id = gun->getGunId();
        // The tap captures the id and not the gun, and the same id finds the row again in
        // addGunAllBtn, which therefore comes after the row is added.
        Node* row =
            ShopRow::add(*mGunPage, ShopRow::kGun, {id, gun->getGunImage(), catalogue->getGunNameListIdName(id)},
                         [this, id] { onGunAllBtnCallBack(id); });
        addBadge(row, *gun);
        addPerk(row, *gun);
        addGunAllBtn(id);
    }
    addScrollView(mGunPage, "GunScrollView", ShopRow::topY(*mGunPage));
    mGunCallback(nullptr);
}

void TwistedEgg::addSkinNode() {
    const SongManager* catalogue = SongManager::getInstance();
    mIsTapLocked = false;
    mSkinPage = ShopRow::createList();
    // Unlike the guns, skins are read straight from the list by index, so this starts at the count
    // less one, and each entry must be there.
    for (int index = catalogue->getSkinCount() - 1; index >= 0; --index) {
        const SkinModel& skin = *catalogue->getSkinList()[index];
        if (!isListed(skin)) continue;
        const int id = skin.getSkinId();
        ShopRow::add(*mSkinPage, ShopRow::kSkin,
                     {id, Text::fill(skin.getSkinName(), 1), catalogue->getSkinNameListIdName(id)},
                     [this, id] { onSkinAllBtnCallBack(id); });
        addSkinAllBtn(id);
    }
    addScrollView(mSkinPage, "SkinScrollView", ShopRow::topY(*mSkinPage));
    mSkinCallback(nullptr);
}

// Compares with the stored gun, so one call sets or clears the mark. Does nothing when no row is
// found for the gun.
void TwistedEgg::addGunAllBtn(int gun) {
    if (ShopRow* row = ShopRow::find(mGunPage, gun)) row->setInUse(gun == GameData::getInstance()->getCurGun());
}

void TwistedEgg::addSkinAllBtn(int skin) {
    if (ShopRow* row = ShopRow::find(mSkinPage, skin)) row->setInUse(skin == GameData::getInstance()->getCurSkin());
}

// Lets the first tap through and refuses the next ones while the flag is set, so a quick double
// tap equips once. Guns and skins share the flag, and building either page clears it.
bool TwistedEgg::lockTaps() {
    if (std::exchange(mIsTapLocked, true)) return false;
    scheduleOnce(&TwistedEgg::updateTouchBtn, 0.2f);
    return true;
}

void TwistedEgg::onGunAllBtnCallBack(int gun) {
    if (lockTaps()) onGunSwitch(gun);
}

void TwistedEgg::onSkinAllBtnCallBack(int skin) {
    if (!lockTaps()) return;
    onSkinSwitch(skin);
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
}

void TwistedEgg::onGunSwitch(int gun) {
    GameData* player = GameData::getInstance();
    // Read before it is overwritten, or the old row could not be found to lose its mark. Going
    // from gun 5 to gun 8, row 5 compares 5 with 8 and is cleared, and row 8 is marked.
    const int previous = player->getCurGun();
    player->setCurGun(gun);
    announceEquip(mGunCallback);
    addGunAllBtn(previous);
    addGunAllBtn(gun);
}

void TwistedEgg::onSkinSwitch(int skin) {
    GameData* player = GameData::getInstance();
    const int previous = player->getCurSkin();
    player->setCurSkin(skin);
    announceEquip(mSkinCallback);
    addSkinAllBtn(previous);
    addSkinAllBtn(skin);
}

// Called after the new gun or skin is stored, so that the callback and the listeners to the notice
// find it. The callback gets this page here, but null when a page has just been built.
void TwistedEgg::announceEquip(const ShopCallback& callback) {
    // A theme would hide what has just been chosen.
    GameData::getInstance()->setCurTheme(0);
    callback(this);
    postNotification(notice::kChangeThemeTx);
}
