#pragma once

#include <span>

#include "art/Manifest.h"

// One planner for each kind of statement in a manifest.
namespace bake {

/// A statement with the lines that belong to it: an armature's parts, a sheet's frames.
struct Block {
    Statement head;
    std::vector<Statement> members;
};

struct Art {
    Plan& plan;
    const Kit& kit;
    std::map<std::string, Statement> presets;

    /// Throws unless the packaged assets will hold this picture.
    void requirePicture(const std::string& path, const Location& where) const;
};

void planFont(const Block& block, Art& art);
void planSheet(const Block& block, Art& art);
void planParticles(const Block& block, Art& art);
void planArmature(const Block& block, Art& art);

}  // namespace bake
