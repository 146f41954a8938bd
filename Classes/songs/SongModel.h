// A song of the catalogue and its chart: chapters of periods, each with main notes (the tiles) and second notes (the
// accompaniment). A parsed chart has no chapter without periods and no period without main notes.
// The cursors belong to SongManager's sequencer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "songs/SongInfo.h"
#include "songs/SongNoteModel.h"

class SongChapterModel;
class SongModel;

class SongPeriodModel : public Ref {
public:
    PROPERTY(int, CurMainIndex);
    PROPERTY(int, CurSecondIndex);
    /// The units that SongManager::next() has handed out.
    PROPERTY(std::int64_t, MainBeatsIndex);
    PROPERTY(std::int64_t, SecondBeatsIndex);
    int getMainLength() const { return static_cast<int>(mainNotes.size()); }
    int getSecondLength() const { return static_cast<int>(secondNotes.size()); }
    SongChapterModel* getChapterModel() const { return mChapterModel; }
    void setChapterModel(SongChapterModel* chapter);

    std::vector<RefPtr<SongNoteModel>> mainNotes;
    std::vector<RefPtr<SongNoteModel>> secondNotes;

private:
    WeakPtr<SongChapterModel> mChapterModel;
};

class SongChapterModel : public Ref {
public:
    PROPERTY(int, ID);
    /// Only written back: notes are timed by the song's tempo.
    PROPERTY(float, BPM);
    /// Units in a beat.
    PROPERTY(float, BaseBeats);
    PROPERTY(int, CurPeriodIndex);
    int getPeriodLength() const { return static_cast<int>(periods.size()); }
    SongModel* getSong() const { return mSong; }
    void setSong(SongModel* song);

    std::vector<RefPtr<SongPeriodModel>> periods;

private:
    WeakPtr<SongModel> mSong;
};

class SongModel : public Ref, public SongInfo {
public:
    SongModel();

    /// The untranslated title.
    PROPERTY(std::string, FileName);
    PROPERTY(int, ShortScore, 100);
    PROPERTY(float, BlockSpeed);
    PROPERTY(float, PlayTime);
    PROPERTY(bool, IsSongLoaded);
    PROPERTY(int, CurChapterIndex);
    int getChapterLength() const { return static_cast<int>(chapters.size()); }

    /// For the stars 1 to 3; otherwise 0.
    int getScoreNeedForStar(int star) const;

    /// Replaces the chart, skipping what is malformed. False, with nothing changed, when no main note remains.
    bool parseChart(std::string_view json);
    std::string toJson() const;
    /// Puts every cursor back to the start.
    void rewind();

    std::vector<RefPtr<SongChapterModel>> chapters;
};
