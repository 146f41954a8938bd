/*
 * Parses the input as a table and feeds each cell to a song model, with the column choosing the
 * field.
 */
#include "Fuzz.h"
#include "songs/GCCsvHelper.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"

void fuzz(std::string_view input) {
    GCCsvHelper csv;
    csv.resolveText(input);
    for (unsigned row = 0; row < csv.tableRows.size(); ++row) {
        const int columns = static_cast<int>(csv.tableRows[row].size());
        require(columns <= csv.maxColumns, "no row is wider than maxColumns");
        // The index is one past the row's last cell, so short rows must read as empty.
        require(*csv.getData(row, columns) == '\0', "a missing cell is empty");

        const auto song = makeRef<SongModel>();
        for (int column = 0; column < columns; ++column) {
            SongManager::initSongModel(song, csv.getData(row, column), column);
        }
    }
}
