/*
 * Puts a theme's background, sunset and star flash into the field, and lists the pictures that may
 * follow later. The node names are the only link between adding and removing, since no pointer is
 * kept here. One helper chooses the file both for the background shown and for the beach's later
 * ones, so the two can't drift apart.
 */
#include "gameplay/ThemeScenery.h"

#include "gui/CBackgroundControl.h"
#include "gui/Drift.h"
#include "gui/Kit.h"
#include "gui/Scenery.h"

namespace {

constexpr char kSunsetFrame[] = "sandbeach/sunset/xiyang_%d-fs8.png";
constexpr int kSunsetFrameCount = 16;

// `name` is the node's name in the field, used to add a strip and to remove it again. The speeds
// grow from -20 to -100 in the order the strips are added.
constexpr struct {
    const char* name;
    const char* picture;
    int speed;
} kChristmasStrips[] = {
    {"bg2", "christmas/skin/hou_shan.png", -20},
    {"bg3", "christmas/skin/zhong_sl.png", -50},
    {"bg4", "christmas/skin/zhong_cz.png", -70},
    {"bg5", "christmas/skin/qian_tp.png", -100},
};

// `index` matters only to the flower and default themes and `atSunset` only to the beach; the
// others ignore them.
std::string backgroundPicture(FieldTheme theme, int index, bool atSunset) {
    switch (theme) {
        case FieldTheme::Flower: return fmt::format("level4/gunflower_bg_{}.jpg", index);
        case FieldTheme::Christmas: return "christmas/skin/christmas_bg.png";
        case FieldTheme::Beach: return atSunset ? "sandbeach/shatan1_bg.png" : "sandbeach/shatan_bg.png";
        default: return skyPicture(index);
    }
}

void addChristmasSet(Node& field, Node& background) {
    // A child of the background, so it goes when the background is removed. The strips below are
    // children of the field and have to be removed by name.
    Node* figure = addSprite(&background, "christmas/skin/Santa_Claus.png", background.at(0.5f, 0.6f));
    drift(figure, figure->getPosition(), DriftAxes::Vertical);

    for (const auto& [name, picture, speed] : kChristmasStrips) {
        auto* strip = CBackgroundControl::create(picture, picture, CBackgroundControl::EBgDirection::Horizontal);
        strip->setMoveSpeed(speed);
        field.addChild(strip, 0, name);
        strip->start();
    }
}

}  // namespace

Node* ThemeScenery::addBackground(Node& field, FieldTheme theme, int index, bool atSunset) {
    if (theme == FieldTheme::Default) return addSky(&field, kBackground, index);
    // At -3 it lies behind the sun at -1 and the strips at 0.
    Node* background = addSprite(&field, backgroundPicture(theme, index, atSunset), winSize().center(),
                                 {.name = kBackground, .z = -3});
    if (theme == FieldTheme::Christmas) addChristmasSet(field, *background);
    return background;
}

void ThemeScenery::removeBackground(Node& field) {
    field.removeChildByName(kBackground);
    field.removeChildByName(kSunset);
    // Done for any theme, so the caller need not say which one was shown.
    for (const auto& strip : kChristmasStrips) field.removeChildByName(strip.name);
}

Node* ThemeScenery::addSunset(Node& field) {
    Node* sun =
        addSprite(&field, Text::fill(kSunsetFrame, 1), winSize().center() + Vec2(122, 478), {.name = kSunset, .z = -1});
    // One round of the 16 frames takes 2.4 seconds.
    sun->runAction(ambient(repeatForever(animateNumbered(kSunsetFrame, 1, kSunsetFrameCount, 0.15f))));
    return sun;
}

void ThemeScenery::addStarFlash(Node& field, float height) {
    Sprite* flash = addSprite(&field, kStarFlash, {field.getWidth() / 2, height}, {.opacity = 153, .scale = 0});
    flash->setBlend(Blend::Add);
    // Grows to 6 in 0.6 seconds while dimming from 153 to 76, then to 10 in 0.4 seconds while
    // fading out. It removes itself after that second, so it needs no name.
    flash->runAction(
        sequence(spawn(scaleTo(0.6f, 6), fadeTo(0.6f, 76)), spawn(scaleTo(0.4f, 10), fadeOut(0.4f)), removeSelf()));
}

std::vector<std::string> ThemeScenery::laterSkies(FieldTheme theme) {
    std::vector<std::string> skies;
    if (theme == FieldTheme::Default) {
        for (int index = 1; index <= kSkyCount; ++index) skies.push_back(skyPicture(index));
    } else if (theme == FieldTheme::Beach) {
        // The beach's file doesn't depend on the index, so the 1 is only a filler. Flower and
        // Christmas get an empty list.
        for (const bool atSunset : {false, true}) skies.push_back(backgroundPicture(theme, 1, atSunset));
    }
    return skies;
}

std::vector<std::string> ThemeScenery::laterPictures(FieldTheme theme) {
    std::vector<std::string> pictures;
    if (theme == FieldTheme::Default) {
        for (int index = 1; index <= kSkyCount; ++index) {
            for (int color = 1; color <= kSceneryCount; ++color) pictures.push_back(sceneryPicture(color, index));
        }
    } else if (theme == FieldTheme::Beach) {
        for (int frame = 1; frame <= kSunsetFrameCount; ++frame) pictures.push_back(Text::fill(kSunsetFrame, frame));
    }
    return pictures;
}
