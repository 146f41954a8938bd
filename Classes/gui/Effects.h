// Particles and armatures, placed like everything else (see Place.h). These give null when the file is missing.
#pragma once

#include "anim/Armature.h"
#include "anim/ParticleSystem.h"
#include "gui/Place.h"

/// The system removes itself when it has finished.
ParticleSystem* addParticles(Node* parent, std::string_view file, Vec2 position, const Placing& how = {});

/// Plays `movement`, looping or not as the file says, and stays. Null also when there is no such movement.
Armature* addArmature(Node* parent, std::string_view file, std::string_view movement, Vec2 position,
                      const Placing& how = {});

/// Plays `movement` once, removes itself and calls `onEnd`, which is called at once when there is nothing to play.
Armature* playArmatureOnce(Node* parent, std::string_view file, std::string_view movement, Vec2 position,
                           const Placing& how = {}, Callback<> onEnd = nullptr);

/// On top of the parent's other children; it stays when it has finished.
void add_particle(std::string_view file, Node* parent, Vec2 position, float scale);

/// A white flash over the running scene that loses `step` of its opacity on every update. A second flash takes the
/// place of the first, whose callback is dropped.
void vkr_DoFlash(int step, Callback<> onEnd);
