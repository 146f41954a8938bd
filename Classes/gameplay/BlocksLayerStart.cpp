// Starting, stopping and resuming the run, together with its music.
#include "gameplay/BlocksLayer.h"

#include "core/Log.h"
#include "gui/Kit.h"
#include "io/Audio.h"
#include "io/Files.h"
#include "myad/FirebaseAnalyticsService.h"
#include "player/GameData.h"
#include "scene/Director.h"
#include "songlist/DownLoadLayer.h"
#include "songs/SongDifficulty.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"

namespace {

// The first word goes into the event's name, the second into the game mode value. The two differ
// for NORMAL.
struct RankWords {
    std::string_view event;
    std::string_view mode;
};

/// By SongDifficulty. Reports rely on the spelling.
constexpr RankWords kRankWords[] = {{"EASY", "EASY"}, {"HARD", "HARD"}, {"NORMAL", "NOMAL"}, {"EXPERT", "EXPERT"}};

// The names and the values are two lists parted by semicolons and matched by position, so a change
// to one needs the same change in the other.
void trackStageStart(const SongModel& song, std::string_view mode, int lives) {
    const auto* data = GameData::getInstance();
    analytics().trackMultiEvent(
        "START_STAGE_0914", "SONG_NAME_0914;GAME_MODE_0914;START_LIFE_0914;START_GUN_0914;START_SKIN_0914",
        fmt::format("{};{};{};{};{}", song.getFileName(), mode, lives, data->getCurGun(), data->getCurSkin()));
}

void trackSongStart(const SongModel& song, int lives) {
    const auto difficulty = currentSongDifficulty();
    // The enum's value is the index, so the table has to keep the enum's order. Without a
    // difficulty both words are empty: the event by difficulty is skipped and the mode stays
    // blank.
    const RankWords words = difficulty ? kRankWords[static_cast<int>(*difficulty)] : RankWords{};
    if (difficulty) analytics().trackEvent(fmt::format("SONG_GAMEPLAY_{}_{}", words.event, song.getID()));
    analytics().trackEvent(fmt::format("SONG_GAMEPLAY_{}", song.getID()));
    analytics().trackEvent("SONG_GAMEPLAY_SUM");
    trackStageStart(song, words.mode, lives);
    analytics().setUserProperty("song", song.getFileName());
}

void trackHomeStageStart(const SongModel& song, int lives) {
    const int checkpoint = GameData::getInstance()->getCurCheckpoint();
    analytics().trackEvent("CHECK_GAMEPLAY_SUM");
    analytics().setUserProperty("level", std::to_string(checkpoint));
    trackStageStart(song, fmt::format("LEVEL_{}", checkpoint), lives);
}

}  // namespace

// Answers a touch on the field: true if the run is going or could be started. The download is
// asked for until the field has started once.
bool BlocksLayer::onBlocksTouchStartGame() {
    if (mIsGameOver || mIsGameStart || !isVisible()) return false;
    if (!mHasStartedOnce && askForDownload()) return false;

    mGuardsLowBand = false;
    mIsTouchHeld = true;
    touchGuide(true);
    return mIsStarted || startGame();
}

/// True while the song's audio has yet to come.
bool BlocksLayer::askForDownload() {
    // A download layer that is already open counts as waiting, so a second touch does not open
    // another.
    if (findInScene(nodeName::kDownload)) return true;
    const SongModel* song = SongManager::getInstance()->getSong();
    // Without a song there is nothing to download; startGame then logs the problem and refuses.
    if (!song || !GameData::getInstance()->IsNeedDownLoad(song->getID())) return false;

    // The field may be gone by the time the download ends, so the callback holds it weakly.
    DownLoadLayer::open(song->getID(), [field = WeakPtr(this)] {
        if (field) field->onDownLoadLayerCallBack();
    });
    return true;
}

// Begins the run and halts it at once, so that the player's next touch resumes it instead of the
// song running off unattended. The flag comes first, so that this touch no longer asks for a
// download.
void BlocksLayer::onDownLoadLayerCallBack() {
    mHasStartedOnce = true;
    touchGuide(true);
    startGame();
    stopGame();
    onTouchEnded();
}

bool BlocksLayer::startGame() {
    if (mIsStarted || mIsInterfaceCleared || !isOnStage()) return false;
    const SongModel* song = SongManager::getInstance()->getSong();
    if (!song) {
        Log::warn("The field cannot start without a song");
        return false;
    }
    // The callback is the mark of a run that has not begun. beginRun uses it up, so each later
    // start goes to resumeRun.
    mGameStartCallback ? beginRun(*song) : resumeRun();

    mTouchScope = mIsStarted = mIsPressStart = true;
    setInPlay(true);
    mWasFirstGame = false;
    setChildVisible(nodeName::kTouchPrompt, false);
    // In the reward stage the rows stay unscheduled.
    if (!mIsInRewardStage) {
        schedule(&BlocksLayer::updateOne);
        // Updates the rows right away with no time passed, without waiting for the next scheduled
        // call.
        updateOne(0);
    }
    return true;
}

void BlocksLayer::beginRun(const SongModel& song) {
    addBlocks();
    addShield();
    setChildVisible(fieldNode::kSensitivity, false);
    if (isNewCheckpointMode()) {
        setCurNewXg(1);
        analytics().trackEvent("NEWGUIDE_GAME_START");
    } else {
        isSongMode() ? trackSongStart(song, mLifeVal) : trackHomeStageStart(song, mLifeVal);
    }

    mHasStartedOnce = true;
    GameData::getInstance()->addPlayNum();
    // Cleared before it is called: from here on stopGame may act, and a start from within the
    // callback would already count as a resume.
    std::exchange(mGameStartCallback, nullptr)(this);

    if (Node* sight = getSight()) sight->stopAllActions();
    setChildVisible(nodeName::kGuideBg, true);
    setChildVisible(fieldNode::kGuideLabel2, false);
    aimAtAnimation(true);
    showSong();
}

// Takes the music and the rows up again at the same moment. If mPlayTime is 42.5, both the song
// and the clock go on from 42.5.
void BlocksLayer::resumeRun() {
    // With sound off the song stays silent; the rows keep their own clock.
    if (!mIsStagePassed && GameData::getInstance()->getIsVoiceEnable()) Audio::resumeMusic();
    // The reward stage fades the music out, and the clock has stopped with the rows.
    if (mIsInRewardStage) return;
    // Brings back the volume that the reward stage has faded out.
    Audio::setMusicVolume(1);
    // The rows wait where they are until the music is heard there again.
    Audio::setMusicPosition(mPlayTime);
    mClock.restart(mPlayTime);
}

// Sets the play time and the clock to 0 and plays the song from its file.
void BlocksLayer::showSong() {
    mPlayTime = 0;
    mClock.restart(0);
    auto* data = GameData::getInstance();
    const int id = SongManager::getInstance()->getCurSongID();
    const std::string file = fmt::format("{}.mp3", id);
    SongManager::getInstance()->playMusic(
        (data->isDownLoaDingSongString(file) ? Files::getWritablePath() + "mp3/" : "cv/") + file);
    Audio::setMusicVolume(1);
    data->setBackgroundMusicID(id);
}

void BlocksLayer::stopGame() {
    // Before the run has begun there is nothing to stop. mPlayTime is left alone below, as
    // resumeRun needs it.
    if (mGameStartCallback) return;
    Audio::pauseMusic();
    unschedule(&BlocksLayer::updateOne);
    mIsStarted = false;
    setInPlay(false);
}

void BlocksLayer::setInPlay(bool isInPlay) {
    Director::get().setIsInPlay(isInPlay);
    // The director keeps this callback, so it holds the field weakly. Out of play it is replaced
    // by null.
    Director::get().setFrameWithoutUpdate(isInPlay ? Callback<>([field = WeakPtr(this)] {
        if (field) field->moveWithoutUpdate();
    })
                                                   : nullptr);
}
