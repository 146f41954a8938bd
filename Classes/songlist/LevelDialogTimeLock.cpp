// The dialog's time-lock panel: how long until the song opens, and the coins that open it now. The device's clock,
// corrected by the network's, counts down.
#include "songlist/LevelDialog.h"

#include "app/MultiLanguageManager.h"
#include "core/Clock.h"
#include "gui/Kit.h"
#include "player/GameData.h"
#include "rewards/RewardCoins.h"
#include "scene/BitmapLabel.h"
#include "songs/SongManager.h"
#include "songs/SongRecordModel.h"

namespace {

// A record with this lock time has no countdown: addBuyLayer() shows a text in its place, and only
// the coin button is left.
constexpr int kNoLockTime = -1;
constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
/// A longer wait comes from a wrong clock.
constexpr std::int64_t kLongestWait = 7 * kDay;
// The same strings that spellCountdown() gives for 0 seconds in the two reading directions.
constexpr char kZero[] = "00:00;00<00=", kZeroRightToLeft[] = "=00<00;00:00";

// The lock states 0 and 1 both count as open; with other values the countdown goes on.
bool isAvailable(const SongRecordModel& record) {
    return record.getIsLock() == 0 || record.getIsLock() == 1;
}

bool readsRightToLeft() {
    return MultiLanguageManager::getInstance()->getCurLanguageType() == language::kArabic;
}

}  // namespace

// Expects a count that is not negative. 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds:
// "01:02;03<04=", or "=04<03;02:01" from right to left. Days are not wrapped, while hours are
// taken modulo 24.
std::string LevelDialog::spellCountdown(std::int64_t seconds, bool rightToLeft) {
    const std::int64_t days = seconds / kDay, hours = seconds / kHour % 24, minutes = seconds % kHour / kMinute,
                       rest = seconds % kMinute;
    return rightToLeft ? fmt::format("={:02}<{:02};{:02}:{:02}", rest, minutes, hours, days)
                       : fmt::format("{:02}:{:02};{:02}<{:02}=", days, hours, minutes, rest);
}

void LevelDialog::addBuyLayer() {
    if (!startPanel()) return;
    // The local pointer remembers which panel this call built, for the comparison after
    // addCountdown().
    Sprite* panel = mPanel = addSprite(this, "buySc/gqgm_bg_1.png", winSize().at(0.5f, 0.53f), {.scale = 0.01f});
    addShiTing();
    // The new preview button is named "st", so this call acts as its first tap and plays or
    // fetches the preview.
    onStCallBack();
    popInPanel();
    addButton(mPanel, "NewUi/music/tc_guanbi.png", mPanel->at(0.942f, 0.94f), [this] { onQuitCallback(); },
              {.effect = EClickEffect::Grey});
    addText(mPanel, mRecord->getTitle(), 42, mPanel->at(0.5f, 1) - Vec2(0, 39),
            {.anchor = anchor::kTop, .maxWidth = mPanel->getWidth() - 160});
    if (mRecord->getLockTime() == kNoLockTime) {
        addLabel(mPanel, "paidUnlock_Song", 40, mPanel->center() + Vec2(0, 80),
                 {.align = HAlign::Center, .maxWidth = mPanel->getWidth() - 80});
    } else {
        addCountdown();
        // A song that is open already has had its difficulty panel built instead.
        if (mPanel != panel) return;
    }
    addCoinButton();
}

void LevelDialog::addCountdown() {
    addLabel(mPanel, "unlock_Countdown", 28, mPanel->center() + Vec2(0, 130),
             {.align = HAlign::Center, .color = {154, 83, 225}, .maxWidth = mPanel->getWidth() - 80});
    mCountdown = addBitmapText(mPanel, "buySc/gqgm_t_1.fnt", kZero, mPanel->center() + Vec2(0, 40));
    // The timer is set before the first update, because that update may find the song open and
    // unschedule it; the other way round the timer would be left running. The direct call also
    // spares the label a second of zeros.
    schedule(&LevelDialog::remainingTimeUpdate, 1);
    remainingTimeUpdate();
}

void LevelDialog::addCoinButton() {
    Node* button = addButton(mPanel, "buySc/gqgm_bt_2.png", mPanel->center() - Vec2(0, 170),
                             [this] { onBuyGoldCallback(); }, {.name = "buyGold"});
    const float middle = button->getWidth() / 2;
    addLabel(button, "play_Now", 36, {middle - 70, button->getHeight() / 2}, {.maxWidth = 190});
    addSprite(button, "level7/msxz_ic_9.png", button->at(0, 0.65f) + Vec2(middle + 100, 0));
    addText(button, std::to_string(mRecord->getLockValue()), 41, button->at(0, 0.25f) + Vec2(middle + 100, 0));
}

// Each tick looks at the record first, so a lock lifted elsewhere swaps this panel for the
// difficulty pages. Reaching zero does not open the song here: the zeros stay until the lock state
// changes.
void LevelDialog::remainingTimeUpdate() {
    if (!mRecord) return;
    if (isAvailable(*mRecord)) {
        unschedule(&LevelDialog::remainingTimeUpdate);
        return addSongLayer();
    }
    if (!mCountdown) return;

    const GameData* player = GameData::getInstance();
    // Start of the wait plus its length, less the corrected time: a start at 1000 with a wait of
    // 600 leaves 300 at 1300. The first term is widened so that the sum is made in 64 bits.
    std::int64_t remaining = std::int64_t{player->getOpenTime(mRecord->getID())} + mRecord->getLockTime() -
                             (player->getJetLag() + Clock::nowSeconds());
    if (remaining > kLongestWait) remaining = mRecord->getLockTime();
    if (remaining < 1) {
        // Written once, as later ticks would only repeat it. The label starts with the
        // left-to-right zeros, so Arabic needs this change.
        if (!std::exchange(mZeroShown, true)) mCountdown->setString(readsRightToLeft() ? kZeroRightToLeft : kZero);
        return;
    }
    mCountdown->setString(spellCountdown(remaining, readsRightToLeft()));
}

void LevelDialog::onBuyGoldCallback() {
    if (!mRecord) return;
    // The callbacks below may take the dialog out of its parent; this reference keeps it alive
    // until addSongLayer() has returned.
    RefPtr<LevelDialog> keep(this);
    GameData* player = GameData::getInstance();
    const int price = mRecord->getLockValue();
    // Too few coins change nothing in the record or the balance. A balance equal to the price is
    // enough and leaves 0.
    if (player->getGoldNum() < price) {
        SongManager::getInstance()->playEffect("mp3/btn.mp3");
        if (player->adSwitch) addChild(RewardCoins::create(), 110);
        return;
    }

    SongManager::getInstance()->playEffect("mp3/unlock_song.mp3");
    player->setGoldNum(player->getGoldNum() - price);
    // Sent after the balance has changed, so that listeners read the new amount.
    postNotification(notice::kGoldUp);
    if (mBuyCallback) mBuyCallback(this);
    // Without this the next tick could find the record open and build the difficulty panel a
    // second time.
    unschedule(&LevelDialog::remainingTimeUpdate);
    addSongLayer();
}
