/*
 * Shows one song with its preview and lets the player step to its neighbours. The contents are
 * built on the first entry, from the record that create stored. An arrow swaps mRecord and calls
 * reset, which rewrites the texts, the button and the preview in place instead of building again.
 * Entering shows the native ad banner, and leaving hides it and stops the song.
 */
#include "songlist/UnlockSongDialog.h"

#include "gui/Kit.h"
#include "myad/MobileAdsLibrary.h"
#include "player/GameData.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr Color kOrange{251, 135, 40};
constexpr Color kDisabledTint{120, 110, 150};

}  // namespace

UnlockSongDialog* UnlockSongDialog::create(SongRecordModel* record) {
    UnlockSongDialog* dialog = make<UnlockSongDialog>();
    dialog->setBgPNG("img/dialog_unlock_top.png");
    dialog->setRecord(record);
    return dialog;
}

void UnlockSongDialog::onEnter() {
    BaseDialog::onEnter();
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    ads->setVerticalGravity(0);
    ads->showNativeBanner(true);
    // The flag keeps a second entry from adding another set of buttons and texts to the panel,
    // while the banner is shown on every entry.
    if (!std::exchange(mIsBuilt, true)) initView();
}

void UnlockSongDialog::onExit() {
    MobileAdsLibrary::getInstance()->hideNativeBanner();
    SongManager::getInstance()->stopPlaySong();
    BaseDialog::onExit();
}

void UnlockSongDialog::onConfirmClick(Node*) {
    // The dialog stays up after a confirm, so the banner is hidden here rather than left to
    // onExit.
    MobileAdsLibrary::getInstance()->hideNativeBanner();
    if (mConfirmCallback) mConfirmCallback(this);
}

void UnlockSongDialog::initView() {
    addCloseButton();
    // Without a record the dialog has only its close button, and the fields that addSong fills
    // stay null.
    if (mRecord) addSong();
    keepClearOfBanner();
}

void UnlockSongDialog::addCloseButton() {
    // The base's button stays, out of sight, for whoever looks for it.
    if (mCancelButton) {
        mCancelButton->setColor({11, 248, 173});
        mCancelButton->setOpacity(78);
        mCancelButton->setVisible(false);
    }
    // A panel that has no width yet gets a fixed place further to the left.
    const Vec2 place = mPanel->getWidth() > 0 ? Vec2(660, 360) : Vec2(300, 360);
    addButton(mPanel, "unlock/cancel.png", place, [this](Node* sender) { onCancelClick(sender); },
              {.effect = EClickEffect::Grey, .touchScale = 2, .z = 1});
}

void UnlockSongDialog::addSong() {
    const float middle = mPanel->getWidth() / 2;
    mTitle = addText(mPanel, titleText(), 35, {middle, 174}, {.color = {48, 150, 255}, .maxWidth = 560, .z = 1});
    Sprite* disc = addSprite(mPanel, "img/unlock/disc_bg.png", {middle, 330});
    disc->runAction(ambient(spin(3, 180)));
    const Vec2 centre = disc->getPosition();
    // Each arrow is anchored by its inner edge, 105 from the disc's centre, so a wider picture
    // grows outwards and not over the disc.
    addButton(mPanel, "unlock/listen_last.png", centre - Vec2(105, 0), [this] { onLastCallback(); },
              {.anchor = anchor::kRight, .effect = EClickEffect::Grey, .name = "last"});
    addButton(mPanel, "unlock/listen_next.png", centre + Vec2(105, 0), [this] { onNextCallback(); },
              {.anchor = anchor::kLeft, .effect = EClickEffect::Grey, .name = "next"});

    mActionButton = addButton(mPanel, "unlock/btn.png", {middle, 80}, [this](Node* sender) { onConfirmClick(sender); });
    mPlayLabel = addCaption(mActionButton, "btn_play", 41, {.color = kOrange});
    mLevelLabel = addCaptionText(mActionButton, levelText("Finish %d Level"), 38, {.color = kOrange});
    updateButtonView();
    SongManager::getInstance()->playSong(mRecord->getID());
}

void UnlockSongDialog::keepClearOfBanner() {
    const float banner = MobileAdsLibrary::getInstance()->getBannerHeight();
    const float lowerEdge = mPanel->getPositionY() - mPanel->getHeight() / 2;
    // With a banner of 200 and a panel 600 high centred at 400, the lower edge is at 100; the
    // panel moves to 510, which puts that edge at 210, 10 above the banner. A panel already clear
    // of the banner stays put.
    if (banner > lowerEdge) mPanel->setPositionY(mPanel->getPositionY() + banner - lowerEdge + 10);
}

std::string UnlockSongDialog::titleText() const {
    return fmt::format("{}. {}", mRecord->getIndex(), mRecord->getTitle());
}

std::string UnlockSongDialog::levelText(std::string_view patternKey) const {
    const GameData* player = GameData::getInstance();
    // The one discounted song shows its lowered level: a song that opens at 12 with a discount
    // value of 8 shows 8.
    const bool isDiscounted = mRecord->getID() == player->getDiscountSongId();
    return Text::fill(getLocalString(patternKey),
                      isDiscounted ? player->getDiscountSongValue() : mRecord->getUnlockVal());
}

void UnlockSongDialog::updateButtonView() {
    if (!mActionButton || !mRecord) return;
    // Both captions and the button go back to their plain state first, since the song before may
    // have left the button disabled and tinted.
    mPlayLabel->setVisible(false);
    mLevelLabel->setVisible(false);
    mActionButton->setEnabled(true);
    mActionButton->setColor(Color::White);
    if (mRecord->isAvailableForPlay()) {
        mPlayLabel->setVisible(true);
    } else if (mRecord->getUnlockType() == kSongUnlockLevel) {
        mLevelLabel->setVisible(true);
        mActionButton->setEnabled(false);
        mActionButton->setColor(kDisabledTint);
    }
}

void UnlockSongDialog::showNextSong(bool forward) {
    SongManager::getInstance()->playClickEffect();
    if (!mRecord) return;
    SongRecordModel* song = SongRecordManager::getInstance()->getNextSong(mRecord->getID(), forward, false);
    // With no neighbour to go to, the current song stays and its preview plays on; only the click
    // is heard.
    if (!song) return;
    mRecord = song;
    reset();
}

void UnlockSongDialog::reset() {
    // The title is made in addSong, so a null one means there is nothing on the panel to refresh.
    if (!mTitle) return;
    mTitle->setString(titleText());
    mLevelLabel->setString(levelText("Checkpoint"));
    updateButtonView();
    SongManager::getInstance()->playSong(mRecord->getID());
}
