// Showing a record in a row, whatever it showed before.
#include "songlist/SongSelectItem.h"

#include "gui/Kit.h"
#include "player/GameData.h"
#include "scene/ProgressTimer.h"
#include "songlist/BorderLight.h"
#include "songlist/SongRows.h"
#include "songs/SongIds.h"
#include "songs/SongRecordModel.h"

namespace {

// Ties a badge to the getter of its crowns and to the number by which the record announces its
// show.
struct Badge {
    int (SongRecordModel::*crowns)() const;
    /// The record's IsBadgeShow while this badge waits for its show; less one, its place in GameData::badgePoints.
    int pending;
};

// The order is that of mBadges and of the picture numbers, not of the pending values: expert is
// third but waits with 4, normal is fourth and waits with 3.
constexpr std::array<Badge, 4> kBadges{{{&SongRecordModel::getEasyCorwnCount, 1},
                                        {&SongRecordModel::getHardCorwnCount, 2},
                                        {&SongRecordModel::getExpertCorwnCount, 4},
                                        {&SongRecordModel::getNormalCorwnCount, 3}}};
constexpr int kCrownsForBadge = 3;

// Up to the best score, or without one up to the corner mark.
constexpr float kShortTitleWidth = 258;
// The wider limit is for rows without a best score. With one, the title must end before the crown.
constexpr float kLongTitleWidth = 430;

// Lock kind 1 reads "get" and 2 "unlock"; any other value, 0 included, reads "play".
const char* startKeyOf(int lockKind) {
    return lockKind == 1 ? "get_Button" : lockKind == 2 ? "unlock_Button" : "play_Button";
}

}  // namespace

// Each step sets its nodes for both outcomes, shown or hidden, because the row may still carry
// another song's state. A new step has to do the same.
void SongSelectItem::updateRecord(SongRecordModel* record, SONG_ITEM_TYPE itemType) {
    BaseSongSelectItem::updateRecord(record, itemType);
    // Without a record a built row is hidden. A row that has no nodes yet stays visible, as there
    // is nothing to show.
    if (!record) return setVisible(!mBackground);
    const bool isFirstBuild = !mBackground;
    if (isFirstBuild) initView();

    // The end spacer is only made invisible. The steps below still run, so it gets its size like
    // any other row.
    setVisible(record->getIconType() != songRow::kEndSpacer);
    updateItemSize();
    updateDecorations();
    updateBackground();
    updateIcon();
    updateBestScore();
    updateTexts();
    // A new row says "play" whatever the lock; the lock's own word comes with the first refresh.
    if (!isFirstBuild) mStartLabel->updateView(startKeyOf(mRecord->getIsLock()));
    updateTimeLock();
    updateBtnVisible();
    updatePrice();
    updateBadges();
    updateLikeIcon();
}

// Lock kind 1 or the always-open song. updateBackground() takes its picture from this.
bool SongSelectItem::IsPromoSong() const {
    return mRecord && (mRecord->getIsLock() == 1 || mRecord->getID() == songId::kAlwaysOpen);
}

void SongSelectItem::updateItemSize() {
    mItemSize = GameData::getRecordSize(mRecord, kSize);
    setContentSize(mItemSize);
    // The middle moves with the size, so the background has to be centred again after each change.
    mBackground->setPosition(center());
}

void SongSelectItem::updateDecorations() {
    const bool isHome = mRecord->getIconType() == songRow::kHome;
    const bool isCoinVideo = mRecord->getIconType() == songRow::kCoinVideo;
    // Each decoration is built when a row first needs it and then kept, so that scrolling only
    // switches its visibility.
    if (isHome && !mHomeDecoration) mHomeDecoration = addHomeDecoration();
    if (isCoinVideo && !mCoinVideoBanner) mCoinVideoBanner = addCoinVideoBanner();

    if (mHomeDecoration) mHomeDecoration->setVisible(isHome);
    if (mCoinVideoBanner) mCoinVideoBanner->setVisible(isCoinVideo);
    // All of a song's nodes are children of the background, so hiding it clears them away for both
    // special rows.
    mBackground->setVisible(!isHome && !isCoinVideo);
}

void SongSelectItem::updateBackground() {
    const char* picture = IsPromoSong() ? "level14/rm.png" : "level14/gqdb.png";
    mBackground->setPicture(picture);
    mBackground->setEnabled(mRecord->getID() == songId::kAlwaysOpen);

    // The light is made for the first highlighted record and afterwards only shown or hidden.
    if (mRecord->mIsHighlighted && !mBorderLight) {
        mBorderLight = createRotating(mBackground, picture, "rotating.png", 0, 1000, "clipperName", 0);
    }
    if (mBorderLight) mBorderLight->setVisible(mRecord->mIsHighlighted);
    mHotMark->setVisible(mRecord->getIsHot() != 0);
    // Reads the hot mark's visibility, so the line above has to come first. A song that is both
    // hot and new shows hot.
    mNewMark->setVisible(mRecord->getIsNewSong() && !mHotMark->isVisible());
}

void SongSelectItem::updateIcon() {
    showSongIcon();
    mHardMark->setVisible(mRecord->getIsHard() != 0);
    // Icon types from 1 up have a preview. The special rows, at 0 and below, have none.
    mPreviewButton->setVisible(mRecord->getIconType() >= 1);
    // Clears what the previous song's download left on the ring. If this song is downloading, its
    // next progress notice sets the right value.
    mDownloadRing->setPercentage(100);
    onShiTingAc();
}

void SongSelectItem::showSongIcon() {
    // The icon's children are placed for this size, and an icon from the server may have another.
    const Size size = mIcon->getContentSize();
    mIcon->setPicture(GameData::getInstance()->getSongIconIndex(mRecord->getIconType()));
    mIcon->setContentSize(size);
}

void SongSelectItem::updateBestScore() {
    // A score counts only if it is above 0 and the song is unlocked. The same condition decides
    // how much room the title gets, 258 or 430.
    const bool hasScore = mRecord->getAllBestScore() > 0 && mRecord->isSongUnlock();
    mBestCrown->setVisible(hasScore);
    mBestScore->setVisible(hasScore);
    mBestScore->setString(std::to_string(mRecord->getAllBestScore()));
    mTitle->setMaxWidth(hasScore ? kShortTitleWidth : kLongTitleWidth);
}

void SongSelectItem::updateTexts() {
    mTitle->setString(mRecord->getTitle());
    mAuthor->setString(mRecord->getAuthor());
    // Undoes the other colour that onLanguageNotified() may have left on a reused row.
    mAuthor->setColor(kQuietText);
    mTip->setVisible(mRecord->getIconType() == songRow::kAddSongs);
}

void SongSelectItem::onLanguageNotified() {
    if (!mRecord) return;
    updateTexts();
    // Has to follow updateTexts(), which sets the quiet colour.
    mAuthor->setColor({132, 78, 180});
}

void SongSelectItem::updateBtnVisible() {
    // Needed because the VIP notice can also call this directly, not just updateRecord().
    if (!mRecord) return;
    const bool invitesToAdd = mRecord->getIconType() == songRow::kAddSongs;
    mPlusButton->setVisible(invitesToAdd);
    mStartButton->setVisible(!invitesToAdd);
    mLikeButton->setVisible(!invitesToAdd);
}

void SongSelectItem::updatePrice() {
    mPrice->setString(std::to_string(mRecord->getUnlockValue()));
    // Comes after the text is set, because the pair is centred by its width, and "1000" is wider
    // than "50".
    centerRow({mPriceIcon, mPrice}, mPrice->getParent()->center(), 10);
}

void SongSelectItem::updateLikeIcon() {
    mLikeButton->setPicture(mRecord->getIsLiked() ? "level14/ax2.png" : "level14/ax1.png");
}

void SongSelectItem::updateBadges() {
    // The always-open song keeps its badges even if its icon type is that of the add-songs row.
    const bool isSong = mRecord->getIconType() != songRow::kAddSongs || mRecord->getID() == songId::kAlwaysOpen;
    for (int i = 0; i < kBadgeCount; ++i) {
        // Three crowns light a badge unless its show is still to come. With 3 hard crowns and a
        // pending value of 2 the hard badge stays dark; once the value is 0 it is lit.
        const bool isLit =
            (*mRecord.*kBadges[i].crowns)() >= kCrownsForBadge && mRecord->getIsBadgeShow() != kBadges[i].pending;
        // Removes an effect that onShowBadgeNotified() may have left here for another song.
        mBadges[i]->removeAllChildren();
        // The first badge is "level14/level1.png" when lit and "level14/Klevel1.png" when dark.
        mBadges[i]->setPicture(fmt::format("level14/{}level{}.png", isLit ? "" : "K", i + 1));
        mBadges[i]->setVisible(isSong && mRecord->isSongUnlock());
    }
}

void SongSelectItem::onShowBadgeNotified() {
    // A spare row of the table still holds a song, and must leave the show to the row in sight.
    const int pending = mRecord && isOnStage() ? mRecord->getIsBadgeShow() : 0;
    if (pending <= 0) return;
    // Cleared before updateRecord(), so that updateBadges() now draws the badge lit and a second
    // notice does not repeat the show.
    mRecord->setIsBadgeShow(0);
    updateRecord(mRecord);
    // The effect is added after updateRecord(), which empties the badges. A pending value of 4
    // plays it on the third badge, expert.
    for (int i = 0; i < kBadgeCount; ++i) {
        if (kBadges[i].pending != pending) continue;
        playArmatureOnce(mBadges[i], "animation/hz_effects2.ExportJson", "hz_effect2", mBadges[i]->center());
    }
}

// Keeps the badges' places on the screen by pending value and not by index: expert, third in the
// row, goes to slot 3 and normal to slot 2.
void SongSelectItem::storeBadgePoints() const {
    for (int i = 0; i < kBadgeCount; ++i) {
        GameData::getInstance()->badgePoints[kBadges[i].pending - 1] = mBadges[i]->getWorldBounds().center();
    }
}
