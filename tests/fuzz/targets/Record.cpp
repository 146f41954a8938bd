/*
 * Reads the input as a song record and checks its crowns and its saved form.
 */
#include <algorithm>

#include "Fuzz.h"
#include "songs/SongRecordModel.h"

void fuzz(std::string_view input) {
    SongRecordModel* record = SongRecordModel::create();
    record->applyText(input);
    record->setTilesNum(record->getAllBestScore());
    require(record->getTotalCorwnCount() >= 0 && record->getTotalCorwnCount() <= 15, "crowns stay on their scales");

    const std::string saved = record->toText();
    require(std::ranges::count(saved, ';') == 18, "a saved text has 18 fields");
    // A new record shares nothing with the first, so equal texts prove that the text alone carries
    // what is saved.
    SongRecordModel* reloaded = SongRecordModel::create();
    reloaded->applyText(saved);
    require(reloaded->toText() == saved, "a saved text reads back unchanged");
}
