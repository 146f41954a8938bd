/*
 * Checks how effects, glides, the preload notice and chords reach the audio layer or the Java
 * side. Timed behaviour is stepped with runFrame, so the lengths passed to it are part of each
 * check.
 */
#include "io/Audio.h"
#include "java/JavaVm.h"
#include "myad/JavaClasses.h"
#include "player/GameData.h"
#include "songs/SongManager.h"
#include "songs/SongNoteModel.h"
#include "songs/SoundNotePlayer.h"
#include "support/GameTest.h"

namespace {

using Sound = GameTest;

TEST_F(Sound, EffectsObeyTheSoundSetting) {
    SongManager* songs = SongManager::getInstance();
    songs->playEffect("mp3/btn.mp3");
    GameData::getInstance()->setIsVoiceEnable(false);
    // A muted effect returns -1 and leaves the play count at the 1 from before.
    EXPECT_EQ(songs->playEffect("mp3/btn.mp3"), -1);
    EXPECT_EQ(Audio::getPlayCount("mp3/btn.mp3"), 1);
}

TEST_F(Sound, AGlideStepsThroughItsNamesAndStops) {
    SongManager* songs = SongManager::getInstance();
    songs->playNote(SongNoteModel::create("c~d~e[K]"));
    // The glide is still stepping at 0.18 s and has unscheduled itself by 0.3 s.
    runtime.runFrame(0.18);
    EXPECT_TRUE(songs->isScheduled(&SongManager::onPlayingGlidingNote));
    runtime.runFrame(0.12);
    EXPECT_FALSE(songs->isScheduled(&SongManager::onPlayingGlidingNote));
}

TEST_F(Sound, ThePreloadIsAnnouncedOnceAfterHalfASecond) {
    int posts = 0;
    runningScene()->observe("preload", [&] { ++posts; });
    Java_cn_tonvale_toolkit_SoundNotePlayer_onPreloadCompleted(nullptr, nullptr);
    EXPECT_TRUE(SongManager::getInstance()->getIsNotesPreloaded());
    runtime.runFrame(0.4);
    EXPECT_EQ(posts, 0);
    // This frame runs far past the half second, and the notice must still be posted just once.
    runtime.runFrame(1);
    EXPECT_EQ(posts, 1);
}

TEST_F(Sound, ChordsReachTheMixerInPairs) {
    JavaVm::get().define(JavaClass::kNotePlayer).ignore<std::string, std::string>("playTwoSoundsInMix");
    JavaVm::get().record();
    SoundNotePlayer::getInstance()->setIsNotesPreloaded(true);
    SongManager::getInstance()->playMultiNotesAtOnce({"c", "e", "g"});
    // The calls are picked by the start of their name. The third note has no partner, so a single
    // pair appears.
    EXPECT_EQ(JavaVm::get().takeCalls("playTwo"),
              std::vector<std::string>{"playTwoSoundsInMix(music_wav/c.wav, music_wav/e.wav)"});
}

}  // namespace
