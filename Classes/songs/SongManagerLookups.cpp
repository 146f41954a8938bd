// Finding rows in the configuration tables.
#include "songs/SongManager.h"

#include <algorithm>

#include "app/MultiLanguageManager.h"
#include "player/GameData.h"
#include "songs/CheckpointModel.h"
#include "songs/CheckpointNewModel.h"
#include "songs/DifficultyModel.h"
#include "songs/GunModel.h"
#include "songs/ItemNameModels.h"
#include "songs/RewardModel.h"
#include "songs/SkinModel.h"
#include "songs/SongDifficulty.h"
#include "songs/SongsRewardModel.h"
#include "songs/ThanksModel.h"

namespace {

// The id made current when a gun or skin lookup misses. The row returned then is the first of the
// table, whatever its id.
constexpr int kDefaultItem = 1;
// More stars than this earn nothing, while 4 to 6 earn the same as 3.
constexpr int kMaxStars = 6;

// Ties a language code to its getter in both name tables, so that one search serves guns and skins
// alike.
struct NameColumn {
    int language;
    const std::string& (GunNameModel::*gun)() const;
    const std::string& (SkinNameModel::*skin)() const;
};

// English has no entry: a language that is not listed here falls back to the English text given to
// localName().
constexpr NameColumn kNameColumns[] = {
    {language::kArabic, &GunNameModel::getGunNameArabic, &SkinNameModel::getSkinNameArabic},
    {language::kChinese, &GunNameModel::getGunNameChinese, &SkinNameModel::getSkinNameChinese},
    {language::kFrench, &GunNameModel::getGunNameFrench, &SkinNameModel::getSkinNameFrench},
    {language::kGerman, &GunNameModel::getGunNameGerman, &SkinNameModel::getSkinNameGerman},
    {language::kIndonesian, &GunNameModel::getGunNameIndonesia, &SkinNameModel::getSkinNameIndonesia},
    {language::kItalian, &GunNameModel::getGunNameItalian, &SkinNameModel::getSkinNameItalian},
    {language::kJapanese, &GunNameModel::getGunNameJapanese, &SkinNameModel::getSkinNameJapanese},
    {language::kKorean, &GunNameModel::getGunNameKorean, &SkinNameModel::getSkinNameKorean},
    {language::kPolish, &GunNameModel::getGunNamePolish, &SkinNameModel::getSkinNamePolish},
    {language::kPortuguese, &GunNameModel::getGunNamePortuguese, &SkinNameModel::getSkinNamePortuguese},
    {language::kRussian, &GunNameModel::getGunNameRussian, &SkinNameModel::getSkinNameRussian},
    {language::kSpanish, &GunNameModel::getGunNameSpanish, &SkinNameModel::getSkinNameSpanish},
    {language::kTurkish, &GunNameModel::getGunNameTurkish, &SkinNameModel::getSkinNameTurkish},
    {language::kVietnamese, &GunNameModel::getGunNameVietnamese, &SkinNameModel::getSkinNameVietnamese},
};

/// By SongDifficulty and stars.
constexpr int (SongsRewardModel::*kSongRewards[4][4])() const = {
    {&SongsRewardModel::getEasyReward0Star, &SongsRewardModel::getEasyReward1Star,
     &SongsRewardModel::getEasyReward2Star, &SongsRewardModel::getEasyReward3Star},
    {&SongsRewardModel::getHardReward0Star, &SongsRewardModel::getHardReward1Star,
     &SongsRewardModel::getHardReward2Star, &SongsRewardModel::getHardReward3Star},
    {&SongsRewardModel::getPlusReward0Star, &SongsRewardModel::getPlusReward1Star,
     &SongsRewardModel::getPlusReward2Star, &SongsRewardModel::getPlusReward3Star},
    {&SongsRewardModel::getExpertReward0Star, &SongsRewardModel::getExpertReward1Star,
     &SongsRewardModel::getExpertReward2Star, &SongsRewardModel::getExpertReward3Star},
};

// The table argument picks the getter field, &NameColumn::gun or &NameColumn::skin, and has to
// match the row's type. The language is read on each call, so a change of language shows at the
// next lookup.
template <class Row, class Getter>
std::string localName(const Row& row, Getter NameColumn::*table, const std::string& english) {
    const int code = MultiLanguageManager::getInstance()->getCurLanguageType();
    const auto column = std::ranges::find(kNameColumns, code, &NameColumn::language);
    if (column == std::end(kNameColumns)) return english;
    // Two member pointers in turn: the inner one takes the getter out of the entry, the outer one
    // calls it on the row.
    const std::string& name = (row.*(column->*table))();
    // A row that lacks this translation shows its English name instead of a blank.
    return name.empty() ? english : name;
}

// Gives null for a negative position or one past the end: with 3 rows, 0 to 2 are valid. The
// pointer is borrowed, and the list keeps the ownership.
template <class Row>
Row* rowAt(const SongManager::Rows<Row>& rows, int position) {
    return position >= 0 && position < std::ssize(rows) ? rows[position].get() : nullptr;
}

// Compares what the getter returns for each row in list order, so the first of several equal rows
// wins; null when none matches.
template <class Row>
Row* rowWith(const SongManager::Rows<Row>& rows, int (Row::*key)() const, int value) {
    const auto found = std::ranges::find(rows, value, [key](const Row* row) { return (row->*key)(); });
    return found != rows.end() ? found->get() : nullptr;
}

}  // namespace

CheckpointModel* SongManager::getCheckpointListId(int position) const {
    if (CheckpointModel* row = rowAt(mCheckpointList, position)) return row;
    // The default row is not added to the list, so changing it leaves the table alone. It carries
    // the requested position as its id, and -1 for both score and all.
    auto* row = make<CheckpointModel>();
    row->setCheckpointId(position);
    row->setCheckpointScore(-1);
    row->setCheckpointAll(-1);
    return row;
}

CheckpointNewModel* SongManager::getCheckpointNewListId(int position) const {
    CheckpointNewModel* row = rowAt(mCheckpointNewList, position);
    // Unlike the other two default rows, this one keeps its initial values and does not record the
    // position.
    return row ? row : make<CheckpointNewModel>();
}

ThanksModel* SongManager::getThanksListId(int position) const {
    if (ThanksModel* row = rowAt(mThanksList, position)) return row;
    auto* row = make<ThanksModel>();
    row->setThanksId(position);
    return row;
}

GunModel* SongManager::findGun(int id) const {
    return rowWith(mGunList, &GunModel::getGunId, id);
}

GunModel* SongManager::getGunListId(int id) {
    // An empty table returns null here, before the player's current gun is touched. Otherwise an
    // unknown id, say 9 among guns 1 to 5, goes on to change that setting.
    if (GunModel* gun = findGun(id); gun || mGunList.empty()) return gun;
    GameData::getInstance()->setCurGun(kDefaultItem);
    return mGunList.front();
}

GunModel* SongManager::getGunListOrder(int order) const {
    return rowWith(mGunList, &GunModel::getGunOrder, order);
}

GunNameModel* SongManager::getGunNameListId(int id) const {
    return rowWith(mGunNameList, &GunNameModel::getGunNameId, id);
}

std::string SongManager::getGunNameListIdName(int id) const {
    const GunNameModel* row = getGunNameListId(id);
    return row ? localName(*row, &NameColumn::gun, row->getGunNameEnglish()) : "";
}

SkinModel* SongManager::findSkin(int id) const {
    return rowWith(mSkinList, &SkinModel::getSkinId, id);
}

SkinModel* SongManager::getSkinListId(int id) {
    if (SkinModel* skin = findSkin(id)) return skin;
    // Each miss sets the current skin, even when the table is empty; rowAt() then turns the empty
    // table into null. Use findSkin() where the setting must stay as it is.
    GameData::getInstance()->setCurSkin(kDefaultItem);
    return rowAt(mSkinList, 0);
}

std::string SongManager::getSkinNameListIdName(int id) const {
    const SkinNameModel* row = rowWith(mSkinNameList, &SkinNameModel::getSkinNameId, id);
    return row ? localName(*row, &NameColumn::skin, row->getSkinNameEnglish()) : "";
}

DifficultyModel* SongManager::getDifficultyListId(int position) const {
    // Only the upper end is capped: position 60 becomes 40, which still gives null if the table
    // has fewer than 41 rows. A negative position passes through to rowAt() and gives null too.
    return rowAt(mDifficultyList, std::min(position, kMaxDifficulties - 1));
}

RewardModel* SongManager::getRewardListId(int position) const {
    // The same cap with 20 rows: position 25 reads row 19.
    return rowAt(mRewardList, std::min(position, kMaxRewards - 1));
}

int SongManager::getSongsRewardByID(int, int difficulty, int stars) const {
    const auto group = songDifficultyOf(difficulty);
    // These checks have to come before the lookup, which dereferences the row and the group and
    // uses stars as an index.
    if (!mSongsRewardRow || !group || stars < 0 || stars > kMaxStars) return 0;
    // The enum's order must match the order of the groups in kSongRewards. Code 3 is Normal, index
    // 2, and 5 stars are capped to 3, so the call is getPlusReward3Star().
    return (*mSongsRewardRow.*kSongRewards[static_cast<int>(*group)][std::min(stars, 3)])();
}
