// Turns an authoring file into a chart that SongManager::loadSong() reads.
//  - The authoring file is {"baseBpm": 120, "musics": [{"bpm": 120, "baseBeats": 0.5, "scores": [MAIN, SECOND]}]}.
//    A text holds periods joined by ";", and a period notes joined by ",".
//  - Authoring names are paired with chart names by position, in an order of their own, and every duration letter
//    is worth twice as much; "T", "U" and "V" are rests.
//  - An existing chart is replaced only by a converted one.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

class SongModel;

class SongConverter {
public:
    static SongConverter* getInstance();

    /// One authoring note as a note string; unknown names pass unchanged.
    std::string convertNote(std::string_view text) const;
    /// False, with the output left as it was, when the input is missing or no JSON object, or the output unwritable.
    bool convert(const std::string& inputPath, const std::string& outputPath) const;
    static bool saveToFile(const SongModel* song, const std::string& path);

    /// Paired with noteNames, entry by entry.
    static const std::array<std::string_view, 90> authoringNoteNames;

private:
    SongConverter();

    std::map<std::string, std::string, std::less<>> mNames;
};
