/*
 * Shows a week of sign-in cards and pays the current day's coins, doubled after a video. open()
 * puts the dialog over the scene and lifts the coin bar above it. The claim and quit buttons and
 * the glowing card lead to onQuitCallback(), while the video leads to its own reward callback;
 * both meet in addBtnCallBack(). That locks the dialog through mClaiming, stamps the card and,
 * after a short wait, lets addGold() launch the coins, advance the day and schedule close().
 */
#include "rewards/SignInDialog.h"

#include <array>

#include "gameplay/BlocksLayer.h"
#include "gui/Kit.h"
#include "gui/Scenery.h"
#include "myad/RewardedVideo.h"
#include "player/GameData.h"
#include "rewards/CollectRewardDialog.h"
#include "songlist/TopBarLayer.h"
#include "songlist/TopBarManager.h"
#include "songs/SongManager.h"

namespace {

// Indexed by the day from 0, so kLastDay must stay the last index.
constexpr std::array kDayCoins{30, 50, 70, 100, 120, 150, 200};
constexpr int kLastDay = 6;

constexpr int kDialogZ = 1100;
constexpr int kTopBarZ = 200;
constexpr int kFlyInZ = 33333;
constexpr int kDoneOpacity = 125;
constexpr Color kHeadingColor{255, 197, 250};
constexpr char kQuitButton[] = "mQuitBtn";
constexpr char kGlow[] = "guang";

std::string cardName(int day) {
    return fmt::format("signInSp{}", day);
}

/// With nothing to claim on the first day, a week has just been completed.
bool isDone(int day) {
    // Once day 3 is claimed the current day is 4, and cards 0 to 3 count as done.
    const GameData* data = GameData::getInstance();
    const int today = data->getCurSignInDay();
    return day < today || (today == 0 && !data->getSignInState());
}

void placeTopBar(int zOrder, bool buttonsOn) {
    if (TopBarLayer* bar = TopBarManager::getInstance()->getTopBarLayer()) {
        bar->setZOrder(zOrder);
        bar->setGoldBgNewVisible(buttonsOn);
    }
}

}  // namespace

SignInDialog* SignInDialog::open(Callback<> onClosed) {
    // Looks for the dialog by the name that put() gives it below, so a second call cannot stack
    // another one.
    if (!runningScene() || findInScene(nodeName::kSignInDialog)) return nullptr;
    SignInDialog* dialog = create();
    // Wraps the caller's callback so that the bar is back at its usual height and has its buttons
    // before the caller goes on.
    dialog->setFinishCallback([onClosed] {
        placeTopBar(kTopBarZ, true);
        onClosed();
    });
    placeTopBar(kDialogZ + 1, false);
    return put(runningScene(), dialog, {}, {.name = nodeName::kSignInDialog, .z = kDialogZ});
}

void SignInDialog::onEnter() {
    Node::onEnter();
    initView();
}

void SignInDialog::initView() {
    addBackdrop();
    mPanel = addSprite(this, "signin/qiandao2.png", winSize().center() + Vec2(0, 500), {.name = "bg1", .opacity = 0});
    popIn(mPanel);

    Node* quit = addButton(this, "NewUi/guanbi.png", {}, [this] { onQuitCallback(); },
                           {.effect = EClickEffect::None, .name = kQuitButton, .z = 100});
    // Places the button by its centre: half its own size in from the top right corner, plus a
    // margin of 25.
    quit->setPosition(winSize().at(1, 1) - Vec2(25, 25) - quit->center());
    popIn(quit);

    addTitle();
    for (int day = 0; day <= kLastDay; ++day) addCard(day);
    // Without unclaimed coins there is nothing to double, and the quit button merely closes.
    if (GameData::getInstance()->getSignInState()) addVideoBtn();
}

void SignInDialog::addBackdrop() {
    addSky(this);
    addScenery(this);
    addModalMask(this, 100)->setName(nodeName::kBgLayer);
}

void SignInDialog::addTitle() {
    centerRow({addSprite(mPanel, "level7/mrqd_ic_1.png", {}),
               addLabel(mPanel, "signin_day", 47, {}, {.color = kHeadingColor, .maxWidth = 460, .z = 10})},
              mPanel->center(), 15);
}

void SignInDialog::addCard(int day) {
    const GameData* data = GameData::getInstance();
    const bool isLast = day == kLastDay;
    // Six cards fill two rows of three, and the last day gets a row of its own. Day 4 has column 4
    // % 3 - 1 = 0 and row 1, so it sits at (0, -375) from the panel's top centre.
    const Vec2 offset = isLast ? Vec2(0, -620) : Vec2(179 * (day % 3 - 1), -130 - 245 * (day / 3));
    Node* card = addSprite(mPanel, isLast ? "level7/mrqd_bg_2.png" : "level7/mrqd_bg_1.png",
                           mPanel->at(0.5f, 1) + offset, {.anchor = anchor::kTop, .name = cardName(day)});

    if (day == data->getCurSignInDay() && data->getSignInState()) {
        addCentered(card, isLast ? "level7/mrqd_bg_2_2.png" : "level7/mrqd_bg_1_2.png", {.name = kGlow});
        // Tapping today's card claims it like the claim button does. The last day's card takes no
        // tap; its coins come through the buttons.
        if (!isLast) addTouchArea(card, card->getContentSize(), card->center(), [this] { onQuitCallback(); });
    }
    addText(card, Text::fill(getLocalString("signin_day_desc"), day + 1), 25, card->at(0.5f, 1) - Vec2(0, 20),
            {.anchor = anchor::kTop, .color = kHeadingColor, .maxWidth = 145, .name = "dayLabel"});
    addCentered(card, fmt::format("level7/mrqd_pic_{}.png", day + 1), {.name = "goldSp"});
    if (!isLast) {
        addText(card, fmt::format("+{}", kDayCoins[day]), 35, card->at(0.5f, 0) + Vec2(0, 25),
                {.anchor = {0.5f, 0.1f}, .color = {255, 242, 94}, .name = "goldLabel"});
    }
    if (isDone(day)) {
        // Dims what the card holds so far; the mark is added afterwards and so keeps its full
        // strength.
        setChildrenOpacity(card, kDoneOpacity);
        addCentered(card, "level7/mrqd_ic_2.png");
    }
}

void SignInDialog::addVideoBtn() {
    constexpr char kPicture[] = "level7/mrqd_bt_1.png";
    Node* video = addButton(mPanel, kPicture, mPanel->center() - Vec2(0, 900), [this] { onVideoBtn(); },
                            {.name = "mVideoBtn", .z = 10});
    GameData::addaniuTx(video);
    addCaption(video, "two_reward", 40, {.name = "mVideoLabel", .z = 10});

    // The button's picture is fully transparent, which leaves the caption to stand as a plain
    // link.
    Node* claim = addButton(mPanel, kPicture, mPanel->center() - Vec2(0, 1000), [this] { onQuitCallback(); },
                            {.name = "mClaimBtn", .opacity = 0});
    // The outline lifts the dark red off the scenery.
    addCaption(claim, "m_reward", 42, {.color = {190, 54, 1}, .outline = {{255, 232, 170}, 4}});
}

void SignInDialog::onVideoBtn() {
    if (mClaiming) return;
    playRewardedVideo(
        this, {.scenario = "SIGNIN", .placement = "signin;reward", .onReward = [this] { addBtnCallBack(true); }});
}

void SignInDialog::onQuitCallback() {
    if (mClaiming) return;
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    // The same tap claims or closes, depending on whether today's coins are still due.
    if (GameData::getInstance()->getSignInState()) {
        addBtnCallBack(false);
    } else {
        close();
    }
}

void SignInDialog::addBtnCallBack(bool doubled) {
    // Checked again here because the video's reward arrives long after the tap that onVideoBtn()
    // let through.
    if (mClaiming) return;
    // Read once and handed on, since addGold() moves the stored day forward.
    const int day = GameData::getInstance()->getCurSignInDay();
    Node* card = mPanel->getChildByName(cardName(day));
    // Without the day's card nothing is paid; the day stays open for the next visit, and the dialog still closes.
    if (!card) return close();
    mClaiming = true;
    if (Node* quit = getChildByName(kQuitButton)) quit->setVisible(false);
    card->removeChildByName(kGlow);
    setChildrenOpacity(card, kDoneOpacity);

    const char* flash = day == kLastDay ? "level7/qiandao_4.ExportJson" : "level7/qiandao_2.ExportJson";
    for (const char* stamp : {flash, "level7/qiandao_3.ExportJson"}) {
        addArmature(card, stamp, "Animation1", card->center(), {.name = "lbArmature"});
    }
    // Until this runs the day still counts as unclaimed in the player's data.
    scheduleOnce("upAddGold", 0.2f, [this, day, doubled] { addGold(day, doubled); });
}

void SignInDialog::addGold(int day, bool doubled) {
    const Node* card = mPanel->getChildByName(cardName(day));
    const Vec2 from = card ? card->getWorldBounds().center() : winSize().center();
    // Day 3 pays 100, or 200 after a video. The day is a valid index here, because only days 0 to
    // 6 have a card. The coins fly in the running scene, so closing the dialog does not take them
    // along.
    flyCoins(runningScene(), kDayCoins[day] * (doubled ? 2 : 1), "SIGN_IN", from, kFlyInZ);
    addParticles(this, "level7/qiandao_tx_1.plist", from, {.scale = 3, .z = 10});
    runAfter(this, 1.6f, [this] { close(); });

    GameData::getInstance()->setSignInState(false);
    GameData::getInstance()->setCurSignInDay(day + 1);
}

void SignInDialog::close() {
    // The callback is taken out of its member before it runs, so that nothing it sets off can run
    // it a second time.
    std::exchange(mFinishCallback, nullptr)(nullptr);
    removeFromParent();
}
