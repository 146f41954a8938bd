// One note of a chart. Its note string is "c1[L]", a chord "(c1&e1)[K]", a glide "c1~e1[L]" or a rest "mute[K]".
// A chart that is parsed again lets go of its notes: hold a RefPtr to keep one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Property.h"
#include "core/Ref.h"

class SongPeriodModel;

class SongNoteModel : public Ref {
public:
    static SongNoteModel* create(std::string_view text);
    /// A copy that is neither a rest nor a glide.
    static SongNoteModel* create(const SongNoteModel& other);
    /// A rest without a name.
    static SongNoteModel* createEmpty(int units);

    /// The units that duration letters are worth; other characters count 0.
    static int getDurationByChar(std::string_view letters);

    /// The note string. A glide is written as a chord.
    std::string toJson() const;

    /// In seconds.
    PROPERTY(float, PlayTime);
    /// The number of tones; a note with none makes no tile.
    PROPERTY(float, Length);
    /// In units.
    PROPERTY(int, NoteBeats);
    PROPERTY(std::string, NoteStr);
    /// The position among its period's main notes.
    PROPERTY(int, TileIndex);
    /// One tile is half a beat.
    PROPERTY(float, TileLength);
    /// A rest.
    PROPERTY(bool, IsEmpty);
    PROPERTY(bool, IsGliding);
    SongPeriodModel* getPeriodModel() const { return mPeriodModel; }
    void setPeriodModel(SongPeriodModel* period);

    std::vector<std::string> soundNames;

private:
    void parse(std::string_view text);

    WeakPtr<SongPeriodModel> mPeriodModel;
};
