// Guns, skins, themes and the background.
#include "player/GameData.h"

#include "app/Names.h"
#include "app/Payloads.h"
#include "core/Log.h"
#include "songs/GunModel.h"
#include "songs/SongManager.h"

namespace {

constexpr int kDefaultGun = 1, kDefaultSkin = 1;
constexpr int kFlowerTheme = 1;
constexpr int kLastFreeTheme = 2;
constexpr int kBackgroundCount = 4;

bool isTheme(int theme) {
    return theme >= 0 && theme < GameData::kThemeCount;
}

bool isSkin(int skin) {
    return skin >= 0 && skin < GameData::kSkinCount;
}

std::string themeKey(int theme) {
    return fmt::format("Theme{}", theme);
}

std::string skinKey(int skin) {
    return fmt::format("mCurSkinType_{}", skin);
}

}  // namespace

void GameData::loadLoadout() {
    // Skin 0 is not read: its slot keeps the initial 0, which equals kSkinOwned.
    for (int skin = 1; skin < kSkinCount; ++skin) mSkinTypes[skin] = getIntegerForKey(skinKey(skin), kSkinLocked);
    for (int theme = 0; theme < kThemeCount; ++theme) mThemeUnlocks[theme] = getBoolForKey(themeKey(theme), theme == 0);
    if (!isTheme(mCurTheme.get())) mCurTheme.setInMemory(0);
    // A skin that the table lacks would draw tiles from pictures that do not exist.
    const SongManager* catalogue = SongManager::getInstance();
    // An empty table says nothing about the stored skin, so the choice is then left alone. The
    // correction stays in memory and does not overwrite the save.
    if (!catalogue->getSkinList().empty() && !catalogue->findSkin(getCurSkin())) mCurSkin.setInMemory(kDefaultSkin);
    mLookTheme = mCurTheme.get();
    if (const GunModel* gun = SongManager::getInstance()->getGunListId(getCurGun())) mGunShake = gun->getGunShake();
}

void GameData::setCurGun(int gun) {
    // Not through getGunListId, which answers an unknown id by calling this.
    const SongManager* catalogue = SongManager::getInstance();
    const GunModel* row = catalogue->findGun(gun);
    // Without a gun table the id cannot be checked, so it is stored as given and the shake stays
    // as it was. Otherwise the first row stands in for an unknown id, and must therefore be gun
    // 1's.
    if (!row && catalogue->getGunCount() > 0) {
        gun = kDefaultGun;
        row = catalogue->getGunList()[0];
    }
    if (row) mGunShake = row->getGunShake();
    mCurGun.set(gun);
}

int GameData::getCurSkinType(int skin) const {
    // A skin outside the array counts as owned, so callers need no range check of their own.
    return isSkin(skin) ? mSkinTypes[skin] : kSkinOwned;
}

void GameData::setCurSkinType(int skin, int type, bool save) {
    if (isSkin(skin)) mSkinTypes[skin] = type;
    // With save false the change lasts only for this launch, as loadLoadout reads the type from
    // the save again.
    if (save) setIntegerForKey(skinKey(skin), type);
}

int GameData::getCurTheme() const {
    return isTheme(mCurTheme.get()) ? mCurTheme.get() : 0;
}

void GameData::setCurTheme(int theme) {
    if (theme == getCurTheme()) return;
    mCurTheme.set(theme);
    postNotification(notice::kSetCurThemeCallback);
}

void GameData::setLookTheme(int theme) {
    mLookTheme = theme;
    postNotification(notice::kSetCurThemeCallback, IntRef::create(0));
}

bool GameData::getThemeUnlock(int theme) const {
    // Themes 0 to 2 are open whatever the save holds, so only theme 3 depends on its trial or its
    // stored unlock.
    return isTheme(theme) && (theme <= kLastFreeTheme || mThemeTrials[theme] || mThemeUnlocks[theme]);
}

void GameData::setThemeUnlock(int theme, bool unlocked) {
    if (isTheme(theme)) mThemeUnlocks[theme] = unlocked;
    setBoolForKey(themeKey(theme), unlocked);
}

bool GameData::getTryThemeNum(int theme) const {
    return isTheme(theme) && mThemeTrials[theme];
}

void GameData::setTryThemeNum(int theme, bool active) {
    if (!isTheme(theme)) return;
    Log::info("GameData::setTryThemeNum theme={} active={:d}", theme, active);
    // The flag must change before the test below, because getThemeUnlock counts a running trial as
    // an unlock. When the trial of a locked theme 3 ends, the flag falls, the theme reads as
    // locked and the default returns; had it been unlocked meanwhile, it would stay.
    mThemeTrials[theme] = active;
    if (active) {
        mCurTheme.setInMemory(theme);
        postNotification(notice::kSetCurThemeCallback);
    } else if (theme == getCurTheme() && !getThemeUnlock(theme)) {
        setCurTheme(0);
    }
}

int GameData::getNewBg() const {
    // The flower theme, current or merely previewed, forces picture 4. mNewBg is left untouched,
    // so the earlier choice shows again afterwards.
    return getCurTheme() == kFlowerTheme || mLookTheme == kFlowerTheme ? kBackgroundCount : mNewBg;
}

void GameData::setNewBg(int index) {
    // This is a wrap by one step and not a modulo: 5 and 7 both give 1, while 0 and -3 both give
    // 4.
    mNewBg = index > kBackgroundCount ? 1 : index < 1 ? kBackgroundCount : index;
}
