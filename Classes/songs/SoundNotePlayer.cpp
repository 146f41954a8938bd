/*
 * Turns note names into file paths and passes them to the Java mixer through Jni::call. Loading is
 * a round trip: startPreloadingNotes asks the mixer, and the exported function at the end brings
 * back its answer, which sets the flag and schedules the notice. The timed sounds are separate
 * from the mixer and are stopped through Audio.
 */
#include "songs/SoundNotePlayer.h"

#include <fmt/format.h>

#include "app/Names.h"
#include "io/Audio.h"
#include "jni/Jni.h"
#include "myad/JavaClasses.h"

namespace {

constexpr float kAnnounceDelay = 0.5f;
// Time is counted in calls, not measured: a sound with 50 ms left is stopped at the fourth call of
// onSoundStopUpdate.
constexpr float kFrameMillis = 16.6f;

std::string fileOf(const std::string& name) {
    return fmt::format("music_wav/{}.wav", name);
}

}  // namespace

SoundNotePlayer* SoundNotePlayer::getInstance() {
    static auto* instance = new SoundNotePlayer;
    return instance;
}

void SoundNotePlayer::startPreloadingNotes() {
    Jni::call(JavaClass::kNotePlayer, "startPreload");
}

void SoundNotePlayer::onNotesPreloadCompleted() {
    mIsNotesPreloaded = true;
    scheduleOnce(&SoundNotePlayer::onDelayPreloadCompleted, kAnnounceDelay);
}

void SoundNotePlayer::onDelayPreloadCompleted() {
    postNotification(notice::kPreload);
}

void SoundNotePlayer::playTwoNoteInMix(const std::string& first, const std::string& second) {
    Jni::call(JavaClass::kNotePlayer, "playTwoSoundsInMix", fileOf(first), fileOf(second));
}

void SoundNotePlayer::playMultiNotes(const std::vector<std::string>& names) {
    std::string files;
    // Each path ends with ";", the last one included.
    for (const std::string& name : names) files += fileOf(name) + ';';
    Jni::call(JavaClass::kNotePlayer, "playSoundsInMix", files);
}

void SoundNotePlayer::stopAll() {
    if (mIsNotesPreloaded) Jni::call(JavaClass::kNotePlayer, "stopAll");
}

void SoundNotePlayer::onSoundStopUpdate() {
    for (TimedSound& sound : timedSounds) {
        sound.remainingMillis -= kFrameMillis;
        if (sound.remainingMillis <= 0) Audio::stopEffect(sound.audioId);
    }
    // Erased only after the loop has stopped them, since the audioId needed for that goes with the
    // entry.
    std::erase_if(timedSounds, [](const TimedSound& sound) { return sound.remainingMillis <= 0; });
}

// JNI finds this function by its name, which spells out the Java package, class and method;
// renaming either side alone breaks the link.
void Java_cn_tonvale_toolkit_SoundNotePlayer_onPreloadCompleted(JNIEnv*, jclass) {
    SoundNotePlayer::getInstance()->onNotesPreloadCompleted();
}
