/*
 * Builds the children once, in the constructor, and leaves them without a song until updateRecord
 * fills them in. One row can therefore show one song after another. The button's tag ties it to
 * the current song: updateRecord stores the id there, and a tap passes it to the callback.
 */
#include "settings/SongDownloadRow.h"

#include "gui/Kit.h"
#include "player/GameData.h"
#include "songs/SongRecordModel.h"

namespace {
constexpr char kDownloadButton[] = "level7/sy_bt_11.png";
constexpr char kDeleteButton[] = "level7/sy_bt_8.png";
}  // namespace

SongDownloadRow::SongDownloadRow(Callback<void(int)> onClick) {
    setPicture("NewUi/music/liebiao_di.png");
    // Title, author and mark share a left edge 170 left of the centre and differ only in height.
    const auto column = [this](float rise) { return center() + Vec2(-170, rise); };
    mIcon = put(this, Sprite::create(), at(0, 0.5f), {.anchor = anchor::kLeft, .name = "mIcon"});
    mTitle = addText(this, "", 30, column(50), {.anchor = anchor::kLeft, .maxWidth = 480, .name = "mTitle"});
    mAuthor = addText(this, "", 25, column(12),
                      {.anchor = anchor::kLeft, .maxWidth = 310, .name = "mAuthor", .opacity = 153});
    mHaveMark = addSprite(this, "level11/H_xz_5.png", column(-33), {.anchor = anchor::kLeft, .name = "mHaveSp"});

    mButton =
        addButton(this, kDownloadButton, center() + Vec2(235, -33),
                  [onClick](Node* button) { onClick(button->getTag()); }, {.name = "mStartBtn", .swallow = false});
    mCaption = addCaption(mButton, "download", 30, {.name = "mStarBtnLabel", .outline = {{20, 60, 70}, 2}});
    mWaitMark = addCentered(mButton, "level3/szxz_bt_2.png", {.name = "mZtSp", .visible = false});
}

void SongDownloadRow::updateRecord(const SongRecordModel& record, State state) {
    mIcon->setPicture(GameData::getInstance()->getSongIconIndex(record.getIconType()));
    mTitle->setString(record.getTitle());
    mAuthor->setString(record.getAuthor());

    // Absent and Downloading share the download picture and caption; showWaitMark then tells them
    // apart.
    const bool isPresent = state == State::Present;
    mHaveMark->setVisible(isPresent);
    mButton->setTag(record.getID());
    mButton->setPicture(isPresent ? kDeleteButton : kDownloadButton);
    mCaption->updateView(isPresent ? "delete" : "download");
    showWaitMark(state == State::Downloading);
}

// The caption and the mark take turns on the button. Old actions are stopped first because a
// waiting row may be updated many times, and each call would otherwise add another spin to the
// running one.
void SongDownloadRow::showWaitMark(bool isWaiting) {
    mCaption->setVisible(!isWaiting);
    mWaitMark->setVisible(isWaiting);
    mWaitMark->stopAllActions();
    if (isWaiting) mWaitMark->runAction(spin(1, 700));
}
