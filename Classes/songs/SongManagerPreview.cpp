// The preview: each main note sounds for its play time, and the accompaniment that starts during it follows note by
// note on a 10 ms step. It reads a clock that never runs backwards, so a wait across midnight or a change of the date
// still ends.
#include "songs/SongManager.h"

#include <cmath>

#include "core/Clock.h"
#include "songs/SongNoteModel.h"

namespace {

constexpr float kSecondStep = 0.01f;
// The first accompaniment note is cut short by about a frame, so that the second one is not late.
constexpr float kFirstSecondLead = 0.016f;

std::int64_t nowMillis() {
    return std::llround(Clock::monotonic() * 1000);
}

std::int64_t millisOf(float seconds) {
    return static_cast<std::int64_t>(seconds * 1000);
}

}  // namespace

void SongManager::resetPreview() {
    mLastMainTime = -1;
    mMainWait = 0;
    mLastSecondTime = -1;
    mSecondWait = 0;
    mSecondNotes.clear();
    mSecondIndex = 0;
}

void SongManager::playSong(int id) {
    mIsInListen = true;
    unschedule(&SongManager::onSoundPlaying);
    loadSong(id);
    schedule(&SongManager::onSoundPlaying);
    postNotification("listen");
}

void SongManager::stopPlaySong() {
    mIsInListen = false;
    unschedule(&SongManager::onSoundPlaying);
    postNotification("listen");
}

void SongManager::onSoundPlaying(float) {
    if (playSound(true)) return;
    stopPlaySong();
    postNotification("listen_finish");
}

bool SongManager::playSound(bool wait) {
    if (mIsSongFinished) return false;
    const std::int64_t now = nowMillis();
    if (wait && static_cast<float>(now - mLastMainTime) < static_cast<float>(mMainWait)) return true;

    const RefPtr<SongNoteModel> main = next(mSecondNotes);
    if (!main) return false;
    mSecondIndex = 0;
    playNote(main);
    mLastMainTime = now;
    mMainWait = millisOf(main->getPlayTime());

    if (mSecondNotes.empty()) return true;
    playNote(mSecondNotes.front());
    if (mSecondNotes.size() == 1) return true;

    unschedule(&SongManager::onSecondNotePlaying);
    mLastSecondTime = now;
    mSecondWait = millisOf(mSecondNotes.front()->getPlayTime() - kFirstSecondLead);
    mSecondIndex = 1;
    schedule(&SongManager::onSecondNotePlaying, kSecondStep);
    return true;
}

void SongManager::onSecondNotePlaying(float) {
    const std::int64_t now = nowMillis();
    if (now - mLastSecondTime < mSecondWait) return;
    // The next main note may have replaced the list meanwhile, with a shorter one.
    if (mSecondIndex >= mSecondNotes.size()) {
        unschedule(&SongManager::onSecondNotePlaying);
        return;
    }

    const SongNoteModel* note = mSecondNotes[mSecondIndex];
    playNote(note);
    mLastSecondTime = now;
    mSecondWait = millisOf(note->getPlayTime());
    if (mSecondIndex + 1 < mSecondNotes.size()) {
        ++mSecondIndex;
    } else {
        unschedule(&SongManager::onSecondNotePlaying);
    }
}
