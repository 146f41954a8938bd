/*
 * Runs the emitters of one particle file as a node of the scene. Entering the stage schedules
 * updates; each update moves the emitters on until all have finished, then stops itself and, if so
 * set, takes the node off its parent. The emitters point into the settings of mFile, so the system
 * holds that file for as long as it lives.
 */
#include "anim/ParticleSystem.h"

#include <algorithm>

#include "anim/Emitter.h"
#include "anim/FileCache.h"
#include "render/DrawList.h"

namespace {

// The counter is shared by all systems, so emitters with the same settings still get different
// sequences. Unsigned overflow simply wraps.
std::uint32_t nextSeed() {
    static std::uint32_t seed = 0;
    return seed += 0x9e3779b9;
}

}  // namespace

ParticleSystem* ParticleSystem::create(std::string_view path) {
    auto file = loadCached<ParticleFile>(path);
    return file ? make<ParticleSystem>(std::move(file)) : nullptr;
}

ParticleSystem* ParticleSystem::spawn(std::string_view path, Node* parent, Vec2 position, int zOrder, float scale) {
    ParticleSystem* system = parent ? create(path) : nullptr;
    if (!system) return nullptr;
    system->setAutoRemoveOnFinish(true);
    system->setPosition(position);
    system->setScale(scale);
    parent->addChild(system, zOrder);
    return system;
}

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleFile> file) : mFile(std::move(file)) {
    for (const EmitterSettings& settings : mFile->emitters) mEmitters.emplace_back(settings, nextSeed());
}

// Defined here because the header only declares Emitter, and destroying the vector needs the
// complete type.
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::isFinished() const {
    return std::ranges::all_of(mEmitters, &Emitter::isFinished);
}

bool ParticleSystem::emitsForever() const {
    return std::ranges::any_of(mEmitters, &Emitter::emitsForever);
}

int ParticleSystem::getParticleCount() const {
    int count = 0;
    for (const Emitter& emitter : mEmitters) count += emitter.getParticleCount();
    return count;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    // Trails are shifted before new particles are made, so those start at the node's present
    // place.
    if (std::ranges::any_of(mEmitters, &Emitter::leavesTrail)) leaveTrailsBehind();
    for (Emitter& emitter : mEmitters) emitter.update(seconds);
    if (!emitsForever()) noteChange();
    if (!isFinished()) return;
    unscheduleUpdate();
    // Stays last, since leaving the parent may end the life of this object.
    if (mAutoRemoveOnFinish) removeFromParent();
}

void ParticleSystem::leaveTrailsBehind() {
    const Affine world = getWorldTransform();
    // The old origin, seen from the node's new place, is how far particles must go back to stay
    // put: after a move from x 100 to 110 at scale 1, that is -10. The first call has no earlier
    // origin, but no particles to shift either.
    const Vec2 lastOrigin = std::exchange(mLastWorldOrigin, world.apply(Vec2()));
    // At scale 0 there is no telling how far it has moved.
    if (world.a * world.d == world.b * world.c) return;
    for (Emitter& emitter : mEmitters) {
        if (emitter.leavesTrail()) emitter.shift(world.inverse().apply(lastOrigin));
    }
}

void ParticleSystem::draw(DrawList& list, const Affine& world) {
    const bool outerAmbient = list.isAmbient();
    // One endless emitter makes the whole system ambient. The outer state is put back afterwards
    // for whatever is drawn next.
    list.setAmbient(outerAmbient || emitsForever());
    for (const Emitter& emitter : mEmitters) emitter.draw(list, world, getOpacity());
    list.setAmbient(outerAmbient);
}

std::string_view ParticleSystem::getPicturePath() const {
    return mFile->path;
}
