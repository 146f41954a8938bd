// Loading the current song's chart and walking it note by note.
#include "songs/SongManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/SavedValue.h"
#include "io/Files.h"
#include "player/GameInitManager.h"
#include "songs/SongModel.h"

namespace {

// Used both for choosing a file and for reading it, so a chart that passes the check is not then
// refused for its size.
constexpr std::int64_t kChartLimit = Files::kTextLimit;

/// A downloaded copy wins over the packaged one; empty when neither can be read. One that cannot be read counts as
/// missing, so the packaged copy serves, and a download of the song fetches it again.
std::string chartPathOf(int id) {
    const std::string packaged = fmt::format("song/{}_all", id);
    if (const std::string downloaded = Files::getWritablePath() + packaged; Files::canRead(downloaded, kChartLimit))
        return downloaded;
    return Files::canRead(packaged, kChartLimit) ? packaged : "";
}

std::string readChart(const std::string& path) {
    const std::string text = Files::read(path, kChartLimit).value_or("");
    return GameInitManager::getInstance()->getIsSongDataEncrypted() ? decodeSavedValue(text) : text;
}

/// A rest for the first `units` of `note`.
SongNoteModel* restWithin(const SongNoteModel& note, int units) {
    // Time and length shrink in proportion to the beats: 2 units of an 8-beat note lasting 1 s
    // make a rest of 0.25 s. The test for units also avoids a division by zero when the note has
    // no beats.
    const float share = units > 0 ? static_cast<float>(units) / static_cast<float>(note.getNoteBeats()) : 0;
    SongNoteModel* rest = SongNoteModel::createEmpty(units);
    rest->setPlayTime(note.getPlayTime() * share);
    rest->setTileLength(note.getTileLength() * share);
    return rest;
}

// Collects the accompaniment that starts within the current main note, from start up to but not
// including end. It reads the main index without advancing it, so it must run before takeMainNote.
void takeAccompaniment(SongPeriodModel& period, SongManager::Rows<SongNoteModel>& notes) {
    const SongNoteModel& main = *period.mainNotes[period.getCurMainIndex()];
    const std::int64_t start = period.getMainBeatsIndex();
    const std::int64_t end = start + main.getNoteBeats();

    // An earlier accompaniment note still reaches into this main note, and a rest fills that part.
    // With a main note from beat 8 to 12 and the accompaniment at 10, the rest is 2 beats; with it
    // at 14, the rest covers all 4 and nothing else is added.
    if (period.getSecondBeatsIndex() > start) {
        notes.push_back(restWithin(main, static_cast<int>(std::min(period.getSecondBeatsIndex(), end) - start)));
    }
    while (period.getCurSecondIndex() < period.getSecondLength() && period.getSecondBeatsIndex() < end) {
        notes.push_back(period.secondNotes[period.getCurSecondIndex()]);
        period.setCurSecondIndex(period.getCurSecondIndex() + 1);
        // Advances by the full length even past the end of the main note. The next call turns that
        // overhang into a rest.
        period.setSecondBeatsIndex(period.getSecondBeatsIndex() + notes.back()->getNoteBeats());
    }
    period.setMainBeatsIndex(end);
}

}  // namespace

void SongManager::setSong(SongModel* song) {
    mSong = song;
}

int SongManager::getCurSongID() const {
    return mSong ? mSong->getID() : 0;
}

void SongManager::loadSong(int id, bool) {
    mSong = getSongByID(id);
    if (!mSong) return;

    const std::string path = chartPathOf(id);
    // One path is remembered for all songs, so going from one song to another and back parses the
    // first again. A downloaded copy that has appeared since also changes the path and forces a
    // new parse.
    const bool isUpToDate = mSong->getIsSongLoaded() && path == mLoadedChartPath;
    mLoadedChartPath = path;
    if (!isUpToDate && !path.empty()) mSong->parseChart(readChart(path));
    // Needed even when nothing was parsed, because the song keeps its position from the last walk.
    reset();
}

void SongManager::loadSongByIndex(int index) {
    if (!mSongList.empty()) loadSong(mSongList[index >= 0 && index < getSongCount() ? index : 0]->getID());
}

void SongManager::reset() {
    mIsSongFinished = false;
    resetPreview();
    if (mSong) mSong->rewind();
}

SongNoteModel* SongManager::nextTile() {
    SongPeriodModel* period = currentPeriod();
    return period ? takeMainNote(*period) : nullptr;
}

SongNoteModel* SongManager::next(Rows<SongNoteModel>& notes) {
    notes.clear();
    SongPeriodModel* period = currentPeriod();
    if (!period) return nullptr;
    takeAccompaniment(*period, notes);
    return takeMainNote(*period);
}

SongPeriodModel* SongManager::currentPeriod() const {
    if (mIsSongFinished || !mSong || mSong->getCurChapterIndex() >= mSong->getChapterLength()) return nullptr;
    const SongChapterModel& chapter = *mSong->chapters[mSong->getCurChapterIndex()];
    if (chapter.getCurPeriodIndex() >= chapter.getPeriodLength()) return nullptr;
    SongPeriodModel* period = chapter.periods[chapter.getCurPeriodIndex()];
    // Turning away an empty period here also keeps takeMainNote from taking a remainder by zero.
    return period->getCurMainIndex() < period->getMainLength() ? period : nullptr;
}

SongNoteModel* SongManager::takeMainNote(SongPeriodModel& period) {
    SongNoteModel* note = period.mainNotes[period.getCurMainIndex()];
    // The positions carry like an odometer: after the last main note the index returns to 0 and
    // the period advances, and after the last period the chapter does.
    period.setCurMainIndex((period.getCurMainIndex() + 1) % period.getMainLength());
    if (period.getCurMainIndex() > 0) return note;

    period.setCurSecondIndex(0);
    SongChapterModel& chapter = *mSong->chapters[mSong->getCurChapterIndex()];
    chapter.setCurPeriodIndex((chapter.getCurPeriodIndex() + 1) % chapter.getPeriodLength());
    if (chapter.getCurPeriodIndex() > 0) return note;

    mSong->setCurChapterIndex(mSong->getCurChapterIndex() + 1);
    // Set while the last note is still being handed out, so callers must use the returned note
    // before they look at the flag.
    mIsSongFinished = mSong->getCurChapterIndex() >= mSong->getChapterLength();
    return note;
}
