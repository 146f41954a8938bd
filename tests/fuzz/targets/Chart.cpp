/*
 * Parses the input as a chart and plays it through the shared sequencer, checking each note's
 * times.
 */
#include <cmath>

#include "Fuzz.h"
#include "io/Json.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"

void fuzz(std::string_view input) {
    const auto song = makeRef<SongModel>();
    // The parity of the length picks the tempo, so a song without one is tried too and no input
    // byte is spent on the choice.
    song->setBPM(input.size() % 2 == 0 ? 120 : 0);
    if (!song->parseChart(input)) return;
    require(Json::parse(song->toJson()).isObject(), "a chart is written back as JSON");

    SongManager* sequencer = SongManager::getInstance();
    sequencer->setSong(song);
    sequencer->reset();
    SongManager::Rows<SongNoteModel> notes;
    while (SongNoteModel* main = sequencer->next(notes)) {
        notes.push_back(main);
        for (const SongNoteModel* note : notes) {
            require(std::isfinite(note->getPlayTime()) && note->getPlayTime() >= 0, "a play time is usable");
            require(std::isfinite(note->getTileLength()) && note->getTileLength() >= 0, "a tile length is usable");
        }
    }
    require(sequencer->getIsSongFinished(), "a loaded chart plays to its end");
    // The sequencer outlives this input, so it must let go of the song.
    sequencer->setSong(nullptr);
}
