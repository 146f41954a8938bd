// Building the field, and the touches that drag its sight.
#include "gameplay/BlocksLayer.h"

#include <algorithm>

#include "app/DeviceManager.h"
#include "core/Log.h"
#include "gameplay/BlockRow.h"
#include "gameplay/FieldLayout.h"
#include "gui/CBackgroundControl.h"
#include "gui/Kit.h"
#include "myad/FullAdsHandler.h"
#include "myad/FunctionLibrary.h"
#include "player/GameData.h"
#include "player/LevelWordsManager.h"
#include "songs/CheckpointNewModel.h"
#include "songs/DifficultyModel.h"
#include "songs/SongDifficulty.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"

namespace {

/// The hosts keep buttons down here.
constexpr float kLowBand = 256;

// How many tiles a run has, and the tempo it is played at.
struct Pace {
    int tiles;
    float tempo;
};

// Easy alone takes the short tile count; what is not named here falls to the song's plain tempo.
Pace paceOf(const SongModel& song, SongDifficulty difficulty) {
    if (difficulty == SongDifficulty::Easy) return {song.getShortTiles(), song.getNewBpm()};
    if (difficulty == SongDifficulty::Hard) return {song.getTilesNum(), song.getDifBpm()};
    if (difficulty == SongDifficulty::Expert) return {song.getTilesNum(), song.getExpertBpm()};
    return {song.getTilesNum(), song.getBPM()};
}

/// Tempos and tile counts are divided by.
template <class T>
T usable(T value, std::string_view what) {
    // A NaN fails this comparison too, and so is replaced like zero and negative values.
    if (value > 0) return value;
    Log::warn("The field takes 100 in place of a {} of {}", what, value);
    return 100;
}

}  // namespace

// Song mode wins when both flags are set, and a home stage is what remains when neither is, so the
// last argument is not needed. mUnit divides by mRowsPerScreen, which must stay declared before it
// in the class. The first-game flag is copied here, so a change during the run does not alter how
// this field behaves.
BlocksLayer::BlocksLayer(Size size, int columns, int rowsPerScreen, bool songMode, bool newCheckpointMode, bool)
    : mMode(songMode            ? Mode::Song
            : newCheckpointMode ? Mode::NewCheckpoint
                                : Mode::HomeStage),
      mRowsPerScreen(std::max(rowsPerScreen, 1)),
      mUnit(size.width / std::max(columns, 1), size.height / mRowsPerScreen),
      mWasFirstGame(GameData::getInstance()->getIsFirstGame()),
      mDifficulty(makeRef<DifficultyModel>()) {
    setContentSize(size);
    mLineHeight = 0.3f * size.height;
    // Tiles and rows take their cell size from GameData, so it must be set before any of them is
    // built.
    GameData::getInstance()->setBlockUnitWidth(mUnit.width);
    GameData::getInstance()->setBlockUnitHeight(mUnit.height);

    observe(notice::kStopGame, &BlocksLayer::stopGame, this);
    observe(notice::kRestoreBlocksPosY, &BlocksLayer::restoreBlocksPosY, this);
    observe(notice::kChangeBlocksPosY, &BlocksLayer::changeBlocksPosY, this);
    observe(notice::kChangeLifeNotification, &BlocksLayer::changeLifeNotification, this);
    observe(notice::kSetCurThemeCallback, &BlocksLayer::setCurThemeCallback);
}

bool BlocksLayer::init() {
    initView();
    return true;
}

void BlocksLayer::onExit() {
    // Timers still waiting, such as the one that onTouchEnded() starts, are dropped before the
    // node leaves the stage.
    unscheduleAll();
    setInPlay(false);
    FullAdsHandler::getInstance()->cleanFullCallbacks();
    Node::onExit();
}

void BlocksLayer::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (BlockRow* row : mRows) row->setOpacity(opacity);
}

void BlocksLayer::initView() {
    auto* data = GameData::getInstance();
    // This comes first, because the speed and the letters below need the base tempo and the tile
    // count that it settles.
    const float tempo = applySong();
    addMovingBackground();
    addNewBg();
    addSight();
    if (!DeviceManager::getInstance()->isLowMemoryDevice()) addLx();
    addTouchPrompt();
    addGuide(!mWasFirstGame && mMode != Mode::HomeStage);

    mCurCheckpointDifficulty = data->getCurCheckpointDifficulty();
    setDifficultyModel(isSongMode() ? mCurPlayTimes : mCurCheckpointDifficulty);
    // The first row starts at the line itself, and later ones are stacked from there.
    mBuilder.spawnDistance = mLineHeight;
    // The speed comes from the song's own tempo, not the difficulty's: a tempo of 100 on a field
    // 1200 high gives 1000 units a second. What the difficulty adds is kept apart in mTempoRatio.
    data->setBlockMoveSpeed(mBaseTempo * getHeight() / 120);

    if (!mWasFirstGame && data->getIsRePlayRIFinish()) {
        changeLifeNotification();
        // The flag is used up here, so the next field does not act on it again.
        data->setIsRePlayRIFinish(false);
    }
    LevelWordsManager::getInstance()->createSongShowWordIndex(mTilesNum, static_cast<int>(tempo));
    LevelWordsManager::getInstance()->gameLetterCount = 0;
}

/// Takes the tile count and the tempos from the song or the stage, and gives the tempo that the run is played at.
float BlocksLayer::applySong() {
    Pace pace{mTilesNum, mBaseTempo};
    if (const SongModel* song = SongManager::getInstance()->getSong()) {
        mBaseTempo = usable(song->getBPM(), "tempo");
        mIsExcellentModel = song->getIsExcellent();
        const auto difficulty = currentSongDifficulty();
        if (isSongMode() && difficulty) pace = paceOf(*song, *difficulty);
        if (mMode == Mode::HomeStage) pace.tiles = song->getShortTiles();
    }
    if (isSongMode()) rewindSongDifficulty();
    // A checkpoint brings its own count and tempo, which replace whatever the song gave.
    if (isNewCheckpointMode()) pace = {currentStage().getCheckpointScore(), 1.0f * currentStage().getCheckpointBpm()};

    mTilesNum = usable(pace.tiles, "tile count");
    const float tempo = usable(pace.tempo, "tempo");
    // A song of tempo 120 played at 150 gives 1.25. A home stage keeps the ratio of 1.
    if (mMode != Mode::HomeStage) mTempoRatio = tempo / mBaseTempo;
    return tempo;
}

const CheckpointNewModel& BlocksLayer::currentStage() {
    return *SongManager::getInstance()->getCheckpointNewListId(GameData::getInstance()->getCurCheckpointNew());
}

void BlocksLayer::addMovingBackground() {
    constexpr char kPicture[] = "gameSc/yx_bg_4.png";
    const Vec2 middle = winSize().center();
    // The holder stands mid-screen and the strip is set back by the same vector, so that the scale
    // of 1.5 enlarges it about the screen's centre.
    Node* holder = addNode(this, middle, {.name = fieldNode::kMoveBgNode, .scale = 1.5f, .z = -2});
    auto* strip = CBackgroundControl::create(kPicture, kPicture, CBackgroundControl::EBgDirection::Vertical);
    put(holder, strip, -middle, {.name = "m_moveBg"});
    // The speed is cut to whole units: a line at 400 gives 300.
    strip->setMoveSpeed(static_cast<int>(mLineHeight * 1.5f * 0.5f));
    strip->getBackground1()->setOpacity(127);
    strip->getBackground2()->setOpacity(127);
    strip->start();
}

void BlocksLayer::addSight() {
    Node* sight = addSprite(this, "crosshair/azx_1_4.png", {winSize().width / 2, mLineHeight},
                            {.name = fieldNode::kCrosshair, .opacity = 0, .z = 100});
    // The sight has to be on the field by now, since without an anchor the look goes to the
    // field's own.
    addCrosshairNode();
    // A cancelled touch is handled like a lifted finger, so mIsTouchHeld does not stay set after
    // it.
    sight->addTouchListener({.swallow = true,
                             .began = [this](const Touch& touch) { return onTouchBegan(touch); },
                             .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                             .ended = [this] { onTouchEnded(); },
                             .cancelled = [this] { onTouchEnded(); }});
}

void BlocksLayer::addTouchPrompt() {
    Node* prompt = addNode(this, {winSize().width / 2, mLineHeight - 60},
                           {.anchor = anchor::kCenter, .name = nodeName::kTouchPrompt, .visible = false, .z = 102});
    prompt->setContentSize({450, 100});
    Node* label = addLabel(prompt, "Start the Game1", 35, prompt->center() - Vec2(0, 20),
                           {.maxWidth = 580, .name = "touchPromptLabel", .outline = kFieldTextOutline});
    // The scales take 1.2 seconds and end at 1, so the label rests at its natural size during the
    // pause of a second.
    label->runAction(
        ambient(loop(scaleThrough({{0.2f, 1.1f}, {0.4f, 0.9f}, {0.3f, 1.05f}, {0.2f, 0.95f}, {0.1f, 1}}), delay(1))));
}

// Decides whether a touch is taken at all, and leaves the rest to onBlocksTouchStartGame(). The
// low band is refused in song mode while it is guarded, even when touches count anywhere.
bool BlocksLayer::onTouchBegan(const Touch& touch) {
    const float y = convertToNodeSpace(touch.location).y;
    if (findInScene(nodeName::kTwistedEgg)) return false;
    if (isSongMode() && mGuardsLowBand && y < kLowBand) return false;
    if (!mTouchScope) {
        // On a screen 1280 high, touches count from 256 up to 704, or from 316 on an iPhone X. In
        // the first game the lower limit is 0, or 60.
        const float lowest =
            (mWasFirstGame ? 0 : kLowBand) + (FunctionLibrary::getInstance()->isDeviceIPhoneX() ? 60 : 0);
        if (y < lowest || y > 0.55f * winSize().height) return false;
    }
    return onBlocksTouchStartGame();
}

void BlocksLayer::onTouchMoved(const Touch& touch) {
    Node* sight = getSight();
    if (!sight || mIsPausedNew) return;

    // The sight moves by the finger's step times the sensitivity rather than jumping to the
    // finger, so a drag may begin beside it.
    const float factor = GameData::getMovePosSc(GameData::getInstance()->getSensitivityNum());
    sight->setPositionX(sight->getPositionX() + touch.delta().x * factor);
    onCurGunTouchMoveAc(sight);
    const float margin = sight->getWidth() / 2;
    // On a field 720 wide, a sight of 100 stays between 50 and 670. Should the field be narrower
    // than the sight, the left margin wins, where std::clamp would have crossed limits.
    sight->setPositionX(std::max(margin, std::min(sight->getPositionX(), getWidth() - margin)));

    // From here on, just a drag that finds the run at rest goes further, and it starts the run.
    // The sight has already moved by then.
    if (mIsGameOver || mIsStarted) return;
    mIsTouchHeld = true;
    touchGuide(true);
    startGame();
}

void BlocksLayer::onTouchEnded() {
    if (mIsGameOver) return;
    mIsTouchHeld = false;
    // The held flag falls at once, but upStopGame() follows 1.25 seconds later. After the game is
    // over neither happens.
    scheduleOnce(&BlocksLayer::upStopGame, 1.25f);
}

// Moves the rows by the distance they cover in the check time, up for 1 and down for -1. At a
// speed of 1000 and a check time of 0.1, a row with a multiple of 1.5 shifts by 150. The two
// notices undo each other only if speed, check time and rows are the same at both.
void BlocksLayer::shiftRowsByAudioDelay(float direction) {
    const auto* data = GameData::getInstance();
    const float distance = direction * data->getBlockMoveSpeed() * data->getCheckTime();
    for (BlockRow* row : mRows) row->setPositionY(row->getPositionY() + distance * row->getBlocksFromMultiple());
}

void BlocksLayer::setChildVisible(std::string_view name, bool visible) {
    if (Node* child = getChildByName(name)) child->setVisible(visible);
}
