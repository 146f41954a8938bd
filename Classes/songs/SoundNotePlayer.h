// The bridge to the Java part's note mixer. It posts "preload" half a second after the mixer reports its notes loaded.
#pragma once

#include <string>
#include <vector>

#include <jni.h>

#include "core/Actor.h"
#include "core/Property.h"

class SoundNotePlayer : public Actor {
public:
    static SoundNotePlayer* getInstance();

    PROPERTY(bool, IsNotesPreloaded);
    void startPreloadingNotes();
    void onNotesPreloadCompleted();

    /// Silent: the song's recording carries the notes.
    void playOneNote(const std::string&) {}
    void playTwoNoteInMix(const std::string& first, const std::string& second);
    void playMultiNotes(const std::vector<std::string>& names);
    void stopAll();

    struct TimedSound {
        int audioId = 0;
        float remainingMillis = 0;
    };
    std::vector<TimedSound> timedSounds;
    /// One frame of the timed sounds: stops those whose time is up.
    void onSoundStopUpdate();

private:
    SoundNotePlayer() = default;

    void onDelayPreloadCompleted();
};

extern "C" JNIEXPORT void Java_cn_tonvale_toolkit_SoundNotePlayer_onPreloadCompleted(JNIEnv*, jclass);
