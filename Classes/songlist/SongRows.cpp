/*
 * Turns the song catalogue into the rows of one tab. Songs are filtered in catalogue order, and
 * placeholder records, told apart by their icon type, are put between them for rows that are not
 * songs. The finished list is then numbered from top to bottom. Songs are shared with the
 * catalogue, not copied, so the numbers and highlight flags hold for the list built last.
 */
#include "songlist/SongRows.h"

#include <algorithm>
#include <string>

#include "app/MultiLanguageName.h"
#include "player/GameData.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr int kCoinVideoPosition = 13;
/// With fewer, the liked tab invites the player to add some.
constexpr int kEnoughLikedSongs = 3;

SongRecordModel* placeholder(int iconType) {
    SongRecordModel* record = SongRecordModel::create();
    record->setIconType(iconType);
    // A placeholder gets an empty language object in place of a song's names.
    record->setSongLanguage(makeRef<MultiLanguageName>());
    return record;
}

std::string lowerCased(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Changes ASCII letters alone; other bytes stay as they are, which keeps UTF-8 text whole.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

/// The whole text, and each word of it.
std::vector<std::string> searchTermsOf(std::string_view text) {
    const std::string whole = lowerCased(text);
    std::string spaced = whole;
    std::ranges::replace_if(
        spaced, [](char c) { return std::string_view(",-./;").find(c) != std::string_view::npos; }, ' ');
    std::vector<std::string> terms = GameData::split(spaced, " ");
    // "Rock-Star" gives "rock", "star" and "rock-star"; a single word appears twice, which does
    // not change the result.
    terms.push_back(whole);
    // An empty term is found in any title, so one left in would match the whole catalogue. With
    // them gone, an empty search finds nothing.
    std::erase(terms, "");
    return terms;
}

bool mentionsAny(const SongRecordModel& song, const std::vector<std::string>& terms) {
    const std::string title = lowerCased(song.getTitle());
    const std::string author = lowerCased(song.getAuthor());
    return std::ranges::any_of(terms, [&](const std::string& term) {
        return title.find(term) != std::string::npos || author.find(term) != std::string::npos;
    });
}

bool belongsTo(SongTab tab, const SongRecordModel& song, const std::vector<std::string>& searchTerms) {
    if (song.getAll() != 0) return false;
    switch (tab) {
        case SongTab::Hot: return song.getIsHot() == 1;
        case SongTab::New: return song.getIsNewSong();
        case SongTab::Liked: return song.getIsLiked();
        case SongTab::Vip: return song.getIsVip() == 1;
        case SongTab::Search: return mentionsAny(song, searchTerms);
        case SongTab::All: break;
    }
    return true;
}

}  // namespace

SongTab currentSongTab() {
    GameData* player = GameData::getInstance();
    const int code = player->getCurSelectType();
    // The stored code is put right before the cast, so an unknown one opens the first tab and
    // stays corrected for later readers.
    if (code < 0 || code > static_cast<int>(SongTab::Search)) player->setCurSelectType(0);
    return static_cast<SongTab>(player->getCurSelectType());
}

SongRows songRowsOf(SongTab tab, std::string_view searchText) {
    const auto& catalogue = SongRecordManager::getInstance()->getRecords();
    const auto searchTerms = searchTermsOf(searchText);

    SongRows rows;
    for (int position = 0; position < std::ssize(catalogue); ++position) {
        if (!belongsTo(tab, *catalogue[position], searchTerms)) continue;
        // The position counts catalogue entries from 0, not rows. If no song is skipped, the home
        // row is row 0, the first 13 songs are rows 1 to 13, and the coin video row is row 14.
        if (tab == SongTab::All && (rows.empty() || position == kCoinVideoPosition)) {
            rows.emplace_back(placeholder(rows.empty() ? songRow::kHome : songRow::kCoinVideo));
        }
        rows.push_back(catalogue[position]);
    }
    // Must come before the spacer is added, which would otherwise count as a liked song: two songs
    // bring up the invitation, three don't.
    if (tab == SongTab::Liked && rows.size() < kEnoughLikedSongs)
        rows.emplace(rows.begin(), placeholder(songRow::kAddSongs));
    rows.emplace_back(placeholder(songRow::kEndSpacer));

    for (int serial = 0; SongRecordModel * record : rows) {
        // Numbers start at 1 and count placeholders too, so in the All tab the first song has
        // number 2.
        record->setSerialNumber(++serial);
        record->mIsHighlighted = false;
    }
    return rows;
}
