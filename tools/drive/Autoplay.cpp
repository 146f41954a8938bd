#include "Autoplay.h"

#include <algorithm>
#include <cmath>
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

/// How far the sight is moved in a frame at most.
constexpr float kTopSpeed = 70;
/// A meteor that passes farther from the sight than this does not strike.
constexpr float kMeteorClearance = 104;
/// Above the line.
constexpr float kStrikeHeight = 80;

struct Target {
    float x;
    /// Until it is at the line.
    float seconds;
};

std::optional<Target> nextTile(const BlocksLayer& field) {
    std::optional<Target> next;
    for (const BlockRow* row : field.getRows()) {
        const Node* picture = row->getIsPlayed() ? nullptr : row->getTile()->getInnerPicture();
        if (!picture) continue;
        const float speed = GameData::getInstance()->getBlockMoveSpeed() * row->getBlocksFromMultiple();
        const float seconds = (row->getPositionY() - field.getLineHeight()) / speed;
        if (!next || seconds < next->seconds) next = {picture->getWorldBounds().center().x, seconds};
    }
    return next;
}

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
        if (!hazard->isMeteor() || height < 15 || height > 260) continue;
        const float slope = std::tan(toRadians(hazard->getRotation()));
        const float crossing = hazard->getPositionX() - (height - kStrikeHeight) * slope;
        // At the last moment there is no time to change sides.
        const float side = height < 180 ? field.getSight()->getPositionX() : x;
        const float room = kMeteorClearance + field.getSight()->getWidth() / 2;
        const bool keepsLeft = crossing > field.getWidth() - room || (side < crossing && crossing > room);
        return keepsLeft ? std::min(x, crossing - kMeteorClearance) : std::max(x, crossing + kMeteorClearance);
    }
    return x;
}

float aimOf(const BlocksLayer& field) {
    std::optional<Target> target = nextTile(field);
    const std::optional<Target> pickUp = nextPickUp(field);
    if (pickUp && (!target || pickUp->seconds + 0.2f < target->seconds)) target = pickUp;
    return clearOfMeteors(field, target ? target->x : field.getSight()->getPositionX());
}

}  // namespace

Autoplayer::Autoplayer() : mField(dynamic_cast<BlocksLayer*>(Finder::find(nodeName::kBlocksLayer))) {
    if (!mField) throw Driver::Failure("there is no field to play");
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
    if (std::exchange(mIsDown, false)) Input::touchEnded(mFinger);
}

void Autoplayer::act() {
    if (isOver()) return;
    if (!mIsDown) return press();

    const float margin = mField->getSight()->getWidth() / 2;
    const float aim = std::clamp(aimOf(*mField), margin, mField->getWidth() - margin);
    const float way = std::clamp(aim - mField->getSight()->getPositionX(), -kTopSpeed, kTopSpeed);
    mFinger.x += way / GameData::getMovePosSc(GameData::getInstance()->getSensitivityNum());
    Input::touchMoved(mFinger);
}

bool Autoplayer::isOver() const {
    return !mField || !mField->isOnStage() || mField->getIsGameOver() || mField->getIsStagePassed();
}

bool autoplay(Driver& driver, double seconds) {
    const WeakPtr field(dynamic_cast<BlocksLayer*>(driver.until(nodeName::kBlocksLayer)));
    Autoplayer player;
    const auto playUntil = [&](auto done, double limit) {
        return driver.waitUntil([&] { return player.act(), player.isOver() || done(); }, limit);
    };
    // The song may have to be downloaded first.
    if (!playUntil([&] { return field->getIsStarted(); }, Driver::kPatience)) {
        throw Driver::Failure("the field does not start: is something covering it?");
    }
    return playUntil([] { return false; }, seconds);
}
