/*
 * Reports the stages of a game, from entering a song to the result page, to two analytics
 * services. Names and values travel as two texts split by semicolons and are paired by position,
 * so both must be changed together. The song, difficulty and player are read from shared state at
 * the moment of the call, while crowns and lives come from the result passed in.
 */
#include "gamescene/GameEvents.h"

#include <fmt/format.h>

#include "gamescene/GameResult.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "player/GameData.h"
#include "songs/SongDifficulty.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"

namespace {

struct Mode {
    std::string_view word;
    std::string_view eventSuffix;
};

/// In the order of SongDifficulty.
constexpr Mode kModes[] = {{"EASY", ""}, {"HARD", "_Hard"}, {"NOMAL", "_Normal"}, {"EXPERT", "_Expert"}};

Mode currentMode() {
    const auto difficulty = currentSongDifficulty();
    // Without a difficulty both texts are empty. EASY has an empty suffix too, so only an empty
    // word tells that there is no mode.
    return difficulty ? kModes[static_cast<int>(*difficulty)] : Mode{};
}

const SongModel* currentSong() {
    return SongManager::getInstance()->getSong();
}

std::string songName() {
    // A placeholder keeps the value list at its full length when no song is chosen.
    return currentSong() ? currentSong()->getFileName() : "null";
}

void trackSecondary(std::string_view event, std::string_view names, std::string_view values) {
    ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList(event, names, values);
}

void trackEntry(std::string_view event) {
    const GameData* player = GameData::getInstance();
    trackSecondary(event, "song_name;song_enter_type;song_enter_placement",
                   fmt::format("{};{};{}", songName(), player->songEnterType, player->songEnterPlacement));
}

/// Only a player's second and third games are reported.
void trackNewUser(std::string_view second, std::string_view third, std::string_view names, std::string_view values) {
    const int games = GameData::getInstance()->getGamePlayNum();
    // Other game counts send nothing, so callers can call this for each game.
    if (games == 2 || games == 3) trackSecondary(games == 2 ? second : third, names, values);
}

}  // namespace

void gameEvent::trackEntered() {
    trackEntry("start_enter");
}

void gameEvent::trackStarted() {
    trackEntry("start_tap");
    trackNewUser("newuser_secondsong", "newuser_thirdsong", "song_name;song_enter_type",
                 fmt::format("{};{}", songName(), GameData::getInstance()->songEnterType));
}

void gameEvent::trackRevived() {
    const Mode mode = currentMode();
    const int songId = currentSong() ? currentSong()->getID() : -1;
    if (!mode.word.empty()) {
        // Song 12 on HARD ends in "_12_Hard", on EASY just in "_12". Without a song the id is -1.
        analytics().trackEvent(fmt::format("Songs_Mode_Play_Game_Revive_{}{}", songId, mode.eventSuffix));
    }
    // Sent even without a mode, so this total can exceed the sum of the events above.
    analytics().trackEvent("Songs_Mode_Play_Game_Revive_All");
    analytics().trackMultiEvent("REVIVAL_STAGE_0914", "SONG_NAME_0914;GAME_MODE_0914",
                                fmt::format("{};{}", songName(), mode.word));
}

void gameEvent::trackFinished(const GameResult& result) {
    analytics().trackMultiEvent(
        "FINISH_STAGE_0914", "SONG_NAME_0914;GAME_MODE_0914;FINISH_STATE_0914;START_LIFE_0914",
        fmt::format("{};{};{};{}", songName(), currentMode().word, result.crowns, result.livesLeft));
}

void gameEvent::trackResultPage(const GameResult& result) {
    // Here song_name is the result's title, whereas the entry events send the song's file name
    // under the same key.
    trackSecondary("overpage_enter", "song_star;song_name", fmt::format("{};{}", result.crowns, result.title));
    trackNewUser("newuser_secondoverpage", "newuser_thirdoverpage", "song_name;song_star",
                 fmt::format("{};{}", result.title, result.crowns));
}

void gameEvent::trackClick(std::string_view event) {
    // A click with no song chosen isn't reported.
    if (currentSong()) analytics().trackSingleEvent(event, "SONG_NAME_0914", songName());
}
