// The song list: which file is read, and what its columns mean.
#include "songs/SongManager.h"

#include <algorithm>

#include "app/MultiLanguageManager.h"
#include "app/MultiLanguageName.h"
#include "core/Log.h"
#include "io/Files.h"
#include "io/Store.h"
#include "myad/FunctionLibrary.h"
#include "songs/SongIds.h"
#include "songs/SongModel.h"
#include "songs/TableColumns.h"

namespace {

// The number of leading rows a downloaded list must have to be accepted; rows after these are not
// checked.
constexpr std::size_t kSongsOfValidList = 9;

// Creates the name object that the title columns fill, so this column must be applied before them.
// Applying it again starts with a fresh object and drops the names set so far.
void setId(SongModel& song, std::string_view cell) {
    song.setID(Text::toInt(cell));
    song.setSongLanguage(makeRef<MultiLanguageName>());
}

// The setter is a template argument, so each language gets a plain function that fits the column
// table. Without a name object the cell is ignored.
template <auto setter>
void setTitle(SongModel& song, std::string_view cell) {
    if (MultiLanguageName* names = song.getSongLanguage()) (names->*setter)(std::string(cell));
}

// One cell gives both the file name and the default title. Both depend on the name object, so a
// row whose ID was not applied gets neither.
void setName(SongModel& song, std::string_view cell) {
    if (song.getSongLanguage()) song.setFileName(std::string(cell));
    setTitle<&MultiLanguageName::setDefaultName>(song, cell);
}

// Ratings up to 3 are kept, and anything higher becomes 1: a 3 stays 3, a 4 turns into 1.
void setHardType(SongModel& song, std::string_view cell) {
    const int rating = Text::toInt(cell);
    song.setHardType(rating > 3 ? 1 : rating);
}

template <auto setter>
void setWhenOne(SongModel& song, std::string_view cell) {
    (song.*setter)(Text::toInt(cell) == 1);
}

// Looks up the saved unlock by song ID, so the ID column must be applied first. The value from the
// table stays in the original lock field, even when the song is open and its effective lock is 0.
void setLock(SongModel& song, std::string_view cell) {
    const bool isOpen =
        song.getID() == songId::kAlwaysOpen || Store::getBool(fmt::format("NewSongUnlock{}", song.getID()));
    song.setOrgIsLock(Text::toInt(cell));
    song.setIsLock(isOpen ? 0 : song.getOrgIsLock());
}

const Columns<SongModel>& songColumns() {
    // The position in this list is the column number in the file, so an entry added or removed in
    // the middle shifts all later columns. The ID comes before the lock and the titles, which
    // depend on it.
    static const Columns<SongModel> columns = {
        &SongModel::setIndex,  // 0
        setId,
        setName,
        &SongModel::setUnlockType,
        &SongModel::setUnlockVal,
        &SongModel::setTilesNum,  // 5
        &SongModel::setFullScore,
        &SongModel::setBPM,
        &SongModel::setIconType,
        setHardType,
        &SongModel::setMall,  // 10
        &SongModel::setAll,
        &SongModel::setAuthor,
        &SongModel::setManufacturer,
        &SongModel::setShortTiles,
        &SongModel::setShortScore,  // 15
        &SongModel::setInFacebook,
        &SongModel::setInYoutube,
        &SongModel::setInTwitter,
        &SongModel::setInInstagram,
        &SongModel::setIsDownload,  // 20
        &SongModel::setIsGet,
        &SongModel::setIsHot,
        &SongModel::setNewBpm,
        &SongModel::setDifBpm,
        &SongModel::setCompleteIsGet,  // 25
        setWhenOne<&SongModel::setIsExcellent>,
        setWhenOne<&SongModel::setIsNewSong>,
        &SongModel::setHardIsGet,
        &SongModel::setPlusUnlockVal,
        &SongModel::setHardUnlockVal,  // 30
        &SongModel::setExpertIsGet,
        &SongModel::setExpertUnlockVal,
        &SongModel::setExpertBpm,
        &SongModel::setInSoundcloud,
        &SongModel::setInSpotify,  // 35
        setLock,
        &SongModel::setLockTime,
        &SongModel::setLockValue,
        &SongModel::setLockSpend,
        &SongModel::setIsHard,  // 40
        &SongModel::setIsMust,
        &SongModel::setStoneInterval,
        &SongModel::setIsVip,
        &SongModel::setUnlockValue,
        &SongModel::setIsAdUnlock,  // 45
        &SongModel::setIsRemoved,
        setTitle<&MultiLanguageName::setNameEN>,
        setTitle<&MultiLanguageName::setNameCN>,
        setTitle<&MultiLanguageName::setNameTW>,
        setTitle<&MultiLanguageName::setNameRU>,  // 50
        setTitle<&MultiLanguageName::setNameDE>,
        setTitle<&MultiLanguageName::setNameKR>,
        setTitle<&MultiLanguageName::setNameJP>,
        setTitle<&MultiLanguageName::setNameFR>,
        setTitle<&MultiLanguageName::setNameAR>,  // 55
        setTitle<&MultiLanguageName::setNameES>,
        setTitle<&MultiLanguageName::setNameIT>,
        setTitle<&MultiLanguageName::setNameID>,
        setTitle<&MultiLanguageName::setNamePT>,
        setTitle<&MultiLanguageName::setNameVN>,  // 60
    };
    return columns;
}

// The validity check reads the file with a helper of its own, so csv is still untouched when the
// list is refused and the packaged one can be opened with it.
bool openRemoteList(GCCsvHelper& csv) {
    if (!FunctionLibrary::getInstance()->useRemoteSongList()) return false;
    const std::string path = Files::getWritablePath() + "data/song_list.csv";
    if (!Files::exists(path) || !SongManager::isValidSongListConfig(path)) return false;

    const bool isOpen = csv.openAndResolveFile(path);
    Log::info("SongManager::init remote cache loaded={:d} path={}", isOpen, path);
    return isOpen;
}

void openPackagedList(GCCsvHelper& csv) {
    const std::string path = MultiLanguageManager::getInstance()->getFileWithLanguage();
    const bool isOpen = csv.openAndResolveFile(path);
    Log::info("SongManager::init local song list loaded={:d} path={}", isOpen, path);
    if (!isOpen) Log::warn("the song list {} is missing or empty: no song can be offered", path);
}

}  // namespace

// Applies a single cell by column number. A null song or a negative column is ignored.
void SongManager::initSongModel(SongModel* song, std::string_view cell, int column) {
    if (song && column >= 0) applyCell(*song, songColumns(), column, cell);
}

// A list of eight songs is refused, as is one with a zero ID among its first nine. The result of
// opening is not looked at, since too few rows fail the size test anyway.
bool SongManager::isValidSongListConfig(const std::string& path) {
    GCCsvHelper csv;
    csv.openAndResolveFile(path);
    const Rows<SongModel> songs = readRows(csv, songColumns(), kSongsOfValidList);
    return songs.size() == kSongsOfValidList &&
           std::ranges::all_of(songs, [](const SongModel* song) { return song->getID() != 0; });
}

// The downloaded list is tried first, and the packaged one is opened only if that fails. If
// neither gives a row, the list is empty and no song is marked as trial, which is why the front is
// tested first.
void SongManager::loadSongList(GCCsvHelper& csv) {
    if (!openRemoteList(csv)) openPackagedList(csv);
    mSongList = readRows(csv, songColumns(), kMaxSongs);
    if (!mSongList.empty()) mSongList.front()->setIsTrial(true);
}
