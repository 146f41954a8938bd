/*
 * Parses an authoring JSON file, builds a tree of song, chapters, periods and notes from it, and
 * writes that tree out as JSON. convert() drives the work: convertMusic() makes one chapter per
 * entry of "musics" and cuts its two texts into periods, and addNotes() passes each
 * comma-separated piece through convertNote(). The name map is filled in the constructor of the
 * shared instance and only read afterwards, so one conversion leaves nothing behind for the next.
 */
#include "songs/SongConverter.h"

#include <algorithm>
#include <vector>

#include "io/Files.h"
#include "io/Json.h"
#include "player/GameData.h"
#include "songs/NoteNames.h"
#include "songs/SongModel.h"

// Each octave from the one without a digit lists its plain keys before its sharps, and the first of them has "f"
// where "#f" belongs; the pairing keeps those places.
// clang-format off
const std::array<std::string_view, 90> SongConverter::authoringNoteNames = {
    "A-3", "B-3", "#A-3",
    "C-2", "D-2", "E-2", "F-2", "#F-2", "G-2", "#G-2", "A-2", "#A-2", "B-2", "#C-2", "#D-2",
    "C-1", "#C-1", "D-1", "#D-1", "E-1", "F-1", "#F-1", "G-1", "#G-1", "A-1", "#A-1", "B-1",
    "c", "d", "e", "f", "g", "a", "b", "#c", "#d", "f", "#g", "#a",
    "c1", "d1", "e1", "f1", "g1", "a1", "b1", "#c1", "#d1", "#f1", "#g1", "#a1",
    "c2", "d2", "e2", "f2", "g2", "a2", "b2", "#c2", "#d2", "#f2", "#g2", "#a2",
    "c3", "d3", "e3", "f3", "g3", "a3", "b3", "#c3", "#d3", "#f3", "#g3", "#a3",
    "c4", "d4", "e4", "f4", "g4", "a4", "b4", "#c4", "#d4", "#f4", "#g4", "#a4",
    "c5", "empty", "mute",
};
// clang-format on

namespace {

// "H" to "O" are left out because they are durations, so a capital counts either as part of a name
// or as a length.
bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'G') || (c >= 'P' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '#' || c == '-';
}

bool isDurationLetter(char c) {
    return c >= 'H' && c <= 'O';
}

bool isChordMark(char c) {
    return c == '.' || c == '~' || c == '@';
}

void addNotes(std::vector<RefPtr<SongNoteModel>>& notes, const std::string& piece, SongPeriodModel& period,
              const SongConverter& converter) {
    // An empty text leaves this side of the period without notes; the period itself stays in the
    // chapter.
    if (piece.empty()) return;
    for (const std::string& part : GameData::split(piece, ",")) {
        SongNoteModel* note = notes.emplace_back(SongNoteModel::create(converter.convertNote(part)));
        note->setPeriodModel(&period);
    }
}

RefPtr<SongChapterModel> convertMusic(const Json::Value& music, int baseBpm, SongModel& song,
                                      const SongConverter& converter) {
    auto chapter = makeRef<SongChapterModel>();
    chapter->setSong(&song);
    chapter->setBPM(static_cast<float>(music["bpm"].asInt(baseBpm)));
    chapter->setBaseBeats(music["baseBeats"].asFloat() * 64);

    const Json::Value scores = music["scores"];
    const std::vector<std::string> mainPieces = GameData::split(scores.at(0).asString(), ";");
    const std::vector<std::string> secondPieces = GameData::split(scores.at(1).asString(), ";");
    // Periods pair up by position, and the surplus of the longer text is dropped: 5 main and 4
    // second pieces give 4 periods.
    for (std::size_t k = 0; k < std::min(mainPieces.size(), secondPieces.size()); ++k) {
        SongPeriodModel* period = chapter->periods.emplace_back(makeRef<SongPeriodModel>());
        period->setChapterModel(chapter);
        addNotes(period->mainNotes, mainPieces[k], *period, converter);
        addNotes(period->secondNotes, secondPieces[k], *period, converter);
    }
    return chapter;
}

}  // namespace

SongConverter* SongConverter::getInstance() {
    static SongConverter converter;
    return &converter;
}

SongConverter::SongConverter() {
    for (std::size_t i = 0; i < authoringNoteNames.size(); ++i) {
        // The later of two equal names wins: "f" stands at 30 and at 36, so it ends up paired with
        // noteNames[36].
        mNames.insert_or_assign(std::string(authoringNoteNames[i]), std::string(noteNames[i]));
    }
    // Rests of 32, 16 and 8 units.
    mNames.insert_or_assign("T", "O[J]");
    mNames.insert_or_assign("U", "O[K]");
    mNames.insert_or_assign("V", "O[L]");
}

// Collects characters into a name until a separator closes it. In "c1[K]" the "[" closes "c1",
// which becomes noteNames[39]; "K" then turns into "J", which no map entry matches, so "]" lets it
// through as it is.
std::string SongConverter::convertNote(std::string_view text) const {
    std::string converted;
    std::string name;
    const auto closeName = [&] {
        const auto found = mNames.find(name);
        converted += found != mNames.end() ? found->second : name;
        name.clear();
    };
    for (const char c : text) {
        if (isNameCharacter(c)) {
            name += c;
        } else if (isDurationLetter(c)) {
            // The letter before is worth twice the units: "K" is 16 and "J" is 32. "H" moves to
            // "G", the largest, so "G" itself needs no place among the durations here.
            name += static_cast<char>(c - 1);
        } else {
            closeName();
            // The three chord marks all become "&", so the chart no longer tells them apart.
            converted += isChordMark(c) ? '&' : c;
        }
    }
    // The last name has no separator behind it and would be lost without this call. After a
    // closing bracket the name is empty and adds nothing.
    closeName();
    return converted;
}

bool SongConverter::convert(const std::string& inputPath, const std::string& outputPath) const {
    const Json::Value root = Json::parse(Files::read(inputPath, Files::kTextLimit).value_or(""));
    if (!root.isObject()) return false;

    auto song = makeRef<SongModel>();
    const int baseBpm = root["baseBpm"].asInt();
    const std::vector<Json::Value> musics = root["musics"].items();
    for (std::size_t j = 0; j < musics.size(); ++j) {
        SongChapterModel* chapter = song->chapters.emplace_back(convertMusic(musics[j], baseBpm, *song, *this));
        chapter->setID(static_cast<int>(j) + 1);
    }
    return saveToFile(song, outputPath);
}

bool SongConverter::saveToFile(const SongModel* song, const std::string& path) {
    // A null song gives false before the file is touched.
    return song && Files::write(path, song->toJson());
}
