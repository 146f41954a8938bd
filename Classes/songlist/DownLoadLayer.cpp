/*
 * Shows a small animated demonstration of the game while one request to the shared downloader
 * runs. Entering the scene builds the view and then starts the request, whose progress and result
 * come back through two callbacks that hold a bare pointer to this screen. A timer of its own
 * ticks beside them, and both a failure and a long wait end in showError, which brings out the
 * close button.
 */
#include "songlist/DownLoadLayer.h"

#include "gui/Kit.h"
#include "gui/vkrUIProgressBar.h"
#include "network/HttpDownLoadingHelper.h"
#include "player/GameData.h"
#include "songs/SongRecordManager.h"

namespace {

constexpr float kPatienceSeconds = 15;
constexpr float kErrorY = 180;

std::string audioNameOf(int songId) {
    return fmt::format("{}.mp3", songId);
}

// Two details of code -3 have texts of their own. For the rest, code is filled into the general
// text and detail is put at its end, so 5 and 7 give that text with 5 in it, followed by 7.
std::string errorTextOf(int code, int detail) {
    if (code == -3 && detail == 6) return getLocalString("code1");
    if (code == -3 && detail == 22) return getLocalString("code2");
    return Text::fill(getLocalString("code3"), code) + std::to_string(detail);
}

// Falls, fades out, goes back up unseen and fades in. The two tiles differ in speed but not in
// cycle: 2 + 0.05 + 1.5 + 0.05 and 3 + 0.05 + 0.5 + 0.05 are both 3.6 seconds.
void addFallingTile(Node* screen, Vec2 start, float fallSeconds, float returnSeconds) {
    addSprite(screen, "downLoad/loading_pic_1.png", start)
        ->runAction(loop(moveTo(fallSeconds, {start.x, screen->getHeight() * 0.58f}), fadeOut(0.05f),
                         moveTo(returnSeconds, start), fadeIn(0.05f)));
}

void addSweepingSight(Node* screen) {
    const auto along = [screen](float share) { return screen->at(share, 0.49f); };
    Sprite* sight = addSprite(screen, "downLoad/loading_pic_3.png", along(0.5f), {.z = 1});
    addSprite(sight, "downLoad/loading_pic_2.png", sight->at(0.59f, -0.45f));
    // These steps also add up to 3.6 seconds, to keep time with the tiles. The sight waits at 0.35
    // from 1.9 to 2.15, where a tile lands at 2, and at 0.65 from 2.95 to 3.2, where the other
    // lands at 3. Change one duration and the rest must follow.
    sight->runAction(loop(delay(1.5f), moveTo(0.4f, along(0.35f)), delay(0.25f), moveTo(0.8f, along(0.65f)),
                          delay(0.25f), moveTo(0.4f, along(0.5f))));
}

void addArrows(Node* screen, float share, bool flipped) {
    Sprite* arrows = addSprite(screen, "downLoad/loading_pic_5.png", screen->at(share, 0.49f));
    arrows->setFlippedX(flipped);
    arrows->runAction(repeatForever(animateNumbered("downLoad/loading_pic_%d.png", 5, 7, 0.5f)));
    arrows->runAction(glimmer(0.6f, 25));
}

}  // namespace

DownLoadLayer* DownLoadLayer::open(int songId, FinishCallback onFinish) {
    DownLoadLayer* screen = create();
    // The properties are set before the screen is added, because onEnter starts the download from
    // them.
    screen->setSongStr(audioNameOf(songId));
    screen->setSongID(songId);
    screen->setFinishCallback(onFinish);
    return put(runningScene(), screen, {}, {.name = nodeName::kDownload, .z = kZOrder});
}

void DownLoadLayer::onEnter() {
    Layer::onEnter();
    // The bar tells whether the view exists, so entering again does not build it twice, though it
    // does ask for the file again.
    if (!mProgressBar) initView();
    // Last, because the result may come at once and remove the screen.
    startDownload();
}

void DownLoadLayer::onExit() {
    // The callbacks capture this screen, so they must go before it does. The downloader is shared,
    // and this clears whatever callbacks it holds.
    HttpDownLoadingHelper::getInstance()->cleanDownLoadCallbacks();
    Layer::onExit();
}

void DownLoadLayer::initView() {
    addCentered(this, "NewUi/SplashScene/di.jpg", {.scale = 2, .z = -1});
    addDemonstration();
    addStatus();
    mCloseButton = addButton(this, "downLoad/guanbi.png", at(0.908f, 0.952f), [this] { onClose(); },
                             {.touchScale = 2, .visible = false});
    swallowTouches();
}

void DownLoadLayer::addDemonstration() {
    addFallingTile(this, at(0.35f, 1), 2, 1.5f);
    addFallingTile(this, at(0.65f, 1.135f), 3, 0.5f);
    addSweepingSight(this);
    addArrows(this, 0.18f, false);
    addArrows(this, 0.82f, true);
    addLabel(this, "Start the Game", 35, at(0.5f, 0.26f), {.maxWidth = 660, .z = 1});
    addLabel(this, "front_Sight", 35, at(0.5f, 0.22f), {.maxWidth = 660, .z = 1});
}

void DownLoadLayer::addStatus() {
    const float middle = getWidth() / 2;
    mErrorLabel = addText(this, getLocalString("network_error"), 40, {middle, kErrorY},
                          {.align = HAlign::Center,
                           .box = {660, 100},
                           .name = "error",
                           .valign = VAlign::Center,
                           .visible = false,
                           .z = 1});
    mProgressBar = put(this, vkrUIProgressBar::create("NewUi/SplashScene/jdt1.png", "NewUi/SplashScene/jdt2.png"),
                       {middle, 140}, {.scale = 0.58f});
    mPercentLabel = addText(this, "", 30, mProgressBar->getPosition() + Vec2(0, mProgressBar->getHeight() / 2 + 5),
                            {.anchor = anchor::kBottom});
    // Last, as it writes to both the bar and the label made above.
    updateDownLoad(0);
}

void DownLoadLayer::startDownload() {
    schedule(&DownLoadLayer::updateLoadTime, 1);
    HttpDownLoadingHelper* downloader = HttpDownLoadingHelper::getInstance();
    // Both callbacks are set before the request, or a result that comes at once would be lost.
    downloader->setDownLoadProgressCallback([this](float percent) { updateDownLoad(percent); });
    downloader->setDownLoadSuccessCallback([this](int code, int detail) { updataDownLoadSuccess(code, detail); });
    downloader->DownloadMusicToSandBox(mSongStr);
}

void DownLoadLayer::updateDownLoad(float percent) {
    mProgressBar->setPercentage(percent);
    // The cast drops the fraction, so 99.9 still reads 99%.
    mPercentLabel->setString(fmt::format("Loading...{}%", static_cast<int>(percent)));
}

void DownLoadLayer::updataDownLoadSuccess(int code, int detail) {
    // Both numbers have to report success. A failure hides the progress first, since showError
    // places its text by whether the percentage is visible.
    if (code != HttpDownLoadingHelper::kSuccess || detail != HttpDownLoadingHelper::kSuccess) {
        mProgressBar->setVisible(false);
        mPercentLabel->setVisible(false);
        mErrorLabel->setString(errorTextOf(code, detail));
        return showError();
    }
    // The success may be that of another request.
    if (!GameData::getInstance()->isHaveFileData(audioNameOf(mSongID), true)) return;

    if (mFinishCallback) {
        mFinishCallback(this);
    } else {
        SongRecordManager::getInstance()->startGamePlay(mSongID, false, true, false);
    }
    removeFromParent();
}

void DownLoadLayer::updateLoadTime(float seconds) {
    mElapsed += seconds;
    // Exactly 15 seconds still counts as waiting. Past that the timer stops itself, so the warning
    // comes once while the request goes on.
    if (mElapsed <= kPatienceSeconds) return;
    unschedule(&DownLoadLayer::updateLoadTime);
    showError();
}

/// A long wait leaves the progress in sight, as the download goes on, and the warning stands over it.
void DownLoadLayer::showError() {
    const float overProgress = mPercentLabel->getPositionY() + mPercentLabel->getHeight() + 28;
    mErrorLabel->setPositionY(mPercentLabel->isVisible() ? overProgress : kErrorY);
    mErrorLabel->setVisible(true);
    mCloseButton->setVisible(true);
}
