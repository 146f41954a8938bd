// Building a row's nodes. What they show is decided in SongSelectItemRecord.cpp.
#include "songlist/SongSelectItem.h"

#include "core/Random.h"
#include "gui/Kit.h"
#include "player/GameData.h"
#include "player/SlashEffect.h"
#include "scene/ProgressTimer.h"

namespace {

// From the centre of the background.
constexpr float kTextLeft = -170;
// Start, plus and Video stand at this offset from the centre of their background, and so does Gold
// when it has the place to itself. Moving it moves them all together.
constexpr Vec2 kActionOffset(250, -35);

constexpr float kButtonFontSize = 35;
constexpr Color kPriceText(170, 253, 255);
// The special rows' decorations are children of the row itself, beside the background at z -1, so
// this keeps them on top of it.
constexpr int kDecorationZ = 99;

/// An ad icon and a text, centred as a pair.
void addVideoCaption(Node* button, std::string_view icon, std::string_view key, Color color) {
    // Both nodes start at the origin because centerRow() places them as a pair, which it can do
    // only once both exist.
    auto* picture = addSprite(button, icon, {}, {.name = "IconAd"});
    auto* label = addLabel(button, key, kButtonFontSize, {}, {.color = color, .maxWidth = 84, .name = "IconLabel"});
    const auto layOut = [=] { centerRow({picture, label}, button->center(), 15); };
    layOut();
    // The caption's width changes with the language, so the pair has to be centred again or it
    // would sit off the middle. The lambda holds plain pointers to the button and its two
    // children, and the button itself is the observer.
    button->observe(notice::kNotifyLanguage, layOut);
}

}  // namespace

// Makes a row and fills it in one go. With a null record no nodes are built yet; the first
// updateRecord() that brings a record builds them.
SongSelectItem* SongSelectItem::create(SongRecordModel* record, Size size, SONG_ITEM_TYPE itemType,
                                       SONG_DIALOG_WAY songDialogLayer) {
    auto* row = make<SongSelectItem>();
    row->setItemSize(size);
    // The size has to be known before updateRecord(), which builds the nodes around center().
    row->setContentSize(size);
    // This too must come before updateRecord(): addUnlockButtons() reads the host while building,
    // and nothing places the Gold button again afterwards.
    row->setSongDialogLayer(songDialogLayer);
    row->updateRecord(record, itemType);
    return row;
}

// Runs once, from the first updateRecord() that has a record. The background comes first because
// the add functions hang their nodes on it, directly or through the icon. The observers come last,
// so that a notice finds the nodes its handler touches.
void SongSelectItem::initView() {
    // A press here goes to onUnlockClick() like those of the action buttons, but there it only
    // stores where the badges are.
    mBackground = addButton(this, "level14/gqdb.png", center(), [this](Node* sender) { onUnlockClick(sender); },
                            {.effect = EClickEffect::None, .name = "bg", .swallow = false, .z = -1});
    addIcon();
    addTexts();
    addProgressMarks();
    addButtons();
    addUnlockButtons();

    observe(notice::kNotifyLanguage, &SongSelectItem::onLanguageNotified);
    observe(notice::kNotifySonglist, &SongSelectItem::onShowBadgeNotified);
    observe(notice::kSetSongUnlock, &SongSelectItem::setSongUnlock);
    // This handler can also be called by hand from updateRecord(), since it takes no argument and
    // checks for a record itself.
    observe(notice::kOnVipCallBack, &SongSelectItem::updateBtnVisible);
    observe(notice::kOnShiTingAc, &SongSelectItem::onShiTingAc);
    observe(notice::kOnShiTingProgress, &SongSelectItem::onShiTingProgress);
}

// Adds the icon and what is fixed to it: the frame behind it, the hard mark, the light and the
// preview button with its download ring. The default picture also sets the size that
// showSongIcon() keeps for later pictures.
void SongSelectItem::addIcon() {
    mIcon = addSprite(mBackground, "NewUi/songIcon/default.png", mBackground->center() - Vec2(273, 0),
                      {.name = "icon", .scale = 0.96f});
    addCentered(mIcon, "level14/sy_bg_5.png", {.z = -1});
    mHardMark = addSprite(mIcon, "level2/sy_ic_6.png", mIcon->at(1, 0), {.anchor = anchor::kBottomRight});
    addArmature(mIcon, "NewUi/lb_guang.ExportJson", "lb_guang", {90, mIcon->getHeight() / 2});

    mPreviewButton = addButton(mIcon, "level14/bf.png", mIcon->center(), [this] { onShiTingBtn(); },
                               {.effect = EClickEffect::None, .name = "mShiTingtBtn", .swallow = false, .z = 10});
    // The whole icon takes the press, not just the small play picture in its middle.
    mPreviewButton->setTouchAreaSize(mIcon->getContentSize());
    mDownloadRing =
        put(mPreviewButton, ProgressTimer::create(vkr_CreateSprite("level14/mb.png")), mPreviewButton->center());
    // The ring is fed with what is left of a download, so it starts full and shrinks: at 30
    // percent loaded it stands at 70.
    mDownloadRing->setReverseDirection(true);
}

// Creates the labels at the left edge kTextLeft, empty except for the tip. updateTexts() and
// updateBestScore() fill the title and author and set the title's width, so none is given here.
void SongSelectItem::addTexts() {
    const auto line = [this](float y) { return mBackground->center() + Vec2(kTextLeft, y); };
    // The title sits at the bottom of a taller box, which keeps its capitals clear of the rim.
    mTitle = addText(
        mBackground, "", 30, line(53),
        {.anchor = anchor::kLeft, .box = {0, 48}, .color = {150, 209, 255}, .name = "title", .valign = VAlign::Bottom});
    mAuthor = addText(mBackground, "", 24, line(20),
                      {.anchor = anchor::kLeft,
                       .box = {0, 38},
                       .color = kQuietText,
                       .maxWidth = 330,
                       .name = "author",
                       .valign = VAlign::Bottom});
    // The tip lies across the title and author area, and updateTexts() shows it on the add-songs
    // row alone.
    mTip = addLabel(mBackground, "collectionTips", 30, line(0),
                    {.anchor = anchor::kLeft, .box = {300, 120}, .valign = VAlign::Center});
    mLockIcon = addSprite(mBackground, "buySc/sy_ic_2.png", line(-40), {.anchor = anchor::kLeft, .name = "lockIcon"});
    mCountdown = addText(mBackground, "", 30, line(-39) + Vec2(30, 0), {.anchor = anchor::kLeft, .name = "countdown"});
}

void SongSelectItem::addProgressMarks() {
    // The new and hot marks share one corner. updateBackground() sees to it that at most one of
    // them is visible.
    mNewMark = addSprite(mBackground, "level14/new.png", mBackground->at(1, 1), {.anchor = anchor::kTopRight});
    mHotMark = addSprite(mBackground, "level14/hot1.png", mBackground->at(1, 1), {.anchor = anchor::kTopRight});
    mBestCrown = addSprite(mBackground, "level14/best_score_crown.png", mBackground->at(0.5f, 1) + Vec2(118, -25));
    mBestScore = addText(mBackground, "", 28, mBestCrown->getPosition() + Vec2(mBestCrown->getWidth() + 6, -1),
                         {.anchor = anchor::kLeft, .color = kQuietText, .maxWidth = 110, .name = "bestScore"});
    // The badges are empty sprites until updateBadges() gives them pictures. They stand 50 apart,
    // at -175, -125, -75 and -25 from the centre, and their index is also the index into kBadges.
    for (int i = 0; i < kBadgeCount; ++i) {
        mBadges[i] = put(mBackground, Sprite::create(), mBackground->center() + Vec2(-175 + 50 * i, -40),
                         {.anchor = anchor::kLeft, .name = "badge"});
    }
}

// Start and plus lie on the same spot, and updateBtnVisible() shows exactly one of them. The like
// button has a place of its own to their left.
void SongSelectItem::addButtons() {
    const Vec2 position = mBackground->center() + kActionOffset;
    mStartButton = addActionButton(mBackground, "level14/kk4.png", "Start", position);
    // The label is kept because updateRecord() changes its key with the kind of lock when the row
    // is reused.
    mStartLabel = addCaption(mStartButton, "play_Button", kButtonFontSize, {.color = {119, 240, 207}});
    mPlusButton = addActionButton(mBackground, "level7/sdjb_bt_3.png", "Jia", position);
    addCentered(mPlusButton, "NewUi/songIcon/jia.png");
    mLikeButton = addButton(mBackground, "level14/ax1.png", mBackground->center() + Vec2(118, -35),
                            [this] { onLikeIconCallback(); },
                            {.effect = EClickEffect::Grey, .name = "likeButton", .swallow = false});
}

// Builds the two buttons that unlock for coins or for a video, both hidden. updatePrice() writes
// to the price nodes for every record, so they must exist even while the Gold button is not shown.
void SongSelectItem::addUnlockButtons() {
    const Vec2 position = mBackground->center() + kActionOffset;
    // In the coin list, or with ads switched off, Gold takes the usual action place. Otherwise it
    // moves 200 to the left, to x +50 from the centre, and leaves +250 to Video.
    const bool coinsOnly = mSongDialogLayer == kSongWayCoinList || !GameData::getInstance()->adSwitch;
    MySprite* gold = addActionButton(mBackground, "level14/kk1.png", "Gold", position - Vec2(coinsOnly ? 0 : 200, 0));
    // Icon and price are left at the origin here; updatePrice() centres them once the text, and so
    // its width, is known.
    mPriceIcon = addSprite(gold, "level14/gold2.png", {});
    mPrice = addText(gold, "", kButtonFontSize, {}, {.color = kPriceText});
    gold->setVisible(false);

    MySprite* video = addActionButton(mBackground, "level14/kk2.png", "Video", position);
    addVideoCaption(video, "level14/adbtn.png", "play_Button", {255, 238, 98});
    video->setVisible(false);
}

// The name is more than a label: _songItemSelect() picks the action by it, so renaming a button
// means changing the comparison there too. "Jia" matches none of them, because the add-songs row
// is answered before the names are looked at.
MySprite* SongSelectItem::addActionButton(Node* parent, std::string_view picture, std::string_view name,
                                          Vec2 position) {
    MySprite* button = addButton(parent, picture, position, [this](Node* sender) { onUnlockClick(sender); },
                                 {.name = name, .swallow = false});
    // The random start, between 0.5 and 1.5 seconds, keeps the shine of neighbouring rows from
    // running in step.
    createSlashOnNode(button, {.stencilImage = "level14/kk3.png",
                               .shineImage = "level14/tabg.png",
                               .moveTime = 0.5f,
                               .endDelay = 10,
                               .startDelay = Random::real(0.5f, 1.5f),
                               .fitHeight = false});
    return button;
}

// Hung on the row and not on the background, because updateDecorations() hides the background for
// this row and would hide its children with it.
Node* SongSelectItem::addHomeDecoration() {
    Node* scene = addArmature(this, "level17/sy_cj_1.ExportJson", "Animation1", center() + Vec2(-15, 20),
                              {.name = "bgArmature", .z = kDecorationZ});
    // The armature may be missing. The result is then null, and updateDecorations() tries again at
    // the next home record.
    if (scene) addParticles(scene, "level17/sycj_tx_1.plist", scene->center() + Vec2(0, 50), {.scale = 1.5f, .z = 2});
    return scene;
}

// Like the home decoration, a child of the row, so that it stays visible while the background is
// hidden. The coins of watchVideoForCoins() fly from its centre.
Node* SongSelectItem::addCoinVideoBanner() {
    Sprite* banner = addCentered(this, "ml_banner_coins.png", {.name = "videoItemBg", .z = kDecorationZ});
    MySprite* button = addActionButton(banner, "level14/kk1.png", "CoinVideo", banner->center() + Vec2(250, -50));
    addVideoCaption(button, "level14/ad.png", "get_Button", kPriceText);
    // The ad switch is read once, when the banner is built; reusing the row does not read it
    // again.
    button->setVisible(GameData::getInstance()->adSwitch);
    return banner;
}

// The position is relative to the background, the button's parent, and not to the row or the
// screen. Before the nodes are built it is the origin.
Vec2 SongSelectItem::getPlayBtnPos() const {
    return mStartButton ? mStartButton->getPosition() : Vec2();
}

Size SongSelectItem::getPlayBtnSize() const {
    return mStartButton ? mStartButton->getContentSize() : Size();
}
