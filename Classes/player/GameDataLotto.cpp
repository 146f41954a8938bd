// The Christmas lotto: three deals of nine cards, whose prizes are granted again at every launch.
#include "player/GameData.h"

#include <algorithm>

#include "core/Text.h"
#include "player/DateStamp.h"
#include "songs/GunModel.h"
#include "songs/SkinModel.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

using Cards = std::array<int, 9>;

constexpr char kPrizesKey[] = "christmas_lotto_string";
constexpr char kRevealedKey[] = "christmas_lotto_bool_string";
constexpr std::size_t kMaxTextLength = 1023;

// A card holds a song's id, 3000 plus a gun's, 4000 plus a skin's, coins (5050, 5100), another draw (6000) or nothing.
constexpr int kFirstGun = 3000, kFirstSkin = 4000, kFirstConsolation = 5000;
// The rows are dealt in order, with the count of deals so far as the index. Launch grants read
// their prizes from here and not from the save, so editing a row also changes what players who
// were already dealt it receive.
constexpr std::array<Cards, 3> kDeals{{
    {3030, 5050, 2118, 5050, 6000, 5050, 7000, 5100, 7000},
    {3007, 5050, 4011, 5050, 6000, 5050, 7000, 5100, 7000},
    {2119, 5050, 4025, 5050, 7000, 5050, 5050, 5100, 7000},
}};

// Text that is empty or too long leaves the cards as they were, and a short text fills only the
// first slots.
void parseCards(const std::string& text, Cards& cards) {
    if (text.size() > kMaxTextLength) return;
    std::size_t slot = 0;
    for (const std::string& piece : GameData::split(text, "_")) {
        // formatCards ends its text with a separator, which split turns into a last empty piece.
        // Skipping empty pieces keeps it from being read as a card, and pieces beyond the ninth
        // are dropped.
        if (!piece.empty() && slot < cards.size()) cards[slot++] = Text::toInt(piece);
    }
}

std::string formatCards(const Cards& cards) {
    std::string text;
    for (const int card : cards) text += fmt::format("{}_", card);
    return text;
}

void grantSong(int id) {
    SongRecordModel* record = SongRecordManager::getInstance()->getRecord(id);
    if (!record) return;
    record->setIsLock(0);
    SongRecordManager::getInstance()->saveUnlock(id, true, false);
}

void grantGun(int id) {
    GunModel* gun = SongManager::getInstance()->findGun(id);
    if (!gun) return;
    // The model is changed for this launch and the key for later ones; the key's family also marks
    // the cloud save as out of date.
    gun->setGunType(0);
    GameData::getInstance()->setBoolForKey(fmt::format("gunUnlock{}", id), true);
}

void grantSkin(int id) {
    SkinModel* skin = SongManager::getInstance()->findSkin(id);
    if (!skin) return;
    skin->setSkinType(GameData::kSkinOwned);
    GameData::getInstance()->setCurSkinType(id, GameData::kSkinOwned);
}

// The ranges are tested in ascending order: 2118 is a song, 3007 gives gun 7 and 4011 gives skin
// 11. Coins and further draws match no branch, since a grant repeated at every launch would pay
// them again.
void grant(int prize) {
    if (prize < kFirstGun) {
        grantSong(prize);
    } else if (prize < kFirstSkin) {
        grantGun(prize - kFirstGun);
    } else if (prize < kFirstConsolation) {
        grantSkin(prize - kFirstSkin);
    }
}

}  // namespace

void GameData::christmasLottoStringToValue() {
    parseCards(getStringForKey(kPrizesKey), mLottoPrizes);
    parseCards(getStringForKey(kRevealedKey), mLottoRevealed);
}

void GameData::christmasLottoValueToString() {
    setStringForKey(kPrizesKey, formatCards(mLottoPrizes));
    setStringForKey(kRevealedKey, formatCards(mLottoRevealed));
}

void GameData::refreshChristmasLotto() {
    const int deal = std::max(getChristmasLottoCount(), 0);
    // A new deal waits while the dialog flag is still set or the stored stamp is not yet stale. A
    // count of 1 deals the second row and becomes 2; at 3 no row is left.
    if (getIsShowChristmasLottoDialog() || !DateStamp::isStale(getChristmasTimeData())) return;
    if (deal >= std::ssize(kDeals)) return;
    mLottoPrizes = kDeals[deal];
    // Old marks must go with the old cards, or the new prizes in those slots would count as
    // revealed at once.
    mLottoRevealed = {};
    christmasLottoValueToString();
    setChristmasLottoCount(deal + 1);
    setIsShowChristmasLottoDialog(true);
    setIsFirstChristmasLotto(true);
}

void GameData::updateUnlockChristmasLotto() {
    // The search goes by the prize's value and not by its slot, so the order of the saved cards
    // does not matter. Any nonzero mark counts as revealed.
    const auto isRevealed = [this](int prize) {
        for (std::size_t slot = 0; slot < mLottoPrizes.size(); ++slot) {
            if (mLottoRevealed[slot] != 0 && mLottoPrizes[slot] == prize) return true;
        }
        return false;
    };
    // The deals before the latest are paid in full.
    const int dealt = std::min<int>(getChristmasLottoCount(), kDeals.size());
    for (int deal = 0; deal < dealt; ++deal) {
        for (const int prize : kDeals[deal]) {
            // With two deals made, all of the first row is granted but only the revealed cards of
            // the second. Granting again is harmless to the result, since each grant merely sets
            // the same unlocked state.
            if (deal < dealt - 1 || isRevealed(prize)) grant(prize);
        }
    }
}
