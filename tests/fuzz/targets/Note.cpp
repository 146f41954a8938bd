/*
 * Creates a note from the input and checks its duration and names; a note with names must keep its
 * duration through JSON.
 */
#include "Fuzz.h"
#include "songs/SongNoteModel.h"

void fuzz(std::string_view input) {
    const SongNoteModel* note = SongNoteModel::create(input);
    require(note->getNoteBeats() >= 0, "a duration is never negative");
    require(note->getLength() <= static_cast<float>(note->soundNames.size()), "every tone has a name");
    if (note->soundNames.empty()) return;
    require(SongNoteModel::create(note->toJson())->getNoteBeats() == note->getNoteBeats(),
            "a duration is written back");
}
