/*
 * Turns a note string into a note and back again. Parsing is a single pass over the characters:
 * outside the square brackets they collect into a sound name, inside them they add up to the
 * duration in units. Writing goes by the sound names and the units, not by the kept string, so
 * later changes to those two show up in the text.
 */
#include "songs/SongNoteModel.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "songs/NoteNames.h"
#include "songs/SongModel.h"

namespace {

int addLetter(int units, char letter) {
    // Limits the old sum before adding, so that a long run of letters stops at the largest int
    // instead of overflowing.
    return std::min(units, std::numeric_limits<int>::max() - unitsOfLetter(letter)) + unitsOfLetter(letter);
}

}  // namespace

SongNoteModel* SongNoteModel::create(std::string_view text) {
    auto* note = make<SongNoteModel>();
    note->parse(text);
    return note;
}

SongNoteModel* SongNoteModel::create(const SongNoteModel& other) {
    // Copied field by field: a field added to the class needs a line here too.
    auto* note = make<SongNoteModel>();
    note->mNoteBeats = other.mNoteBeats;
    note->mPlayTime = other.mPlayTime;
    note->mLength = other.mLength;
    note->mTileLength = other.mTileLength;
    note->mTileIndex = other.mTileIndex;
    note->mPeriodModel = other.mPeriodModel;
    note->mNoteStr = other.mNoteStr;
    note->soundNames = other.soundNames;
    return note;
}

SongNoteModel* SongNoteModel::createEmpty(int units) {
    auto* note = make<SongNoteModel>();
    note->mNoteBeats = units;
    note->mIsEmpty = true;
    return note;
}

int SongNoteModel::getDurationByChar(std::string_view letters) {
    int units = 0;
    for (const char letter : letters) units = addLetter(units, letter);
    return units;
}

std::string SongNoteModel::toJson() const {
    if (soundNames.empty()) return "";
    if (soundNames.size() == 1) return fmt::format("{}[{}]", soundNames.front(), GetDurationStr(mNoteBeats));
    return fmt::format("({})[{}]", fmt::join(soundNames, "&"), GetDurationStr(mNoteBeats));
}

void SongNoteModel::setPeriodModel(SongPeriodModel* period) {
    mPeriodModel = period;
}

void SongNoteModel::parse(std::string_view text) {
    mNoteStr = text;

    std::string name;
    int units = 0;
    bool isInBrackets = false;
    // The argument is what the name adds to the length. "(c1&e1)[K]" closes two names with 1 each
    // and has length 2; "c1~e1[L]" closes c1 with 0 and e1 with 1 and has length 1.
    const auto closeName = [&](int tones) {
        soundNames.push_back(name == "O" ? "mute" : name);
        // One silent name makes the whole note a rest, even within a chord.
        mIsEmpty = mIsEmpty || soundNames.back() == "mute" || soundNames.back() == "empty";
        mLength += static_cast<float>(tones);
        name.clear();
    };

    for (const char character : text) {
        switch (character) {
            case '[':
                // After a chord the ")" has already closed the last name, and closing again would
                // add an empty one.
                if (!name.empty()) closeName(1);
                isInBrackets = true;
                break;
            case ']':
                mNoteBeats = units;
                isInBrackets = false;
                break;
            case '&':
            case ')': closeName(1); break;
            case '~':
                closeName(0);
                mIsGliding = true;
                break;
            case '<':
            // Throws away what was collected since the last name, so text between angle brackets
            // never becomes a sound.
            case '>': name.clear(); break;
            case '(': break;
            default:
                if (isInBrackets) {
                    units = addLetter(units, character);
                } else {
                    name += character;
                }
        }
    }
}
