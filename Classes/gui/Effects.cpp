/*
 * Creates particles and armatures and hands them to put(), and runs the white flash from a
 * per-update timer on a layer of its own. What plays once removes its node first and calls back
 * afterwards, so the callback finds the node already gone from its parent.
 */
#include "gui/Effects.h"

#include <algorithm>

#include "gui/Modal.h"
#include "scene/ColorLayer.h"

ParticleSystem* addParticles(Node* parent, std::string_view file, Vec2 position, const Placing& how) {
    auto* particles = put(parent, ParticleSystem::create(file), position, how);
    if (particles) particles->setAutoRemoveOnFinish(true);
    return particles;
}

Armature* addArmature(Node* parent, std::string_view file, std::string_view movement, Vec2 position,
                      const Placing& how) {
    auto* armature = Armature::create(file);
    // Playing comes before placing, so an armature without that movement is not added to the
    // parent.
    return armature && armature->play(movement) ? put(parent, armature, position, how) : nullptr;
}

Armature* playArmatureOnce(Node* parent, std::string_view file, std::string_view movement, Vec2 position,
                           const Placing& how, Callback<> onEnd) {
    auto* armature = addArmature(parent, file, movement, position, how);
    if (!armature) {
        onEnd();
        return nullptr;
    }
    // addArmature() has already started the movement with the file's own looping; this starts it
    // again as a single run, without which a looping one might not complete.
    armature->play(movement, Armature::Loop::Once);
    armature->setCompleteCallback([armature, onEnd] {
        armature->removeFromParent();
        onEnd();
    });
    return armature;
}

void add_particle(std::string_view file, Node* parent, Vec2 position, float scale) {
    if (parent) put(parent, ParticleSystem::create(file), position, {.scale = scale, .z = 10000});
}

void vkr_DoFlash(int step, Callback<> onEnd) {
    static constexpr char kFlash[] = "flash";
    removeFromScene(kFlash);
    auto* flash = put(runningScene(), ColorLayer::create(Color::White), {}, {.name = kFlash, .z = 9999});
    // A step of 0 or less is raised to 1, or the opacity would not fall and the flash would stay.
    flash->schedule(kFlash, 0, [flash, onEnd, step = std::max(step, 1)] {
        flash->setOpacity(flash->getOpacity() - step);
        // The flash ends while some opacity is left: with a step of 50 it goes on at 105 and ends
        // at 55.
        if (flash->getOpacity() >= 2 * step) return;
        flash->removeFromParent();
        onEnd();
    });
}
