/*
 * Draws the same three rewards as a panel with the coins on top and the song and gun side by side
 * below. The fixed part of each card is a constant, while the footer is passed separately because
 * amount, title and gun name are known only at run time. Everything hangs from the scaled panel,
 * and the button leads to the claim shared with the other look.
 */
#include "home/RuStoreNewbeeRewardDialog.h"

#include "core/Random.h"
#include "gui/Kit.h"

namespace {

struct Card {
    // Goes only into the node's name, "rewardSp0" to "rewardSp2"; the position comes from place.
    int number;
    const char* picture;
    const char* icon;
    const char* headingKey;
    /// In fractions of the panel.
    Vec2 place;
    // Distance from the card's bottom edge, in the card's own units and not a fraction.
    float footerHeight;
    Color footerColor;
};

constexpr Card kCoinCard{0,  "rs_reward_gold.png", "rs_icon_gold.png", "rs_newbee_reward_gold_coin", {0.5f, 0.64f},
                         50, {255, 200, 69}};
constexpr Card kSongCard{1,  "rs_reward_music.png", "rs_icon_music.png", "rs_newbee_reward_new_music", {0.27f, 0.28f},
                         60, {255, 255, 255}};
constexpr Card kGunCard{2,  "rs_reward_weapon.png", "rs_icon_weapon.png", "rs_newbee_reward_new_weapon", {0.72f, 0.28f},
                        60, {255, 255, 255}};

// Takes the bare file name: "rs_bg.png" becomes "rustore/newbee_reward/rs_bg.png".
std::string picture(std::string_view name) {
    return fmt::format("rustore/newbee_reward/{}", name);
}

/// Gives the card's icon.
Node* addCard(Node* panel, const Card& look, std::string_view footer) {
    Node* card = addSprite(panel, picture(look.picture), panel->at(look.place.x, look.place.y),
                           {.name = fmt::format("rewardSp{}", look.number)});
    addLabel(card, look.headingKey, 28, card->at(0.5f, 1) + Vec2(-50, -40), {.maxWidth = 230, .name = "mRewardLable1"});
    addText(card, footer, 48, card->at(0.5f, 0) + Vec2(0, look.footerHeight),
            {.anchor = {0.5f, 0}, .color = look.footerColor, .maxWidth = card->getWidth() - 40});
    return addSprite(card, picture(look.icon), card->center() + Vec2(0, 25), {.name = "rewardSp1"});
}

}  // namespace

void RuStoreNewbeeRewardDialog::initView() {
    addModalMask(this, 0)->setName(nodeName::kBgLayer);
    Node* background = addSprite(this, picture("rs_bg.png"), winSize().center(), {.name = "imgBg"});
    // The scale applies to everything inside, so a footer of size 48 appears at about 32.
    // Positions and widths below are in the panel's unscaled units.
    Node* panel = addCentered(background, picture("rs_bg_2.png"), {.scale = 0.67f});
    Node* title = addSprite(panel, picture("rs_title.png"), panel->at(0.5f, 1) + Vec2(0, -34), {.scale = 0.88f});
    addLabel(title, "pick_Rewards", 72, title->at(0.5f, 0.58f), {.maxWidth = title->getWidth() * 0.66f});
    addCards(panel);
    addClaimButton(panel);
}

void RuStoreNewbeeRewardDialog::addCards(Node* panel) {
    addCoinSparkle(addCard(panel, kCoinCard, fmt::format("+{}", mCoins)));
    addCard(panel, kSongCard, getSongTitle());
    // The icon's picture stays visible here, with the armature added to it.
    addGunArt(addCard(panel, kGunCard, getGunName()));
}

void RuStoreNewbeeRewardDialog::addClaimButton(Node* panel) {
    Node* button =
        addButton(panel, picture("rs_btn_free.png"), {panel->getWidth() / 2, -100}, [this] { onGetReward(); });
    // A pulse lasts 0.36 s and ends at scale 1, followed by a pause. The random part of the pause
    // is drawn once, as the action is built, so it stays the same from round to round.
    button->runAction(ambient(loop(scaleThrough({{0.06f, 1.03f}, {0.12f, 0.97f}, {0.12f, 1.03f}, {0.06f, 1}}),
                                   delay(1.5f + Random::unit()))));

    // Leaves 60 free on either side of the texts.
    const float maxWidth = button->getWidth() - 120;
    // Shared by the old price and the line, so that the line runs through the middle of the text.
    // The line is added after the label to lie over it.
    const Vec2 oldPrice = button->center() + Vec2(0, -25);
    addLabel(button, "rs_newbee_reward_current_price", 48, button->center() + Vec2(0, 25),
             {.color = {179, 52, 35}, .maxWidth = maxWidth});
    addLabel(button, "rs_newbee_reward_origin_price", 36, oldPrice, {.color = {229, 150, 48}, .maxWidth = maxWidth});
    addSprite(button, picture("rs_btn_line.png"), oldPrice);
}
