/*
 * Plays the movements of a shared, read-only file. play() chooses one and schedules updates,
 * update() advances the time and wraps or ends it, and draw() works out each part's pose from its
 * rest pose and its track. Bones, the file's parts and a movement's tracks share one index. Both
 * update() and draw() ask isTravelling(), the first to report a change, the second to decide
 * whether a part is drawn as ambient.
 */
#include "anim/Armature.h"

#include <algorithm>
#include <cmath>

#include "anim/ArmatureFile.h"
#include "anim/FileCache.h"
#include "core/Translation.h"
#include "render/DrawList.h"
#include "scene/Label.h"
#include "scene/Sprite.h"

namespace {

// A picture wins over a text. A part with neither gives null, which draw() skips.
Node* makeLook(const ArmaturePart& part) {
    Node* look = nullptr;
    if (Sprite* sprite = Sprite::createWithSpriteFrame(part.picture)) {
        sprite->setBlend(part.blend);
        look = sprite;
    } else if (!part.text.empty()) {
        look = Label::create(Translation::resolve(part.text), part.fontSize, {}, HAlign::Center);
    } else {
        return nullptr;
    }
    look->setAnchorPoint(part.anchor);
    look->setColor(part.color);
    return look;
}

/// A part that travels faster than this, in the file's units a second, is in motion even in a movement that loops: one
/// unit an update, six between two frames of slow decoration.
constexpr float kFastSpeed = 60;
// The step at which isTravelling() samples a track, whatever the real length of an update.
constexpr float kUpdateSeconds = 1.0f / 60;
/// And for this long after, while it lands: the song list banner's tile swells and fades for a tenth of a second where
/// its fall ends, which its place alone does not tell.
constexpr float kLandingSeconds = 0.15f;

// The two scales multiply: a scaleX of 2 with a scale of 0.5 leaves the width as it was.
Affine transformOf(const Pose& pose) {
    const float cosine = std::cos(toRadians(pose.rotation));
    const float sine = std::sin(toRadians(pose.rotation));
    const Vec2 scale = Vec2(pose.scaleX, pose.scaleY) * pose.scale;
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, pose.x, pose.y};
}

}  // namespace

bool Armature::preload(std::string_view path) {
    return loadCached<ArmatureFile>(path) != nullptr;
}

Armature* Armature::create(std::string_view path) {
    auto file = loadCached<ArmatureFile>(path);
    return file ? make<Armature>(std::move(file)) : nullptr;
}

Armature* Armature::spawn(std::string_view path, std::string_view movement, Node* parent, Vec2 position, int zOrder,
                          Loop loop) {
    Armature* armature = parent ? create(path) : nullptr;
    // Plays before joining the parent, so an unknown movement leaves the parent untouched.
    if (!armature || !armature->play(movement, loop)) return nullptr;
    armature->setPosition(position);
    parent->addChild(armature, zOrder);
    return armature;
}

Armature::Armature(std::shared_ptr<const ArmatureFile> file) : mFile(std::move(file)) {
    // A part without a look still gets a bone: it keeps the indices aligned and can carry other
    // parts.
    for (const ArmaturePart& part : mFile->parts) mBones.push_back({.look = makeLook(part)});
}

bool Armature::hasMovement(std::string_view name) const {
    return mFile->findMovement(name) != nullptr;
}

bool Armature::play(std::string_view name, Loop loop) {
    const Movement* movement = mFile->findMovement(name);
    if (!movement) return false;
    mMovement = movement;
    mTime = 0;
    mLooping = loop == Loop::AsInFile ? movement->loops : loop == Loop::Forever;
    mPlaying = true;
    scheduleUpdate();
    return true;
}

void Armature::onEnter() {
    Node::onEnter();
    // Leaves mTime alone, so a movement under way goes on from where it was.
    if (mPlaying) scheduleUpdate();
}

bool Armature::isTravelling(std::size_t part) const {
    if (!mMovement || !mLooping) return false;
    const Track& track = mMovement->tracks[part];
    const auto placeAt = [&](float time) {
        Pose pose = mFile->parts[part].rest;
        track.apply(time, pose);
        return Vec2(pose.x, pose.y);
    };
    Vec2 later = placeAt(mTime);
    // Walks back from mTime in steps of a sixtieth of a second, over the landing time at most and
    // never before the movement's start. Any step longer than 1 unit counts as travel, so a part
    // that stopped 0.1 seconds ago still does.
    for (float time = mTime; time >= kUpdateSeconds && mTime - time <= kLandingSeconds; time -= kUpdateSeconds) {
        const Vec2 earlier = placeAt(time - kUpdateSeconds);
        if (std::hypot(later.x - earlier.x, later.y - earlier.y) > kFastSpeed * kUpdateSeconds) return true;
        later = earlier;
    }
    return false;
}

void Armature::update(float seconds) {
    if (!mPlaying) return;
    // A movement that loops is ambient decoration (Node.h), but for a part that travels fast; one that ends is not.
    bool travels = !mLooping;
    // Stops at the first part that travels; a movement that does not loop needs no search.
    for (std::size_t part = 0; part < mBones.size() && !travels; ++part) travels = isTravelling(part);
    if (travels) noteChange();
    mTime += seconds;
    if (mTime < mMovement->duration) return;
    if (mLooping) {
        // Keeps the overshoot, so the loop holds its pace: with a duration of 0.5, a time of 0.51
        // becomes 0.01. A duration of 0 is kept from fmod, which would give NaN.
        mTime = mMovement->duration > 0 ? std::fmod(mTime, mMovement->duration) : 0;
        return;
    }
    // Held at the exact end, so draw() goes on showing the final pose after the updates stop.
    mTime = mMovement->duration;
    mPlaying = false;
    unscheduleUpdate();
    // Comes last, when the armature already counts as stopped, so the callback can start another
    // movement with play().
    mCompleteCallback(this, mMovement->name);
}

void Armature::draw(DrawList& list, const Affine& world) {
    const Bone root{.world = world, .opacity = static_cast<float>(getOpacity())};
    const bool outerAmbient = list.isAmbient();
    for (std::size_t index = 0; index < mBones.size(); ++index) {
        const ArmaturePart& part = mFile->parts[index];
        Pose pose = part.rest;
        if (mMovement) mMovement->tracks[index].apply(mTime, pose);

        // Reads what this same pass has worked out for the parent, so a parent has to come before
        // its children in the file.
        const Bone& parent = part.parent == ArmaturePart::kNoParent ? root : mBones[part.parent];
        Bone& bone = mBones[index];
        bone.world = parent.world * transformOf(pose);
        bone.opacity = parent.opacity * std::clamp(pose.alpha, 0.0f, 1.0f);
        if (!bone.look) continue;
        // The part's own alpha is applied to its look only and is not handed down: a bone at 200
        // with an alpha of 128 is drawn at 100, but its children start from 200.
        bone.look->setOpacity(static_cast<int>(bone.opacity) * part.color.a / 255);
        list.setAmbient(outerAmbient || (mLooping && !isTravelling(index)));
        bone.look->visit(list, bone.world);
    }
    // Gives the list back as it came, so the last part's flag does not reach what is drawn next.
    list.setAmbient(outerAmbient);
}

std::string_view Armature::getPicturePath() const {
    return mFile->path;
}
