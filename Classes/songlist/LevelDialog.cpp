// The dialog's frame and its difficulty pages.
#include "songlist/LevelDialog.h"

#include "gui/Kit.h"
#include "home/StarCrownView.h"
#include "io/Audio.h"
#include "myad/DimmingMask.h"
#include "network/HttpDownLoadingHelper.h"
#include "player/GameData.h"
#include "player/SlashEffect.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr char kLiked[] = "level2/msxz_ic_1.png", kNotLiked[] = "level2/msxz_ic_1_2.png";
constexpr char kStar[] = "level4/yxy_ic_2.png", kStarUnlit[] = "level4/yxy_ic_2_2.png";
// From the top of one page to the top of the next, so the fourth begins 471 below the first.
constexpr float kPagePitch = 157;
constexpr Color kStateColor{152, 102, 191};

// Compared with plain numbers from the song's data, which may hold other values; addPageButton
// allows for those.
enum UnlockKind { kFree = 0, kVideo = 1, kCoins = 2 };

}  // namespace

/// What tells one difficulty's page from another.
struct LevelDialog::Page {
    const char* picture;
    const char* titleKey;
    Color titleColor;
    // Pointers to getters let a single addPage serve all the difficulties. They are applied to the
    // song's record, and those typed SongInfo work on it too, so the record has to be a SongInfo.
    int (SongRecordModel::*rating)() const;
    const char* crown;
    const char* crownUnlit;
    int (SongInfo::*unlockKind)() const;
    bool (SongRecordModel::*isUnlocked)() const;
    int (SongInfo::*price)() const;
    // The game's number for the difficulty and not the place on screen: from the top the pages are
    // 0, 1, 4 and 2. It travels in the button's tag.
    int difficulty;
    float shinePause;
    float shineDelay;
};

LevelDialog::LevelDialog(SongRecordModel* record) : mRecord(record) {
    initView();
}

// Without a record there is no mask, and startPanel later refuses to build a panel.
void LevelDialog::initView() {
    if (!mRecord) return;
    Node* mask = create_9scale_mask(this, 200);
    InputListener* listener = mask->swallowTouches();
    listener->touch.ended = [this, mask](const Touch& touch) {
        const bool inMask = mask->containsWorldPoint(touch.location);
        // A tap closes the dialog only outside the panel and after the pop-in has ended, so the
        // tap that opened it, or a hasty second one, does not close it again.
        if (mIsReady && inMask && mPanel && !mPanel->containsWorldPoint(touch.location)) onQuitCallback();
    };
}

void LevelDialog::onExit() {
    unscheduleAll();
    // Done while the dialog is still whole. After a normal quit the callbacks are already gone and
    // this does nothing.
    dropDownloadCallbacks();
    Node::onExit();
    GameData::getInstance()->setBannterAdsVisible(false);
}

// Clears the way for a new panel, also when one is already open. On false the caller must stop, as
// there is no song to show.
bool LevelDialog::startPanel() {
    if (!mRecord) return false;
    GameData::getInstance()->setBannterAdsVisible(true);
    SongManager::getInstance()->playEffect("mp3/tanchuang.mp3");
    removePanel();
    return true;
}

void LevelDialog::removePanel() {
    if (mPanel) mPanel->removeFromParent();
    // These pointers lead to parts of the old panel, so they are reset together with it. mIsReady
    // goes back to false to hold off outside taps until the next panel has popped in.
    mPanel = nullptr;
    mPreviewButton = nullptr;
    mPreviewIcon = nullptr;
    mPercentLabel = nullptr;
    mCountdown = nullptr;
    mIsReady = false;
    mZeroShown = false;
}

void LevelDialog::popInPanel() {
    // Grows a little past full size in 0.15 seconds and settles in 0.07, so the dialog takes
    // outside taps after about 0.22 seconds.
    mPanel->runAction(sequence(scaleThrough({{0.15f, 1.05f}, {0.07f, 1}}), call([this] { mIsReady = true; })));
}

void LevelDialog::addSongLayer() {
    // Has to be read before startPanel, which drops the preview button; the button's name is what
    // holds the playing state.
    const bool wasPlaying = mPreviewButton && mPreviewButton->getName() == "zt";
    if (!startPanel()) return;

    mPanel = addSprite(this, "level7/msxz_bg_6.png", winSize().center() + Vec2(0, 320), {.scale = 0.01f});
    addShiTing();
    onStCallBack();
    // A rebuild starts the preview again from its beginning, and keeps it looking as it did.
    if (wasPlaying) showPlaying();
    addBacking();
    popInPanel();
    addHeader();

    // The order of the entries is the order on screen from the top, and the index sets each page's
    // place. The pauses and delays differ a little from page to page, so the gleams do not run in
    // unison.
    static const Page kPages[] = {
        {"level7/msxz_bg_4.png",
         "easy_Page",
         {64, 208, 255},
         &SongRecordModel::getEasyCorwnCount,
         kStar,
         kStarUnlit,
         &SongInfo::getIsGet,
         &SongRecordModel::getIsUnlcoked,
         &SongInfo::getUnlockVal,
         0,
         2.5f,
         0.5f},
        {"level7/msxz_bg_3.png",
         "hard_Page",
         {253, 148, 82},
         &SongRecordModel::getHardCorwnCount,
         kStar,
         kStarUnlit,
         &SongInfo::getHardIsGet,
         &SongRecordModel::getIsUnlockedHard,
         &SongInfo::getHardUnlockVal,
         1,
         2.4f,
         0.6f},
        {"level7/msxz_bg_2.png",
         "expert_Page",
         {255, 93, 142},
         &SongRecordModel::getExpertCorwnCount,
         kStar,
         kStarUnlit,
         &SongInfo::getExpertIsGet,
         &SongRecordModel::getIsUnlockedExpert,
         &SongInfo::getExpertUnlockVal,
         4,
         2.3f,
         0.7f},
        {"level7/msxz_bg_1.png",
         "complete_Page",
         {255, 96, 255},
         &SongRecordModel::getNormalCorwnCount,
         "level4/yxy_ic_3.png",
         "level4/yxy_ic_3_2.png",
         &SongInfo::getCompleteIsGet,
         &SongRecordModel::getIsUnlockedNormal,
         &SongInfo::getPlusUnlockVal,
         2,
         2.2f,
         0.8f},
    };
    for (int index = 0; index < std::ssize(kPages); ++index) addPage(kPages[index], index);
}

void LevelDialog::addBacking() {
    Node* backing = addNineSlice(mPanel, "level7/msxz_bg_5.png", {18, 0, 2, 414}, {706, 734}, mPanel->at(0.5f, 1),
                                 {.anchor = anchor::kTop, .z = -1});
    // The pages stand on it, so a touch there is no tap outside.
    backing->addTouchListener({.swallow = true, .began = [backing](const Touch& touch) {
                                   // Claims a touch only while shown and only within its own area,
                                   // so a touch beside it still reaches the mask.
                                   return backing->isShown() && backing->containsWorldPoint(touch.location);
                               }});
}

void LevelDialog::addHeader() {
    addButton(mPanel, "NewUi/music/tc_guanbi.png", mPanel->at(0.942f, 0.5f) + Vec2(100, 0),
              [this] { onQuitCallback(); }, {.effect = EClickEffect::Grey});
    Label* title = addText(mPanel, mRecord->getTitle(), 42, mPanel->center(), {.maxWidth = 380});
    Node* like = addButton(mPanel, mRecord->getIsLiked() ? kLiked : kNotLiked, mPanel->center(),
                           [this](Node* sender) { onLikeCallback(sender); }, {.effect = EClickEffect::Grey});
    // The heart sits left of the title.
    title->setPositionX(title->getPositionX() + like->getWidth() / 2);
    // Uses the title's new x, so it must follow the line above. With a heart 60 wide and an
    // unscaled title 300 wide at 350, the title moves to 380 and the heart to 380 - 150 - 60 =
    // 170. The title's scale is counted in, which keeps the gap right for a shrunken one.
    like->setPositionX(title->getPositionX() - title->getWidth() * title->getScaleX() / 2 - 60);
}

void LevelDialog::addPage(const Page& pageInfo, int index) {
    Sprite* page =
        addSprite(mPanel, pageInfo.picture, {mPanel->getWidth() / 2, -kPagePitch * index}, {.anchor = anchor::kTop});
    createSlashOnNode(page, {.stencilImage = "NewUi/music/tc_normal.png",
                             .shineImage = "NewUi/songlb_guang.png",
                             .moveTime = 0.6f,
                             .fadeTime = 0.01f,
                             .endDelay = pageInfo.shinePause,
                             .startDelay = pageInfo.shineDelay});
    addArmature(page);
    addSprite(page, "level2/msxz_pic_2.png", {page->getWidth() / 2 - 20, page->getHeight() / 2});
    addLabel(page, pageInfo.titleKey, 43, page->at(0.27f, 0.75f),
             {.anchor = anchor::kLeft, .color = pageInfo.titleColor, .maxWidth = 230});
    // The stars look alike on all pages, while the crown pictures come from the table, where the
    // last page has its own pair.
    auto* rating = StarCrownView::create(((*mRecord).*pageInfo.rating)(), kStar, kStarUnlit, pageInfo.crown,
                                         pageInfo.crownUnlit, true);
    put(page, rating, page->at(0.63f, 0.75f), {.anchor = anchor::kLeft});
    rating->setStarPos(-10);
    addPageButton(page, pageInfo);
}

void LevelDialog::addPageButton(Node* page, const Page& pageInfo) {
    const SongRecordModel& record = *mRecord;
    const int kind = (record.*pageInfo.unlockKind)();
    const bool isUnlocked = (record.*pageInfo.isUnlocked)();
    // Free and video songs count as open here, whether unlocked or not. A song for coins shows its
    // price until it is unlocked, and then gets the same start button as the others.
    const bool isOpen = kind == kFree || kind == kVideo || isUnlocked;
    const bool isForCoins = !isOpen && kind == kCoins;
    // Any other kind is left with no text and a plain button.
    const std::string_view stateKey = isOpen ? "immediate_Challenge" : isForCoins ? "gold_Unlock" : "";
    const std::string_view name = isOpen ? "Start" : isForCoins ? "Gold" : "";

    Label* stateText = nullptr;
    if (!stateKey.empty()) {
        stateText = addLabel(page, stateKey, 29, page->at(0.24f, 0.29f),
                             {.anchor = anchor::kLeft, .color = kStateColor, .maxWidth = 300});
    }
    // The tag carries the difficulty to onGameCallback, which takes kEasyTag off again, so the
    // last page arrives there as 2.
    MySprite* button =
        addButton(page, isForCoins ? "level7/sy_bt_11.png" : "level7/sy_bt_8.png", page->at(0.85f, 0.3f),
                  [this](Node* sender) { onGameCallback(sender); }, {.tag = kEasyTag + pageInfo.difficulty});
    // The owner tells the action by this name, which is empty for a kind that has none.
    button->setName(name);
    if (isForCoins) {
        Sprite* coin = addSprite(button, "level7/msxz_ic_9.png", {}, {.anchor = anchor::kRight, .scale = 0.6f});
        Label* price = addText(button, std::to_string((record.*pageInfo.price)()), 40, {}, {.anchor = anchor::kLeft});
        // Centres coin and price as one group with a gap of 10, the coin anchored at its right end
        // and the price at its left. On a button 200 wide, with a coin of 30 and a price of 70,
        // the shift is -40: the coin ends at 75, the price starts at 85, and the group spans 45 to
        // 155.
        const float shift = coin->getWidth() * coin->getScale() - price->getWidth() * price->getScaleX();
        coin->setPosition((shift + button->getWidth() - 10) / 2, button->getHeight() / 2);
        price->setPosition((shift + button->getWidth() + 10) / 2, button->getHeight() / 2 + 2);
    } else if (isOpen) {
        addCentered(button, "level2/msxz_ic_7.png");
    }
    // Only difficulty 2 shows a best score, and only once there is one above 0; otherwise the
    // state text stays.
    if (isOpen && pageInfo.difficulty == 2 && record.getNormalBestScore() > 0) addBestScore(page, stateText);
    addTx(button, isForCoins);
}

// Takes the place of the state text, which is removed here, so the caller must not use that label
// afterwards.
void LevelDialog::addBestScore(Node* page, Label* stateText) {
    if (stateText) stateText->removeFromParent();
    Sprite* icon = addSprite(page, "level2/msxz_ic_8.png", page->at(0.24f, 0.29f), {.anchor = anchor::kLeft});
    const std::string text = fmt::format("{} {}", getLocalString("Best Score :"), mRecord->getNormalBestScore());
    addText(icon, text, 29, {icon->getWidth() + 10, icon->getHeight() / 2},
            {.anchor = anchor::kLeft, .color = kStateColor, .maxWidth = 260});
}

// This method hides the free function of the same name, so the call inside needs the leading
// colons.
void LevelDialog::addArmature(Node* page) {
    ::addArmature(page, "NewUi/lb_guang.ExportJson", "lb_guang", {80, page->getHeight() / 2});
}

void LevelDialog::addTx(Sprite* button, bool locked) {
    // The button's own picture is the stencil, which keeps the gleam within its shape whichever
    // picture was chosen.
    createSlashOnNode(
        button, {.stencilImage = std::string(button->getPicturePath()), .shineImage = "NewUi/music/zjm_guang4.png"});
    if (!locked) {
        ::addArmature(button, "NewUi/music/zjm_guang3.ExportJson", "zjm_guang3", button->center(),
                      {.name = "lbArmature"});
    }
}

void LevelDialog::onGameCallback(Node* sender) {
    if (!sender) return;
    // Holds the dialog until the end, because the owner's callback may remove it while this method
    // still runs.
    RefPtr<LevelDialog> keep(this);
    SongManager::getInstance()->playEffect("mp3/kaishi.mp3");
    updataDownLoadSuccess(1, 1);
    // Stored before the callback, so that the owner finds the chosen difficulty when it starts the
    // song.
    GameData::getInstance()->setLevelRankType(sender->getTag() - kEasyTag);
    if (mSongSelectCallback) mSongSelectCallback(sender, mRecord);
}

void LevelDialog::onLikeCallback(Node* sender) {
    SongManager::getInstance()->playEffect("mp3/shoucang.mp3");
    // The heart is the sender, and its picture is changed in place. With another kind of node, or
    // no record, nothing is toggled.
    auto* heart = dynamic_cast<Sprite*>(sender);
    if (!heart || !mRecord) return;
    const bool liked = !mRecord->getIsLiked();
    mRecord->setIsLiked(liked);
    heart->setPicture(liked ? kLiked : kNotLiked);
    // The record in memory and the saved state are both updated before the owner is told, so a
    // list that refreshes on the callback reads the new value.
    SongRecordManager::getInstance()->saveIsLike(mRecord->getID(), liked);
    if (mLikeCallback) mLikeCallback(this);
}

void LevelDialog::onQuitCallback() {
    // Removing the dialog from its parent could otherwise free it before this method returns.
    RefPtr<LevelDialog> keep(this);
    dropDownloadCallbacks();
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    // Stops the song's preview. The background music comes back at full volume only if the player
    // has sound on.
    Audio::pauseMusic();
    GameData* player = GameData::getInstance();
    if (player->getIsVoiceEnable()) {
        player->PlayBackgroundMusic();
        Audio::setMusicVolume(1);
    }
    removeFromParent();
}

void LevelDialog::dropDownloadCallbacks() {
    // The downloader is shared with other screens, so its callbacks are cleared only if this
    // dialog set them. Exchanging the flag makes a second call, as from onExit after a quit, do
    // nothing.
    if (!std::exchange(mOwnsDownloadCallbacks, false)) return;
    HttpDownLoadingHelper::getInstance()->cleanDownLoadCallbacks();
}
