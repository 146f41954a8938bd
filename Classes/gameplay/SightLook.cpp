/*
 * Builds the sight's looks from two tables, one by gun and one by theme. A look is a base picture
 * with numbered parts; build creates the base and addPart hangs the parts on it under names made
 * from their numbers. The part method finds them again by the same numbers, so a number in the
 * tables must not change without the code that asks for it. A finished look has no parent yet, and
 * the caller has to hang it.
 */
#include "gameplay/SightLook.h"

#include <array>
#include <map>

#include "gui/Kit.h"

namespace {

constexpr char kArmatureName[] = "mCrosshairArmature";
constexpr int kPulsarGun = 11;
constexpr int kLongshotGun = 6;
// Names for Look::hidden, so that the table's rows can be read.
constexpr bool kHidden = true, kShown = false;

// The number is the part's identity within its look, not its place in the list. Gaps are allowed:
// gun 7 has parts 1, 2 and 4 to 7.
struct Part {
    int number;
    std::string picture;
    /// From the look's centre.
    Vec2 offset;
    Vec2 anchor = anchor::kCenter;
    float rotation = 0;
    Vec2 scale{1, 1};
    bool flipped = false;
    int z = 0;
    /// A part that carries one is hidden itself.
    const char* armature = nullptr;
};

// A hidden base is still created with opacity 0, since its centre places the parts. The scale is
// set on the base that carries them.
struct Look {
    std::string picture;
    bool hidden;
    float scale;
    std::vector<Part> parts;
};

std::string classic(std::string_view name) {
    return fmt::format("crosshair/{}.png", name);
}

std::string layer(int set, int number) {
    // Set 7 and number 2 give crosshairnew/nzuxin_7_2.png.
    return fmt::format("crosshairnew/nzuxin_{}_{}.png", set, number);
}

/// The set's first `count` pictures on top of each other, and then `more`.
Look layered(int set, int count, float scale = 1, const std::vector<Part>& more = {}) {
    // Picture 0 is the hidden base, and the stacked parts start at 1. A count of 0 leaves just the
    // base and `more`, as gun 11 needs with its own numbering.
    Look look{layer(set, 0), kHidden, scale, {}};
    for (int number = 1; number <= count; ++number) look.parts.push_back({number, layer(set, number)});
    look.parts.insert(look.parts.end(), more.begin(), more.end());
    return look;
}

/// Three layers under four arms that stand out from the centre.
Look armed(int set, float scale, std::array<int, 3> layers, int arm, Vec2 armAnchor) {
    Look look = layered(set, 0, scale);
    // Part numbers run on whatever pictures are used. For gun 9, parts 1 to 3 show pictures 2, 3
    // and 4, while picture 1 is the arm.
    for (int i = 0; i < 3; ++i) look.parts.push_back({1 + i, layer(set, layers[i])});
    // The turns are 360, 450, 540 and 630 degrees, which look like 0, 90, 180 and 270. The anchor
    // at the arm's end keeps that end at the centre.
    for (int i = 0; i < 4; ++i) look.parts.push_back({4 + i, layer(set, arm), {}, armAnchor, 360 + 90.0f * i});
    return look;
}

// The same picture serves as the base and as part 1, both invisible; what is seen is the armature
// on part 1. Several guns share frame 5 and differ in their armature.
Look animated(int frame, const char* armature, float scale = 1.3f) {
    const std::string picture = fmt::format("level10/xx_{}.png", frame);
    return {picture, kHidden, 1, {{.number = 1, .picture = picture, .scale = {scale, scale}, .armature = armature}}};
}

// clang-format off
const std::map<int, Look>& gunLooks() {
    using anchor::kBottom, anchor::kCenter, anchor::kLeft, anchor::kRight, anchor::kTop;
    // Filled at the first call and kept from then on, so the returned reference stays valid. Gun
    // 27 has no entry: addCrosshairNode and fireLook treat it as the flower theme.
    static const std::map<int, Look> looks{
        {1, {classic("11_2"), kHidden, 1, {{1, classic("11_1")}}}},
        {2, {classic("zx_2_1"), kShown, 1, {
            {.number = 1, .picture = classic("zx_2_2"), .offset = {-27, 0}, .scale = {0.77f, 1}},
            {2, classic("zx_2_2"), {-62, 0}},
            {.number = 3, .picture = classic("zx_2_3"), .offset = {-94, 0}, .flipped = true},
            {.number = 4, .picture = classic("zx_2_2"), .offset = {27, 0}, .scale = {0.77f, 1}},
            {5, classic("zx_2_2"), {62, 0}},
            {6, classic("zx_2_3"), {94, 0}}}}},
        {3, {classic("zx_3_1"), kShown, 1, {{1, classic("zx_3_2")}, {2, classic("zx_3_3")}}}},
        {4, {classic("zx_4_2"), kShown, 1, {
            {1, classic("zx_4_1"), {-97, 3}},
            {.number = 2, .picture = classic("zx_4_1"), .offset = {97, 3}, .flipped = true},
            {3, classic("zx_4_3"), {0, -85}}}}},
        {5, layered(7, 2)},
        {6, {classic("zx_6"), kShown, 1, {}}},
        {7, layered(1, 2, 1.3f, {
            {4, layer(1, 4), {}, {0.5f, 0.2f}},
            {5, layer(1, 5), {}, {0.2f, 0.5f}},
            {6, layer(1, 6), {}, {0.5f, 0.8f}},
            {7, layer(1, 7), {}, {0.8f, 0.5f}}})},
        {8, layered(2, 3, 1.3f)},
        {9, armed(3, 1.3f, {2, 3, 4}, 1, kLeft)},
        {10, layered(4, 2, 1.3f, {
            {3, layer(4, 3), {-41, 5}},
            {4, layer(4, 4), {41, 5}},
            {5, layer(4, 5), {0, 1}, kBottom},
            {6, layer(4, 6), {1, 0}, kLeft},
            {7, layer(4, 7), {0, -1}, kTop},
            {8, layer(4, 8), {-1, 0}, kRight}})},
        {11, layered(5, 0, 1.3f, {
            {.number = 1, .picture = layer(5, 3), .scale = {0, 0}},
            {2, layer(5, 1), {}, kBottom},
            {3, layer(5, 2), {}, kTop},
            {4, layer(5, 4), {-25, 0}, kRight},
            {5, layer(5, 5), {25, 0}, kLeft}})},
        {12, layered(6, 3)},
        {13, {classic("zx_5_2"), kShown, 1, {
            {0, classic("zx_5_1"), {0, 45}},
            {1, classic("zx_5_1"), {-45, 0}, kCenter, 90},
            {2, classic("zx_5_1"), {0, -45}},
            {3, classic("zx_5_1"), {45, 0}, kCenter, 90}}}},
        {14, layered(8, 2)},
        {15, armed(9, 0.8f, {1, 2, 4}, 3, kRight)},
        {16, layered(10, 2)},
        {17, layered(11, 2)},
        {18, layered(12, 2)},
        {19, layered(13, 3)},
        {20, layered(14, 1, 1, {
            {.number = 2, .picture = layer(14, 3), .offset = {0, -60}, .anchor = kTop, .z = -1},
            {.number = 3, .picture = layer(14, 2), .offset = {-30, 0}, .anchor = kRight, .z = -1},
            {.number = 4, .picture = layer(14, 2), .offset = {30, 0}, .anchor = kRight, .rotation = 180, .z = -1}})},
        {21, layered(15, 2)},
        {22, animated(1, "level10/n_zx_1.ExportJson")},
        {23, animated(2, "level10/n_zx_2.ExportJson")},
        {24, animated(3, "level10/n_zx_3.ExportJson")},
        {25, animated(4, "level10/n_zx_4.ExportJson")},
        {26, animated(5, "level10/n_zx_5.ExportJson")},
        {28, animated(5, "level13/NewAnimation.ExportJson")},
        {29, animated(5, "level13/space02.ExportJson")},
        {30, animated(5, "level19/SDzx.ExportJson", 1)},
    };
    return looks;
}

const std::map<FieldTheme, Look>& themeLooks() {
    const auto flower = [](int number) { return fmt::format("level4/gunflower_zx_pic_{}.png", number); };
    // Default has no entry, so ofTheme returns null for it. The default theme shows the gun's look
    // instead.
    static const std::map<FieldTheme, Look> looks{
        {FieldTheme::Flower, {flower(1), kHidden, 1, {{1, flower(1)}, {2, flower(2)}, {3, flower(3)}, {4, flower(4)}}}},
        {FieldTheme::Christmas, {"christmas/skin/xmas_zx_0.png", kShown, 1.2f, {{1, "christmas/skin/xmas_zx_1.png"}}}},
        {FieldTheme::Beach, {"sandbeach/zhunxin_1.png", kShown, 1, {
            {.number = 1, .picture = "sandbeach/zhunxin_2.png", .scale = {0.6f, 0.6f}}}}},
    };
    return looks;
}
// clang-format on

std::string partName(int number) {
    // Used both to name a part and to find it, so the two cannot drift apart: number 3 is
    // crosshair3.
    return fmt::format("crosshair{}", number);
}

// Offsets are counted from the base's centre, so the base must have its picture before parts are
// added.
void addPart(Node& look, const Part& part) {
    Sprite* sprite =
        addSprite(&look, part.picture, look.center() + part.offset,
                  {.anchor = part.anchor, .name = partName(part.number), .rotation = part.rotation, .z = part.z});
    // Set apart from the other options because a part may be scaled differently in x and y, like
    // the shortened pieces of gun 2.
    sprite->setScale(part.scale.x, part.scale.y);
    sprite->setFlippedX(part.flipped);
    if (!part.armature) return;
    // The sprite turns invisible but still gives the armature its centre and the number by which
    // it is found.
    sprite->setOpacity(0);
    put(sprite, Armature::create(part.armature), sprite->center(), {.name = kArmatureName, .z = 100});
}

template <class Key>
Node* build(const std::map<Key, Look>& looks, Key key) {
    const auto found = looks.find(key);
    // An unknown key gives null, which hangLook takes as no look.
    if (found == looks.end()) return nullptr;
    const Look& look = found->second;
    // Created without a parent, so the look has to be hung up by whoever asked for it.
    Node* node = addSprite(nullptr, look.picture, {}, {.opacity = look.hidden ? 0 : 255, .scale = look.scale});
    for (const Part& part : look.parts) addPart(*node, part);
    return node;
}

}  // namespace

Node* SightLook::ofGun(int gun) {
    Node* look = build(gunLooks(), gun);
    // The actions need part 1 of this gun, which the table starts at scale 0. The result is not
    // checked here, so both the gun's entry and that part have to stay in the table.
    if (gun == kPulsarGun) {
        part(*look, 1)->runAction(pulse(0.5f, 1, 0));
        part(*look, 1)->runAction(spin(0.5f, 90));
    }
    return look;
}

Node* SightLook::ofTheme(FieldTheme theme) {
    return build(themeLooks(), theme);
}

// Raises gun 6 by 230. The hanging look and fireLook both add this value, so a shot puts the look
// back at the height where it was hung.
float SightLook::lift(int gun) {
    return gun == kLongshotGun ? 230 : 0;
}

Node* SightLook::part(const Node& look, int number) {
    return look.getChildByName(partName(number));
}

// Accepts a null part and a part without an armature, and does nothing for either. A caller can
// thus pass on the result of part() unchecked.
void SightLook::startCrosshairArmature(const Node* part) {
    if (auto* armature = part ? part->getChildByName<Armature>(kArmatureName) : nullptr) armature->play("Animation1");
}
