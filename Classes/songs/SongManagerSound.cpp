/*
 * Plays effects, music and the notes of a song, and starts no sound while the voice setting in
 * GameData is off. playNote passes over null notes and rests, sounds the names of an ordinary note
 * together and spreads those of a gliding note over time. The rest of a glide is kept in the
 * manager and worked off by a scheduled callback, so a new glide replaces one still under way.
 * Delayed notes wait in a list that each background tick counts down, and then take the same path
 * through playNote.
 */
#include "songs/SongManager.h"

#include "io/Audio.h"
#include "jni/Jni.h"
#include "myad/JavaClasses.h"
#include "player/GameData.h"
#include "songs/SongNoteModel.h"
#include "songs/SoundNotePlayer.h"

namespace {

constexpr float kGlideStep = 0.1f;
constexpr int kClickNotes = 14;

bool isSoundOn() {
    return GameData::getInstance()->getIsVoiceEnable();
}

}  // namespace

// Gives -1 when sound is off and nothing was started.
int SongManager::playEffect(const std::string& file, bool loop) {
    return isSoundOn() ? Audio::playEffect(file, loop) : -1;
}

void SongManager::stopEffect(int id) {
    if (isSoundOn()) Audio::stopEffect(id);
}

void SongManager::stopAllEffects() {
    if (isSoundOn()) Audio::stopAllEffects();
}

void SongManager::preloadEffect(const std::string& file) {
    Audio::preloadEffect(file);
}

void SongManager::playMusic(const std::string& file, bool loop) {
    if (isSoundOn()) Audio::playMusic(file, loop);
}

void SongManager::stopMusic() {
    if (isSoundOn()) Audio::stopMusic();
}

void SongManager::playNote(const SongNoteModel* note, bool) {
    if (!note || note->getIsEmpty()) return;
    const std::vector<std::string>& names = note->soundNames;
    if (!note->getIsGliding() || names.size() < 2) {
        for (const std::string& name : names) playOneNote(name);
        return;
    }
    playOneNote(names.front());
    // The first name has just sounded, so only the others are queued. They are copied, and the
    // glide no longer needs the note.
    mGlideNames.assign(names.begin() + 1, names.end());
    mGlideDelay = kGlideStep;
    mGlideIndex = 0;
    schedule(&SongManager::onPlayingGlidingNote, kNoteTick);
}

void SongManager::onPlayingGlidingNote(float dt) {
    if (mGlideDelay > 0) {
        // The tick that uses up the delay only counts; the name sounds on the tick after it.
        mGlideDelay -= dt;
        return;
    }
    if (mGlideIndex < mGlideNames.size()) {
        playOneNote(mGlideNames[mGlideIndex++]);
        mGlideDelay = kGlideStep;
    }
    if (mGlideIndex >= mGlideNames.size()) unschedule(&SongManager::onPlayingGlidingNote);
}

void SongManager::playNoteAfter(SongNoteModel* note, float delay) {
    mDelayedNotes.push_back({note, delay});
}

void SongManager::onBackgroundNotePlaying() {
    for (auto entry = mDelayedNotes.rbegin(); entry != mDelayedNotes.rend(); ++entry) {
        entry->delay -= kNoteTick;
        if (entry->delay <= 0) playNote(entry->note);
    }
    // Due notes are removed only after the loop, so that its iterators stay valid while it plays
    // them.
    std::erase_if(mDelayedNotes, [](const DelayedNote& entry) { return entry.delay <= 0; });
}

void SongManager::playOneNote(const std::string& name, float, bool) {
    if (isSoundOn()) SoundNotePlayer::getInstance()->playOneNote(name);
}

void SongManager::playMultiNotesAtOnce(const std::vector<std::string>& names) {
    if (!isSoundOn() || !getIsNotesPreloaded()) return;
    for (std::size_t i = 0; i + 1 < names.size(); i += 2) {
        SoundNotePlayer::getInstance()->playTwoNoteInMix(names[i], names[i + 1]);
    }
}

void SongManager::playClickEffect() {
    if (isSoundOn() && getIsNotesPreloaded()) mClickNoteIndex = mClickNoteIndex % kClickNotes + 1;
}

bool SongManager::getIsNotesPreloaded() const {
    return SoundNotePlayer::getInstance()->getIsNotesPreloaded();
}

bool SongManager::isAndroidKitKat() {
    return Jni::call<bool>(JavaClass::kActivity, "isKITKAT");
}
