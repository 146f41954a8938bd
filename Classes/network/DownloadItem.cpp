/*
 * Lists the files that a song needs and judges whether they are in place.
 * getMusicDownloadItemList() builds the list from the song's record and drops the icon or chart
 * that isPresent() finds. The kind of an item decides its size limit and which content check
 * hasArrivedIntact() applies to the file at temporaryPath().
 */
#include "network/DownloadItem.h"

#include <fmt/core.h>

#include "app/SavedValue.h"
#include "io/Files.h"
#include "io/Json.h"
#include "player/GameData.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

// An MPEG audio frame starts with eleven set bits: 0xff, then a byte whose top three bits are set,
// such as 0xfb. A file may also open with an ID3 tag.
bool isMp3(std::string_view data) {
    const bool startsWithFrame = data.size() > 1 && data[0] == '\xff' && (data[1] & 0xe0) == 0xe0;
    return startsWithFrame || data.starts_with("ID3");
}

// Accepts the signature of PNG or JPEG, whatever the file name ends in.
bool isPicture(std::string_view data) {
    return data.starts_with("\x89PNG") || data.starts_with("\xff\xd8");
}

// Tries the data as plain JSON first, then as an encoded saved value. A document without entries
// fails both ways.
bool isChart(std::string_view data) {
    return Json::parse(data).size() > 0 || Json::parse(decodeSavedValue(data)).size() > 0;
}

}  // namespace

std::int64_t DownloadItem::maxSize() const {
    if (isMusic()) return GameData::mostBytesOf(cacheNameStr);
    return kind == Kind::Icon ? Files::kPictureLimit : Files::kTextLimit;
}

bool DownloadItem::isPresent() const {
    // A song's audio and preview are there exactly when the song's own checks find them.
    if (isMusic()) return GameData::getInstance()->isHaveFileData(cacheNameStr);
    if (!packagedPath.empty() && Files::canRead(packagedPath, maxSize())) return true;
    // An empty file in storage counts as absent, so it stays on the download list.
    return Files::canRead(storagePath(), maxSize()) && Files::size(storagePath()) > 0;
}

std::string DownloadItem::storagePath() const {
    return Files::getWritablePath() + cachePathPre + cacheNameStr;
}

std::string DownloadItem::temporaryPath() const {
    return Files::getWritablePath() + cachePathPre + "temp_" + cacheNameStr;
}

bool DownloadItem::hasArrivedIntact() const {
    // A file that cannot be read within the limit becomes empty text, which the picture and MP3
    // checks refuse.
    const std::string data = Files::read(temporaryPath(), maxSize()).value_or("");
    return kind == Kind::Icon ? isPicture(data) : kind == Kind::Chart ? isChart(data) : isMp3(data);
}

std::vector<DownloadItem> getMusicDownloadItemList(int songId, const std::string& name, bool isPreview) {
    using Kind = DownloadItem::Kind;
    const SongRecordModel* record = SongRecordManager::getInstance()->getRecord(songId);
    if (!record) return {};

    const std::string icon = fmt::format("{}.png", record->getIconType());
    const std::string chart = fmt::format("{}_all", songId);
    std::vector<DownloadItem> items = {{Kind::Icon, "songIcon/" + icon, "NewUi/songIcon/" + icon, "songIcon/", icon}};
    if (!isPreview) items.push_back({Kind::Chart, "song/" + chart, "song/" + chart, "song/", chart});
    // Filters before the music is added, so the music is listed even when it is already there.
    // With the icon and chart in place, the list holds just that one item.
    std::erase_if(items, [](const DownloadItem& item) { return item.isPresent(); });
    items.push_back({Kind::Music, (isPreview ? "mp3/reviewList/" : "mp3/") + name, "", "mp3/", name});
    return items;
}
