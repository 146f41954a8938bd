/*
 * Plays the field through touch input, as a finger would. Each act() advances the hand's own
 * clock, notes which rows have come into view, picks a place to aim at and moves the finger a
 * limited way towards it. The aim goes to the next tile or to a pick-up that leaves time for it,
 * and is then shifted clear of meteors. autoplay() calls act() from the driver's wait until the
 * run is over or its time is up.
 */
#include "Autoplay.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "Driver.h"
#include "Finder.h"
#include "app/Names.h"
#include "gameplay/BlockRow.h"
#include "gameplay/BlocksLayer.h"
#include "gameplay/Hazard.h"
#include "player/GameData.h"
#include "scene/Director.h"

namespace {

/// A meteor that passes farther from the sight than this does not strike.
constexpr float kMeteorClearance = 104;
/// Above the line.
constexpr float kStrikeHeight = 80;

struct Target {
    float x;
    /// Until it is at the line.
    float seconds;
};

/// The tile that comes next of those that `known` gives an aim for.
std::optional<Target> nextTile(const BlocksLayer& field, const std::function<std::optional<float>(int)>& known) {
    std::optional<Target> next;
    for (const BlockRow* row : field.getRows()) {
        const Node* picture = row->getIsPlayed() ? nullptr : row->getTile()->getInnerPicture();
        const std::optional<float> offset = picture ? known(row->getBlockRowIndex()) : std::nullopt;
        if (!offset) continue;
        const float speed = GameData::getInstance()->getBlockMoveSpeed() * row->getBlocksFromMultiple();
        // A row 300 points above the line that falls 600 a second is due in 0.5 s. An unplayed row
        // already below the line gets a negative time and so comes first.
        const float seconds = (row->getPositionY() - field.getLineHeight()) / speed;
        if (!next || seconds < next->seconds) next = {picture->getWorldBounds().center().x + *offset, seconds};
    }
    return next;
}

// Takes the first pick-up above the line in list order, not the soonest: reward coins before
// lives, lives before falling coins.
std::optional<Target> nextPickUp(const BlocksLayer& field) {
    for (const auto* pickUps : {&field.getRewardCoins(), &field.getFallingLives(), &field.getFallingCoins()}) {
        for (const Node* pickUp : *pickUps) {
            const float height = pickUp->getPositionY() - field.getLineHeight();
            if (height > 0)
                return Target{pickUp->getPositionX(), height / GameData::getInstance()->getBlockMoveSpeed()};
        }
    }
    return std::nullopt;
}

/// The place nearest to `x` that no meteor is about to cross.
float clearOfMeteors(const BlocksLayer& field, float x) {
    for (const Hazard* hazard : field.getHazards()) {
        const float height = hazard->getPositionY() - field.getLineHeight();
        // Only meteors from 15 to 260 above the line count, and the first one found decides alone.
        if (!hazard->isMeteor() || height < 15 || height > 260) continue;
        const float slope = std::tan(toRadians(hazard->getRotation()));
        // Follows the meteor's slant down to the strike height: at x 400, 180 above the line and
        // with a slope of 0.5, it crosses at 400 - 100 * 0.5 = 350.
        const float crossing = hazard->getPositionX() - (height - kStrikeHeight) * slope;
        // At the last moment there is no time to change sides.
        const float side = height < 180 ? field.getSight()->getPositionX() : x;
        // The space the sight needs between the crossing and the field's edge. With a sight 100
        // wide it is 154, so a crossing at 120 leaves no room on the left and the aim becomes at
        // least 224.
        const float room = kMeteorClearance + field.getSight()->getWidth() / 2;
        const bool keepsLeft = crossing > field.getWidth() - room || (side < crossing && crossing > room);
        return keepsLeft ? std::min(x, crossing - kMeteorClearance) : std::max(x, crossing + kMeteorClearance);
    }
    return x;
}

}  // namespace

Autoplayer::Autoplayer(Hand hand)
    : mField(dynamic_cast<BlocksLayer*>(Finder::find(nodeName::kBlocksLayer))), mHand(hand), mAimEngine(hand.seed) {
    if (!mField) throw Driver::Failure("there is no field to play");
}

// Rebuilds the sightings from the rows still to be played, which drops the played ones.
void Autoplayer::look() {
    std::map<int, Sighting> seen;
    // A spread of 0 is no distribution at all.
    const auto drawOffset = [this] {
        return mHand.aimError > 0 ? std::normal_distribution<float>(0, mHand.aimError)(mAimEngine) : 0.0f;
    };
    for (const BlockRow* row : mField->getRows()) {
        // Without a reaction time the hand knows what is coming before it shows.
        if (row->getIsPlayed() || (mHand.reaction > 0 && row->getPositionY() >= mField->getHeight())) continue;
        const auto known = mSightings.find(row->getBlockRowIndex());
        // A known row keeps its first time and offset. Drawn anew at each step, the offset would
        // make the aim tremble and the reaction time would never pass.
        seen[row->getBlockRowIndex()] = known != mSightings.end() ? known->second : Sighting{mSeconds, drawOffset()};
    }
    mSightings = std::move(seen);
}

float Autoplayer::aim() const {
    const auto known = [&](int row) -> std::optional<float> {
        const auto sighting = mSightings.find(row);
        // With a reaction of 0.2 s, a row first seen at 1.0 s can be aimed at from 1.2 s.
        if (sighting == mSightings.end() || mSeconds - sighting->second.since < mHand.reaction) return std::nullopt;
        return sighting->second.aimOffset;
    };
    std::optional<Target> target = nextTile(*mField, known);
    const std::optional<Target> pickUp = nextPickUp(*mField);
    // A pick-up must come more than 0.2 s before the tile, to leave time to get back: with the
    // tile due in 0.9 s, one due in 0.6 s is fetched and one due in 0.8 s is not.
    if (pickUp && (!target || pickUp->seconds + 0.2f < target->seconds)) target = pickUp;
    // Without a target the sight stays where it is, unless a meteor drives it off.
    return clearOfMeteors(*mField, target ? target->x : mField->getSight()->getPositionX());
}

Autoplayer::~Autoplayer() {
    lift();
}

void Autoplayer::press() {
    // The line is the one place that every host leaves to the field.
    mFinger = {winSize().width / 2, mField->getLineHeight()};
    mIsDown = true;
    Input::touchBegan(mFinger);
}

void Autoplayer::lift() {
    // Clearing the flag as it is read ends each touch once, however often lift() is called.
    if (std::exchange(mIsDown, false)) Input::touchEnded(mFinger);
}

void Autoplayer::act() {
    if (isOver()) return;
    mSeconds += Director::kUpdateSeconds;
    look();
    // The touch takes up a whole step; the finger moves from the next one on.
    if (!mIsDown) return press();

    // Half the sight's width is kept free at both edges, so the sight is never sent partly off the
    // field.
    const float margin = mField->getSight()->getWidth() / 2;
    const float aim = std::clamp(this->aim(), margin, mField->getWidth() - margin);
    const float step = mHand.speed * Director::kUpdateSeconds;
    const float way = std::clamp(aim - mField->getSight()->getPositionX(), -step, step);
    // The way is measured on the sight, so it is divided by the sensitivity's factor to get the
    // finger's: at a factor of 2, moving the sight by 10 takes 5.
    mFinger.x += way / GameData::getMovePosSc(GameData::getInstance()->getSensitivityNum());
    Input::touchMoved(mFinger);
}

bool Autoplayer::isOver() const {
    return !mField || !mField->isOnStage() || mField->getIsGameOver() || mField->getIsStagePassed();
}

bool autoplay(Driver& driver, double seconds, Hand hand) {
    const WeakPtr field(dynamic_cast<BlocksLayer*>(driver.until(nodeName::kBlocksLayer)));
    Autoplayer player(hand);
    const auto playUntil = [&](auto done, double limit) {
        // The comma makes the hand act each time the condition is tested, before its outcome is
        // read. A run that ends also ends the wait.
        return driver.waitUntil([&] { return player.act(), player.isOver() || done(); }, limit);
    };
    // The song may have to be downloaded first.
    if (!playUntil([&] { return field->getIsStarted(); }, Driver::kPatience)) {
        throw Driver::Failure("the field does not start: is something covering it?");
    }
    return playUntil([] { return false; }, seconds);
}
