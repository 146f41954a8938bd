// Reports on the song list for whoever edits it. They change the songs in memory as they say, and write only under
// "output/" in the writable folder; a file that cannot be written is skipped.
#include "songs/SongManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "app/MultiLanguageName.h"
#include "app/SavedValue.h"
#include "core/Log.h"
#include "io/Files.h"
#include "io/Json.h"
#include "myad/FunctionLibrary.h"
#include "player/GameInitManager.h"
#include "songs/SongModel.h"

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The folder is fixed here and callers give only the file name. The result tells them whether the
// file was written, so that they log success only then.
bool writeReport(std::string_view name, std::string_view content) {
    return Files::write(Files::getWritablePath() + "output/" + std::string(name), content);
}

void warnOfDuplicate(const std::string& text) {
    Log::warn("SongManager::calculateTilesSpeed {}", text);
    FunctionLibrary::getInstance()->doAlert(text);
}

/// 1 for a short tile, and one more than its rounded-up length for a long one.
int scoreOf(const SongNoteModel& note) {
    // A length of 1 scores 1, 1.5 scores 3 (rounded up to 2, plus one) and 2 also scores 3. No
    // tile scores exactly 2, since anything longer than 1 rounds up to at least 2 before the one
    // is added.
    const float length = note.getTileLength();
    return length <= 1 ? 1 : static_cast<int>(std::ceil(length)) + 1;
}

// A song without a name object gives empty text, so its report line keeps its shape and only lacks
// the name.
std::string englishNameOf(const SongModel& song) {
    return song.getSongLanguage() ? song.getSongLanguage()->getNameEN() : "";
}

// The length is passed along with the pointer, so the text is written whole even if it holds a
// null character.
void writeText(Writer& writer, const char* key, const std::string& text) {
    writer.Key(key);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

// Adds its keys to whatever object the writer has open, so it must run between StartObject and
// EndObject. An empty name leaves its key out; a reader has to take a missing key as no
// translation.
void writeNames(Writer& writer, const MultiLanguageName& names) {
    const std::pair<const char*, const std::string&> all[] = {
        {"nameEN", names.getNameEN()}, {"nameCN", names.getNameCN()}, {"nameTW", names.getNameTW()},
        {"nameES", names.getNameES()}, {"namePT", names.getNamePT()}, {"nameRU", names.getNameRU()},
        {"nameDE", names.getNameDE()}, {"nameIT", names.getNameIT()}, {"nameFR", names.getNameFR()},
        {"nameKR", names.getNameKR()}, {"nameJP", names.getNameJP()}, {"nameAR", names.getNameAR()},
    };
    for (const auto& [key, name] : all) {
        if (!name.empty()) writeText(writer, key, name);
    }
}

/// The song list to renumber; null when it is missing or no JSON object.
std::unique_ptr<rapidjson::Document> readSongListData() {
    std::string text = Files::read("data/song_list.data", Files::kTextLimit).value_or("");
    // Decoding has to come before either parser, because the encoded text is not JSON.
    if (GameInitManager::getInstance()->getIsSongListEncrypted()) text = decodeSavedValue(text);
    // The checked parser first, so that nothing too deeply nested reaches the recursive one.
    if (!Json::parse(text).isObject()) return nullptr;
    auto document = std::make_unique<rapidjson::Document>();
    document->Parse(text.data(), text.size());
    // A failed parse leaves a RapidJSON document null, so this one test covers both a syntax error
    // and a root of another type.
    return document->IsObject() ? std::move(document) : nullptr;
}

// AddMember does not look for an existing key and would append a second one of the same name,
// hence the search first. An existing value is overwritten whatever its type was.
void setInt(rapidjson::Value& row, const char* key, int value, rapidjson::Document::AllocatorType& allocator) {
    if (auto member = row.FindMember(key); member != row.MemberEnd()) {
        member->value.SetInt(value);
    } else {
        // StringRef keeps the pointer without copying the text, so the key must outlive the
        // document. String literals do.
        row.AddMember(rapidjson::StringRef(key), value, allocator);
    }
}

}  // namespace

// Walks each song's chart from start to end and overwrites the song's index, tile count, full
// score, play time and speed, including those read from the list file. The last song stays
// selected afterwards, with its chart walked through. sortByTilesSpeed orders by the speeds and
// matches by the indices set here.
void SongManager::calculateTilesSpeed() {
    // Level songs and all others are numbered separately. A list of level, other, level gets the
    // indices 1, 1 and 2, so an index alone does not identify a song.
    int levelIndex = 1;
    int otherIndex = 1;
    for (std::size_t i = 0; i < mSongList.size(); ++i) {
        SongModel& song = *mSongList[i];
        // Compares with earlier songs only, so each pair is reported once. Three songs sharing an
        // ID give three warnings: one for the second song and two for the third.
        for (std::size_t j = 0; j < i; ++j) {
            if (mSongList[j]->getID() == song.getID())
                warnOfDuplicate(fmt::format("Duplicate Song ID:{}", song.getID()));
            if (mSongList[j]->getFileName() == song.getFileName()) {
                warnOfDuplicate(fmt::format("Duplicate Song Name:{}", song.getFileName()));
            }
        }

        // Selects the song and rewinds it, which also clears mIsSongFinished. Without this the
        // loop below would not start at the first note.
        loadSong(song.getID());
        song.setIndex(song.getUnlockType() == kSongUnlockLevel ? levelIndex++ : otherIndex++);
        int tiles = 0;
        int score = 0;
        float playTime = 0;
        while (!mIsSongFinished) {
            // Steps over main notes only, as the accompaniment counts for neither tiles nor time.
            // Null comes from an empty chapter or period, which does not set mIsSongFinished, so
            // without the break the loop would never end.
            const SongNoteModel* note = nextTile();
            if (!note) break;
            // Rests add time but no tile. Three notes of 0.5 s with one rest among them give 2
            // tiles in 1.5 s, a speed of about 1.33.
            playTime += note->getPlayTime();
            if (note->getIsEmpty()) continue;
            ++tiles;
            score += scoreOf(*note);
        }
        song.setTilesNum(tiles);
        song.setFullScore(score);
        song.setPlayTime(playTime);
        song.setBlockSpeed(playTime > 0 ? static_cast<float>(tiles) / playTime : 0);
        Log::info("Song[Index:{}, Name:{}] Tiles:{}, Score:{}, PlayTime:{:f}, BlockSpeed:{:f}", song.getIndex(),
                  song.getFileName(), tiles, score, playTime, song.getBlockSpeed());
    }

    // The header names one column fewer than the rows hold: the last is the difficulty rating.
    std::string table = "index,id,name,lock_type,unlock_val,tiles,max_score,bpm,icon\n";
    for (const SongModel* song : mSongList) {
        table +=
            fmt::format("{},{},{},{},{},{},{},{:.1f},{},{}\n", song->getIndex(), song->getID(), song->getFileName(),
                        static_cast<int>(song->getUnlockType()), song->getUnlockVal(), song->getTilesNum(),
                        song->getFullScore(), song->getBPM(), song->getIconType(), song->getHardType());
    }
    writeReport("song_list.csv", table);
}

void SongManager::printSongName() {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("song_list");
    writer.StartArray();
    for (const SongModel* song : mSongList) {
        writer.StartObject();
        writer.Key("id");
        writer.Int(song->getID());
        writeText(writer, "name", song->getFileName());
        // The names go into the same object as the id and the file name. A song without a name
        // object has just those two keys.
        if (song->getSongLanguage()) writeNames(writer, *song->getSongLanguage());
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    if (writeReport("song_name.json", {buffer.GetString(), buffer.GetSize()})) {
        Log::info("Song info print into song_name.json successfully!");
    }
}

void SongManager::printPaidSongs() {
    // Collected apart so that the file lists all unlock lines first and then all like lines, both
    // in list order.
    std::string unlocks;
    std::string likes;
    for (const SongModel* song : mSongList) {
        if (song->getUnlockType() == kSongUnlockNone || song->getUnlockType() == kSongUnlockLevel) continue;
        // The ID is padded to three digits: 7 becomes song_unlock_007, while 1234 keeps its four
        // digits.
        unlocks += fmt::format("song_unlock_{:03d},解锁-{},0 \n", song->getID(), englishNameOf(*song));
        likes += fmt::format("song_like_{:03d},收藏-{},0 \n", song->getID(), englishNameOf(*song));
    }
    if (writeReport("paid_song.csv", unlocks + likes)) Log::info("Song info print into song_list successfully!");
}

// Sorts the list in memory, then rebuilds the rows of the data file in that order. The songs keep
// their old index throughout, as it is the only link between a row and its song; renumbering them
// before the rows are placed would break the match. The new order stays in memory even when the
// data file cannot be used.
void SongManager::sortByTilesSpeed(int startNumber) {
    // Selection: songs of equal speed may change places.
    for (std::size_t i = 0; i < mSongList.size(); ++i) {
        std::size_t slowest = i;
        for (std::size_t j = i + 1; j < mSongList.size(); ++j) {
            if (mSongList[j]->getBlockSpeed() < mSongList[slowest]->getBlockSpeed()) slowest = j;
        }
        std::swap(mSongList[i], mSongList[slowest]);
    }

    const std::unique_ptr<rapidjson::Document> document = readSongListData();
    if (!document) {
        Log::warn("SongManager::sortByTilesSpeed data/song_list.data is missing or no JSON object");
        return;
    }
    auto& allocator = document->GetAllocator();

    // Each row moves to the place of the first song of its index.
    std::vector<rapidjson::Value> places(mSongList.size());
    if (auto rows = document->FindMember("song_list"); rows != document->MemberEnd() && rows->value.IsArray()) {
        for (rapidjson::SizeType r = 0; r < rows->value.Size() && r < static_cast<unsigned>(kMaxSongs); ++r) {
            rapidjson::Value& row = rows->value[r];
            if (!row.IsObject()) continue;
            const auto index = row.FindMember("index");
            // A missing or non-integer index counts as 0. A row whose index no song has is left
            // out of the output.
            const int wanted = index != row.MemberEnd() && index->value.IsInt() ? index->value.GetInt() : 0;
            const auto song = std::ranges::find(mSongList, wanted, [](const SongModel* s) { return s->getIndex(); });
            // If two rows lead to the same song, the later one replaces the earlier.
            if (song != mSongList.end()) places[static_cast<std::size_t>(song - mSongList.begin())] = std::move(row);
        }
    }

    rapidjson::Value renumbered(rapidjson::kArrayType);
    for (std::size_t p = 0; p < places.size(); ++p) {
        if (places[p].IsObject()) {
            // Numbers follow the place and not the count of rows found. With startNumber 100 and
            // no row for the second of three songs, the rows get 100 and 102.
            const int number = startNumber + static_cast<int>(p);
            setInt(places[p], "index", number, allocator);
            setInt(places[p], "id", number, allocator);
        }
        // A place without a row goes in as null, so the array has as many entries as the song
        // list.
        renumbered.PushBack(std::move(places[p]), allocator);
    }
    // The old array has to go first, as AddMember would leave two members of that name. By now the
    // rows that were placed have been moved out of it.
    if (auto rows = document->FindMember("song_list"); rows != document->MemberEnd()) document->EraseMember(rows);
    document->AddMember("song_list", std::move(renumbered), allocator);

    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    // Writes the whole document, so members other than song_list are carried over unchanged.
    document->Accept(writer);
    if (writeReport("song_list", {buffer.GetString(), buffer.GetSize()})) {
        Log::info("Song info print into song_list successfully!");
    }
}
