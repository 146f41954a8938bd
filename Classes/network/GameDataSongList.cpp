// Installing a song list that the Java part hands over.
#include "player/GameData.h"

#include "core/Log.h"
#include "core/Text.h"
#include "io/Files.h"
#include "myad/FunctionLibrary.h"
#include "songs/SongManager.h"

namespace {

// The separator is a line feed written as a character reference, so "a&#x000A;b" becomes "a\nb\n".
// The added line feed ends the last row.
std::string splitToMultiLineText(const std::string& text, std::string_view separator) {
    return Text::replaceAll(text, separator, "\n") + '\n';
}

/// A list that fails the check never replaces the installed one.
bool install(const std::string& csv) {
    const std::string folder = Files::getWritablePath() + "data/";
    const std::string path = folder + "song_list.csv";
    // The temporary file lies beside the real one, so the last step is a plain rename within one
    // folder and the checks never touch the list in use.
    const std::string temporary = path + ".tmp";
    if (!Files::isDirectory(folder) && !Files::createDirectories(folder)) {
        Log::warn("DynamicSongList create dir({}) fail", folder);
    } else if (!Files::write(temporary, csv)) {
        Log::warn("DynamicSongList write temporary song list fail");
    } else if (!SongManager::isValidSongListConfig(temporary)) {
        Log::warn("DynamicSongList invalid SDK song list, keep current song list");
    } else if (!Files::rename(temporary, path)) {
        Log::warn("DynamicSongList replace song list fail");
    } else {
        return true;
    }
    // Each failed step ends up here, so no half-written or refused list stays behind.
    Files::remove(temporary);
    return false;
}

}  // namespace

void GameData::fetchRemoteSongList() {
    const FunctionLibrary& functions = *FunctionLibrary::getInstance();
    if (!functions.useRemoteSongList()) return Log::info("DynamicSongList disabled, use data/song_list_hegui.csv");

    const std::string text = functions.getSongList();
    Log::info("DynamicSongList FunctionMgr.getSongList bytes={}", text.size());
    // The flag below is set only after a list has been installed. An empty text or a refused list
    // leaves both the file and the flag as they were.
    if (text.empty() || !install(splitToMultiLineText(text, "&#x000A;"))) return;
    Log::info("DynamicSongList valid SDK song list, need reload song list");
    setNeedReloadSongListConfig(true);
}
