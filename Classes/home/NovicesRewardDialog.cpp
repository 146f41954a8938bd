/*
 * Draws the three rewards as a row of cards on one content node, so that a single pop-in moves
 * cards, heading and button together. addCard builds the common frame and hands back the icon,
 * which addCards then decorates with the gun's armature or the coin sparkle. The button leads to
 * the base's claim. Building the view also has lasting effects: it raises a counter in GameData
 * and reports an event.
 */
#include "home/NovicesRewardDialog.h"

#include "gui/Kit.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "player/GameData.h"
#include "player/SlashEffect.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"

namespace {

// Shared by the pop-in and the celebration, so that particles and sound start together with the
// cards.
constexpr float kEntranceDelay = 0.5f;
constexpr Color kNameColor{150, 209, 255};

// The heading is a text key to be looked up, while the footer is finished text, such as a song
// title or an amount.
struct Card {
    /// From 1, left to right.
    int number;
    const char* headingKey;
    const char* icon;
    std::string footer;
    Color footerColor;
};

/// Gives the card's icon.
Node* addCard(Node* content, const Card& look) {
    // The middle card is number 2 at x 0, so 1 and 3 stand at -235 and 235. The number also picks
    // the heading's picture and the node's name.
    Node* card = addSprite(content, "level18/js3_bg_1.png", {235 * static_cast<float>(look.number - 2), 0},
                           {.name = fmt::format("rewardSp{}", look.number)});
    const Vec2 top = card->at(0.5f, 1);
    const Vec2 bottom = card->at(0.5f, 0);

    addSprite(card, fmt::format("level18/js3_pic_{}.png", look.number), top + Vec2(-10, -40),
              {.name = "mRewardLableTop"});
    Node* heading =
        addLabel(card, look.headingKey, 28, top + Vec2(-22, -40), {.maxWidth = 156, .name = "mRewardLable1"});
    heading->setSkew({4, 0});
    heading->setRotation(-4);

    Node* icon = addSprite(card, look.icon, card->center() + Vec2(0, 10), {.name = "rewardSp1"});
    addSprite(card, "level18/js3_pic_4.png", bottom + Vec2(0, 100))->setScaleY(2);
    addText(card, look.footer, 35, bottom + Vec2(0, 50),
            {.anchor = {0.5f, 0}, .color = look.footerColor, .maxWidth = card->getWidth() - 28});
    return icon;
}

}  // namespace

void NovicesRewardDialog::initView() {
    addSprite(this, "level18/gift_bg.jpg", winSize().center(), {.name = "bg1", .z = -3});
    addModalMask(this, 0);

    // The cards, heading and button are placed relative to this node, 100 above the middle of the
    // screen.
    Node* content = addNode(this, winSize().center() + Vec2(0, 100), {.name = "mNode"});
    addCaption(addSprite(content, "level18/js3_bg_2.png", {0, 310}), "pick_Rewards", 46, {.color = {186, 246, 255}});
    addNineSlice(content, "level18/js3_bg_3.png", {23, 23, 1, 1}, {710, 480}, {});
    addCards(content);
    addClaimButton(content);
    popIn(content, {{0.1f, 1}}, kEntranceDelay);
    runAfter(this, kEntranceDelay, [this] { celebrate(); });

    // Counts each time the view is built, and the base builds it on every entry.
    ++GameData::getInstance()->mOverGameNum;
    // Without a song there is no file name to report, so the event is left out.
    if (const SongModel* song = SongManager::getInstance()->getSong()) {
        ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList("newuser_firstoverpage", "song_name",
                                                                         song->getFileName());
    }
}

void NovicesRewardDialog::addCards(Node* content) {
    Node* gun = addCard(content, {1, "new_Weapons", "level5/js_pic_r1.png", getGunName(), kNameColor});
    // Hides the flat picture but keeps its node, whose centre and scale addGunArt uses for the
    // armature.
    gun->setOpacity(0);
    addGunArt(gun);
    addCard(content, {2, "new_song", "level5/js_pic_r2.png", getSongTitle(), kNameColor});
    addCoinSparkle(addCard(content, {3, "coin", "level18/js3_ic_1.png", fmt::format("+ {}", mCoins), {255, 242, 94}}));
}

void NovicesRewardDialog::addClaimButton(Node* content) {
    constexpr char kPicture[] = "level18/js3_bt_2.png";
    Node* button = addButton(content, kPicture, {0, -390}, [this] { onRewardAd(); }, {.name = "mAdLingqu"});
    // One round takes 1.2 s and ends at scale 1, so the next begins without a jump.
    button->runAction(ambient(repeatForever(scaleThrough({{0.3f, 1.05f}, {0.3f, 1}, {0.3f, 0.95f}, {0.3f, 1}}))));
    // The button's own picture is the stencil, which confines the shine to the button's shape.
    // Both must change together, hence the shared constant.
    createSlashOnNode(button, {.stencilImage = kPicture,
                               .shineImage = "level5/js_pic_8.png",
                               .moveTime = 0.6f,
                               .endDelay = 2,
                               .startDelay = 1});
    addCaption(button, "get_All", 42, {.color = {190, 54, 1}});
}

void NovicesRewardDialog::celebrate() {
    addParticles(this, "zhUi/js_tx_1.plist", winSize().center() + Vec2(0, 510), {.z = 2});
    // Placed 50 above the top edge of the screen.
    addParticles(this, "zhUi/caidai_texture.plist", winSize().at(0.5f, 1) + Vec2(0, 50), {.z = 2});
    SongManager::getInstance()->playEffect("mp3/tanchuang.mp3");
}
