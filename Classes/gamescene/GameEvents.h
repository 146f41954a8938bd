// What analytics hear of a game in the game scene. Each event is about the catalogue's current song and difficulty.
#pragma once

#include <string_view>

struct GameResult;

namespace gameEvent {

/// A field is ready, and its first drag.
void trackEntered();
void trackStarted();
void trackRevived();
void trackFinished(const GameResult& result);
void trackResultPage(const GameResult& result);
/// A button of the result page; skipped without a song.
void trackClick(std::string_view event);

}  // namespace gameEvent
