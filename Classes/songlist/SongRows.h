// What each tab of the song list shows.
#pragma once

#include <string_view>
#include <vector>

#include "core/Ref.h"

class SongRecordModel;

/// The values of GameData::getCurSelectType().
enum class SongTab { All, Hot, New, Liked, Vip, Search };

/// The icon types of the records that stand for no song.
namespace songRow {
inline constexpr int kAddSongs = 0, kHome = -2, kCoinVideo = -3, kEndSpacer = -99;
}

using SongRows = std::vector<RefPtr<SongRecordModel>>;

/// Stores any other value back as the first tab.
SongTab currentSongTab();

/// The tab's songs in catalogue order with its special rows, numbered from 1 and none highlighted.
SongRows songRowsOf(SongTab tab, std::string_view searchText = {});
