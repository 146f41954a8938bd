// The configuration tables: their files, capacities and columns.
#include "songs/SongManager.h"

#include <fmt/format.h>

#include "app/MultiLanguageManager.h"
#include "io/Files.h"
#include "io/Store.h"
#include "player/GameData.h"
#include "songs/CheckpointModel.h"
#include "songs/CheckpointNewModel.h"
#include "songs/DifficultyModel.h"
#include "songs/GunModel.h"
#include "songs/ItemNameModels.h"
#include "songs/RewardModel.h"
#include "songs/SkinModel.h"
#include "songs/SongsRewardModel.h"
#include "songs/TableColumns.h"
#include "songs/ThanksModel.h"

namespace {

// Builds the storage key from the gun's ID, so the ID column must be applied before this one; gun
// 5 is looked up as gunUnlock5. An owned gun gets type 0, while the type from the table stays
// available in the original field.
void setGunType(GunModel& gun, std::string_view cell) {
    const bool isOwned = Store::getBool(fmt::format("gunUnlock{}", gun.getGunId()));
    gun.setOrgGunType(Text::toInt(cell));
    gun.setGunType(isOwned ? 0 : gun.getOrgGunType());
}

void setSkinType(SkinModel& skin, std::string_view cell) {
    // Ownership is stored the other way round from the guns: 1 means not owned, and it is also the
    // default, so a skin with nothing saved keeps the type from the table. Any other stored value
    // makes it 0.
    const bool isOwned = Store::getInt(fmt::format("mCurSkinType_{}", skin.getSkinId()), 1) != 1;
    skin.setOrgSkinType(Text::toInt(cell));
    skin.setSkinType(isOwned ? 0 : skin.getOrgSkinType());
}

// A setter's position is its column number. The empty entry holds the place of column 3, which is
// not read here; without it the BPM would be taken from column 3 instead of 4.
const Columns<CheckpointModel> kCheckpointColumns = {&CheckpointModel::setCheckpointId,
                                                     &CheckpointModel::setCheckpointScore,
                                                     &CheckpointModel::setCheckpointAll,
                                                     {},
                                                     &CheckpointModel::setCheckpointBpm};

// Column 3, skipped in the table above, is read here as the name. Columns 5 to 7 hold the three
// levels, followed by a block of five columns for each: 8 to 12, 13 to 17 and 18 to 22. Within a
// block the order is minimum and maximum time, minimum and maximum number, then speed.
const Columns<CheckpointNewModel> kCheckpointNewColumns = {
    &CheckpointNewModel::setCheckpointId,         &CheckpointNewModel::setCheckpointScore,
    &CheckpointNewModel::setCheckpointAll,        &CheckpointNewModel::setCheckpointName,
    &CheckpointNewModel::setCheckpointBpm,        &CheckpointNewModel::setCheckpointLevel1,
    &CheckpointNewModel::setCheckpointLevel2,     &CheckpointNewModel::setCheckpointLevel3,
    &CheckpointNewModel::setCheckpointTimeMin1,   &CheckpointNewModel::setCheckpointTimeMax1,
    &CheckpointNewModel::setCheckpointNumberMin1, &CheckpointNewModel::setCheckpointNumberMax1,
    &CheckpointNewModel::setCheckpointSpeed1,     &CheckpointNewModel::setCheckpointTimeMin2,
    &CheckpointNewModel::setCheckpointTimeMax2,   &CheckpointNewModel::setCheckpointNumberMin2,
    &CheckpointNewModel::setCheckpointNumberMax2, &CheckpointNewModel::setCheckpointSpeed2,
    &CheckpointNewModel::setCheckpointTimeMin3,   &CheckpointNewModel::setCheckpointTimeMax3,
    &CheckpointNewModel::setCheckpointNumberMin3, &CheckpointNewModel::setCheckpointNumberMax3,
    &CheckpointNewModel::setCheckpointSpeed3,     &CheckpointNewModel::setCheckpointBaseMap,
    &CheckpointNewModel::setCheckpointColour};

// The ID in column 1 has to stay ahead of setGunType in column 3, which looks up ownership by that
// ID.
const Columns<GunModel> kGunColumns = {
    &GunModel::setGunIndex,    &GunModel::setGunId,         &GunModel::setGunName,     setGunType,
    &GunModel::setGunGold,     &GunModel::setGunCheckpoint, &GunModel::setAddGunScore, &GunModel::setAddGunSpeed,
    &GunModel::setAddGunScope, &GunModel::setGunShake,      &GunModel::setGunImage,    &GunModel::setCrosshairImage,
    &GunModel::setGunTag,      &GunModel::setGunTap,        &GunModel::setGunVideoNum, &GunModel::setGunReward,
    &GunModel::setGunOrder};

// The languages start with Arabic, Chinese and English in columns 3 to 5. The skin names have
// Chinese, English and Arabic there, so the two lists cannot be copied from one another, although
// they agree from French in column 6 onwards.
const Columns<GunNameModel> kGunNameColumns = {
    &GunNameModel::setGunNameIndex,   &GunNameModel::setGunNameId,         &GunNameModel::setGunName,
    &GunNameModel::setGunNameArabic,  &GunNameModel::setGunNameChinese,    &GunNameModel::setGunNameEnglish,
    &GunNameModel::setGunNameFrench,  &GunNameModel::setGunNameGerman,     &GunNameModel::setGunNameIndonesia,
    &GunNameModel::setGunNameItalian, &GunNameModel::setGunNameJapanese,   &GunNameModel::setGunNameKorean,
    &GunNameModel::setGunNamePolish,  &GunNameModel::setGunNamePortuguese, &GunNameModel::setGunNameRussian,
    &GunNameModel::setGunNameSpanish, &GunNameModel::setGunNameTurkish,    &GunNameModel::setGunNameVietnamese};

// As with the guns, the ID must come before the type, since setSkinType builds its storage key
// from it.
const Columns<SkinModel> kSkinColumns = {&SkinModel::setSkinIndex, &SkinModel::setSkinId,
                                         &SkinModel::setSkinName,  setSkinType,
                                         &SkinModel::setSkinGold,  &SkinModel::setSkinCheckpoint};

const Columns<SkinNameModel> kSkinNameColumns = {
    &SkinNameModel::setSkinNameIndex,   &SkinNameModel::setSkinNameId,         &SkinNameModel::setSkinName,
    &SkinNameModel::setSkinNameChinese, &SkinNameModel::setSkinNameEnglish,    &SkinNameModel::setSkinNameArabic,
    &SkinNameModel::setSkinNameFrench,  &SkinNameModel::setSkinNameGerman,     &SkinNameModel::setSkinNameIndonesia,
    &SkinNameModel::setSkinNameItalian, &SkinNameModel::setSkinNameJapanese,   &SkinNameModel::setSkinNameKorean,
    &SkinNameModel::setSkinNamePolish,  &SkinNameModel::setSkinNamePortuguese, &SkinNameModel::setSkinNameRussian,
    &SkinNameModel::setSkinNameSpanish, &SkinNameModel::setSkinNameTurkish,    &SkinNameModel::setSkinNameVietnamese};

// The move limits come with the maximum first, in columns 6 and 7, while the other pairs of limits
// here have the minimum first. Putting them in the usual order would swap the two values.
const Columns<DifficultyModel> kDifficultyColumns = {
    &DifficultyModel::setDifficulty,   &DifficultyModel::setLeftScope,     &DifficultyModel::setRightScope,
    &DifficultyModel::setIntervalMin,  &DifficultyModel::setIntervalMax,   &DifficultyModel::setInterval,
    &DifficultyModel::setMoveMax,      &DifficultyModel::setMoveMin,       &DifficultyModel::setSpeedTime,
    &DifficultyModel::setMoveNum,      &DifficultyModel::setBlockScaleMin, &DifficultyModel::setBlockScaleMax,
    &DifficultyModel::setScaleNum,     &DifficultyModel::setIntervalKorKL, &DifficultyModel::setIntervalDistance,
    &DifficultyModel::setSpeedUpNum,   &DifficultyModel::setSpeedUpMin,    &DifficultyModel::setSpeedUpMax,
    &DifficultyModel::setStoneTimeMin, &DifficultyModel::setStoneTimeMax,  &DifficultyModel::setStoneSpeed};

const Columns<RewardModel> kRewardColumns = {&RewardModel::setRewardIndex, &RewardModel::setRewardId,
                                             &RewardModel::setRewardType,  &RewardModel::setRewardGold,
                                             &RewardModel::setRewardSkin,  &RewardModel::setRewardGun,
                                             &RewardModel::setRewardSong,  &RewardModel::setRewardCount};

/// The update may replace this table, and a reward is coins: at most what a purse holds, so that a sum of them cannot
/// overflow either.
constexpr ValueRange kRewardCoins{0, GameData::kMaxGold};

// Four columns for each mode, by stars from 0 to 3, with the modes in the order easy, hard, plus,
// expert. The plus reward for 2 stars is therefore column 2 * 4 + 2 = 10. The range goes with each
// entry, so a new reward column needs it too.
const Columns<SongsRewardModel> kSongsRewardColumns = {
    {&SongsRewardModel::setEasyReward0Star, kRewardCoins},   {&SongsRewardModel::setEasyReward1Star, kRewardCoins},
    {&SongsRewardModel::setEasyReward2Star, kRewardCoins},   {&SongsRewardModel::setEasyReward3Star, kRewardCoins},
    {&SongsRewardModel::setHardReward0Star, kRewardCoins},   {&SongsRewardModel::setHardReward1Star, kRewardCoins},
    {&SongsRewardModel::setHardReward2Star, kRewardCoins},   {&SongsRewardModel::setHardReward3Star, kRewardCoins},
    {&SongsRewardModel::setPlusReward0Star, kRewardCoins},   {&SongsRewardModel::setPlusReward1Star, kRewardCoins},
    {&SongsRewardModel::setPlusReward2Star, kRewardCoins},   {&SongsRewardModel::setPlusReward3Star, kRewardCoins},
    {&SongsRewardModel::setExpertReward0Star, kRewardCoins}, {&SongsRewardModel::setExpertReward1Star, kRewardCoins},
    {&SongsRewardModel::setExpertReward2Star, kRewardCoins}, {&SongsRewardModel::setExpertReward3Star, kRewardCoins}};

const Columns<ThanksModel> kThanksColumns = {&ThanksModel::setThanksId, &ThanksModel::setThanksName,
                                             &ThanksModel::setThanksYoutube, &ThanksModel::setThanksIcon,
                                             &ThanksModel::setThanksBtn};

// Gives the single row of song rewards, or null when no row could be read, so users of
// mSongsRewardRow have to expect null.
RefPtr<SongsRewardModel> readSongsReward(GCCsvHelper& csv) {
    const std::string language = MultiLanguageManager::getInstance()->getCurLanguageString();
    const std::string updated = fmt::format("{}song/{}/song_reward.csv", Files::getWritablePath(), language);
    // The updated file for the current language is preferred, and the packaged one, which is the
    // same for all languages, is opened only if that fails. An updated file that opens but yields
    // no row does not lead back to the packaged one; the result is then null.
    if (!csv.openAndResolveFile(updated)) csv.openAndResolveFile("data/song_reward.csv");
    const auto rows = readRows(csv, kSongsRewardColumns, 1);
    return rows.empty() ? nullptr : rows.front();
}

}  // namespace

// All tables go through the one csv helper, so the rows of each must be turned into models before
// the next file is opened. The calls cannot be split into opening everything first and reading
// later.
void SongManager::loadTables(GCCsvHelper& csv) {
    // The columns parameter is generic because each table has its own model type, and the type of
    // the returned rows follows from it.
    const auto read = [&csv](const char* file, const auto& columns, std::size_t capacity) {
        csv.openAndResolveFile(file);
        return readRows(csv, columns, capacity);
    };
    mCheckpointList = read("data/checkpoint.csv", kCheckpointColumns, 115);
    mCheckpointNewList = read("data/checkpoint_new.csv", kCheckpointNewColumns, 100);
    // The capacity limits how many rows are taken. Guns and gun names share 29, and skins and skin
    // names share 26; a longer table needs both numbers of its pair raised, or the added items
    // would lack either their data or their names.
    mGunList = read("data/gun.csv", kGunColumns, 29);
    mGunNameList = read("data/gun_name.csv", kGunNameColumns, 29);
    mSkinList = read("data/skin.csv", kSkinColumns, 26);
    mSkinNameList = read("data/skin_name.csv", kSkinNameColumns, 26);
    mDifficultyList = read("data/difficulty.csv", kDifficultyColumns, kMaxDifficulties);
    mRewardList = read("data/reward.csv", kRewardColumns, kMaxRewards);
    mSongsRewardRow = readSongsReward(csv);
    mThanksList = read("data/thanks.csv", kThanksColumns, 13);
}
