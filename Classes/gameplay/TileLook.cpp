/*
 * Turns a theme, colour, skin, gun and note length into picture and particle paths with their
 * scales; it draws nothing itself. The result of gunEffect is meant to be passed on to hitEffects,
 * which uses it only when neither a theme nor the flower gun brings particles of its own.
 */
#include "gameplay/TileLook.h"

#include <fmt/format.h>

#include "gameplay/BlockNode.h"

namespace {

std::string flowerPicture(int number) {
    return fmt::format("level4/gunflower_pic_{}.png", number);
}

// An empty result means that the gun has no particles, and hitEffects then returns an empty list.
// Guns 22 to 26 map to files 1 to 5: the long form of gun 24 is "level10/zx_3_tx_2.plist".
std::string gunParticles(int gun, bool longForm) {
    if (gun == 2 || gun == 4 || gun == 6) return {};
    if (gun >= 22 && gun <= 26) return fmt::format("level10/zx_{}_tx_{}.plist", gun - 21, longForm ? 2 : 1);
    switch (gun) {
        case 28: return "level13/H_new2.plist";
        case 29: return longForm ? "level13/H_sp.plist" : "level13/H_sp2.plist";
        case 30: return longForm ? "level19/H_dy2.plist" : "level19/H_dy1.plist";
        case 31: return longForm ? "christmas/skin/kuai_tuo_wei.plist" : "christmas/skin/dian_ji_zp.plist";
        default: return fmt::format("gameSc/tx/{}_tx_bai{}.plist", gun, longForm ? "_lianxu" : "");
    }
}

}  // namespace

std::string TileLook::whole() const {
    switch (theme) {
        case FieldTheme::Flower: return flowerPicture(color);
        case FieldTheme::Christmas: return fmt::format("christmas/skin/sd_jck_{}.png", color);
        case FieldTheme::Beach: return fmt::format("sandbeach/haixing_{}.png", color);
        default: return fmt::format("gameSc/{}_yx_pic_{}.png", skin, color);
    }
}

std::string TileLook::half() const {
    switch (theme) {
        // The flower pictures share one numbering: 1 to 3 are whole tiles, 4 to 6 halves, and 7 to
        // 9 the pieces of a long tile.
        case FieldTheme::Flower: return flowerPicture(color + 3);
        case FieldTheme::Christmas: return "christmas/skin/sd_tsk_jt.png";
        case FieldTheme::Beach: return fmt::format("sandbeach/shuiguo_{}.png", color);
        default: return "gameSc/cjb.png";
    }
}

// Filled in the order head, inner, body, end. Flower and Christmas look the same in each colour,
// with the whole tile of colour 1 and of colour 3 inside.
TileLook::Long TileLook::longPieces() const {
    const auto piece = [this](int number) { return fmt::format("gameSc/yx_pic_{}_{}.png", color, number); };
    switch (theme) {
        case FieldTheme::Flower: return {flowerPicture(7), flowerPicture(1), flowerPicture(8), flowerPicture(9)};
        case FieldTheme::Christmas:
            return {"christmas/skin/sd_tsk_tw0.png", "christmas/skin/sd_jck_3.png", "christmas/skin/sd_tsk_tw1.png",
                    "christmas/skin/sd_tsk_tw2.png"};
        case FieldTheme::Beach:
            return {"sandbeach/shatanqiu_1.png", whole(), "sandbeach/shatanqiu_2.png", "sandbeach/shatanqiu_3.png"};
        default: return {piece(3), whole(), piece(1), piece(2)};
    }
}

const char* TileLook::trail() const {
    return theme == FieldTheme::Beach ? "sandbeach/qipao2_tuowei.plist" : "gameSc/tx/tx_ck_1/tx_ck_5.plist";
}

GunEffect gunEffect(int gun, bool longForm) {
    // Guns 1 and 5 borrow the particles of 13, and 13 those of 5. The number is swapped once, so 5
    // doesn't come back to itself. The file and the scale both go by the swapped number.
    const int effectGun = gun == 1 || gun == 5 ? 13 : gun == 13 ? 5 : gun;
    const float factor = effectGun == 2 ? 0.8f : effectGun == 18 ? 1.3f : 1;
    return {gunParticles(effectGun, longForm), BlockNode::kBaseScale * factor};
}

std::vector<HitEffect> hitEffects(const TileLook& look, float length, int gun, const GunEffect& ownEffect) {
    const bool isLong = length > 1;
    const char* first = fieldNode::kTrail;
    const char* second = fieldNode::kSecondTrail;

    // The flower gun overrides the theme, so its shots burst into flowers on any field.
    switch (gun == kFlowerGun ? FieldTheme::Flower : look.theme) {
        case FieldTheme::Flower:
            if (isLong) return {{"level10/flower_3_2.plist", 1.2f, first}, {"level4/flower_3_3.plist", 1.2f, second}};
            return {{"level10/flower_3_2_2.plist", 1.2f}, {"level4/flower_2.plist", 1.2f}};
        case FieldTheme::Beach:
            if (isLong) return {{"sandbeach/shatanqiu_bz.plist", 1.25f, second}};
            // Up to half a row the tile shows the fruit picture of half(), so the particles have
            // to match that one.
            return {
                {fmt::format("sandbeach/{}_lz_{}.plist", length <= 0.5f ? "shuiguo" : "haixing", look.color), 2.5f}};
        case FieldTheme::Christmas:
            if (!isLong) return {{"christmas/skin/dian_ji_zp.plist", 3}};
            return {{"christmas/skin/kuai_tuo_wei.plist", 1, first}, {"christmas/skin/chang_bz.plist", 1.25f, second}};
        default:
            if (ownEffect.file.empty()) return {};
            // A short tile's effect gets the empty name, which marks it as one that the field need
            // not remove.
            return {{ownEffect.file, ownEffect.scale, isLong ? first : ""}};
    }
}
