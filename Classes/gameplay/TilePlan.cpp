/*
 * Decides where a tile goes and what it does there. The column comes either from the note's text
 * or from a random draw around the last column, with stepColumn as the fallback of drawColumn.
 * Once the tile is in place, dress adds the special's movement and, a moment later, its picture.
 */
#include "gameplay/TilePlan.h"

#include <algorithm>
#include <cmath>

#include "core/Random.h"
#include "gameplay/BlockNode.h"
#include "gameplay/FieldTypes.h"
#include "gui/Kit.h"
#include "songs/DifficultyModel.h"

namespace {

using Special = TilePlan::Special;

// A letter's place in this text, times 0.5, is its column: "b" is 0, "a" is 0.5 and "c" is 3.
constexpr std::string_view kColumnLetters = "bagfedc";
constexpr int kMaxColumnDraws = 100;

void sway(BlockNode& tile) {
    const float width = winSize().width;
    const float half = tile.getWidth() / 2;
    float reach = Random::real(0.1f, 0.4f) * width;
    if (tile.getPositionX() - reach < half || tile.getPositionX() + reach > width - half) {
        if (Random::between(0, 1) == 1) reach = -reach;
        tile.setPositionX(width / 2 - half - reach / 2);
    }

    std::vector<ActionPtr> moves;
    for (const float way : {reach, -reach}) {
        // The shares add up to 1, so each way takes one second and the loop ends where it began. A
        // reach of 100 goes 10, 20, 40, 20, 10: slow at the ends and fast in the middle.
        for (const float share : {0.1f, 0.2f, 0.4f, 0.2f, 0.1f}) moves.push_back(moveBy(0.2f, {way * share, 0}));
    }
    tile.runAction(repeatForever(sequence(std::move(moves))));
    tile.runAction(pulse(0.2f, 1.2f));
}

void dressInnerPicture(const BlockNode& tile, Special special) {
    Sprite* inner = tile.getInnerPicture();
    if (!inner) return;
    const int color = tile.getBlockColor();
    const auto become = [&](std::string_view name, const std::string& picture) {
        inner->setName(name);
        // A letter stays readable, and keeps the size that its scale was chosen for.
        if (tile.getLetter().empty()) inner->setPicture(picture);
    };

    if (special == Special::Gold) {
        inner->setName(fieldNode::kGoldTile);
    } else if (special == Special::Move) {
        become("bMove", fmt::format("gameSc/bMove{}.png", color));
    } else if (special == Special::Scale) {
        inner->setScale(inner->getScale() * Random::real(0.5f, 0.9f));
        become("bScale", "gameSc/bScale.png");
    } else {
        // Only Speed is left here, because dress returns early for None.
        become("bSpeed", fmt::format("gameSc/bSpeed{}.png", color));
        addCentered(inner, fmt::format("gameSc/yx_pic_{}_2.png", color), {.name = "tx", .z = -1});
    }
}

}  // namespace

TilePlan TilePlan::fromNoteText(std::string_view text) {
    TilePlan plan;
    if (text.empty()) return plan;
    if (const auto index = kColumnLetters.find(text[0]); index != text.npos) plan.column = 0.5f * index;
    // The digit is cast straight to the enum, so "d1" is column 2.5 and Gold. Reordering Special
    // would change what the charts mean. An unknown letter or digit keeps the default.
    if (text.size() > 1 && text[1] >= '1' && text[1] <= '4') plan.special = static_cast<Special>(text[1] - '0');
    return plan;
}

void TilePlan::dress(BlockNode& tile) const {
    if (special == Special::None) return;
    if (special == Special::Move) sway(tile);
    // The special is copied because the plan may be gone by then; the tile is held by reference
    // and must still exist.
    runAfter(&tile, 0.02f, [&tile, kind = special] { dressInnerPicture(tile, kind); });
}

float stepColumn(const DifficultyModel& difficulty, float last, float step) {
    const float left = difficulty.getLeftScope();
    const float right = difficulty.getRightScope();
    const bool fitsLeft = last - step >= left && last - step <= right;
    const bool fitsRight = last + step >= left && last + step <= right;
    // With a scope of 0 to 3, a last column of 0.5 and a step of 1, only 1.5 fits. Chance decides
    // when both sides fit, and when neither does it picks an edge of the scope.
    if (fitsLeft != fitsRight) return fitsLeft ? last - step : last + step;

    const bool goesLeft = Random::between(0, 1) == 0;
    if (fitsLeft) return goesLeft ? last - step : last + step;
    return goesLeft ? left : right;
}

float drawColumn(const DifficultyModel& difficulty, float last) {
    const float nearest = difficulty.getIntervalMin();
    const float farthest = difficulty.getIntervalMax();
    // The limit on draws keeps a narrow scope from looping forever. Equal distances skip the
    // draws, as a random column would hardly ever hit one exactly.
    for (int draw = 0; nearest != farthest && draw < kMaxColumnDraws; ++draw) {
        const float column = Random::real(difficulty.getLeftScope(), difficulty.getRightScope());
        if (const float step = std::abs(column - last); step >= nearest && step <= farthest) return column;
    }
    return stepColumn(difficulty, last, nearest);
}

float endlessSpeedGain(float tempo, int played, int tilesPerLap) {
    const float growth = tempo <= 89 ? 1.5f : tempo <= 109 ? 1.45f : tempo <= 119 ? 1.4f : tempo <= 149 ? 1.35f : 1.3f;
    // Nothing is gained during the first lap. At tempo 100, two laps give 1.45 - 1 = 0.45.
    // `tilesPerLap` must not be 0.
    const float laps = static_cast<float>(played) / tilesPerLap;
    return std::max(1.0f, std::pow(growth, laps - 1)) - 1;
}
