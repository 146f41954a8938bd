// The emitters of a particle file (docs/formats.md), centred on the node.
//  - It runs only while on stage. Position, scale, rotation and opacity apply to all its particles.
//  - It has a random sequence of its own, so effects never change what the game draws from Random.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene/Node.h"

class Emitter;
struct ParticleFile;

class ParticleSystem : public Node {
public:
    /// Null when the file is missing or malformed.
    static ParticleSystem* create(std::string_view path);
    /// Adds a system that removes itself when it has finished. Null without the file or a parent.
    static ParticleSystem* spawn(std::string_view path, Node* parent, Vec2 position, int zOrder = 0, float scale = 1);

    explicit ParticleSystem(std::shared_ptr<const ParticleFile> file);
    ~ParticleSystem() override;

    PROPERTY(bool, AutoRemoveOnFinish, false);
    bool isFinished() const;
    /// Then it is ambient decoration (Node.h); a burst is not.
    bool emitsForever() const;
    int getParticleCount() const;

    void onEnter() override;
    void update(float seconds) override;
    void draw(DrawList& list, const Affine& world) override;
    /// The particle file.
    std::string_view getPicturePath() const override;

private:
    void leaveTrailsBehind();

    std::shared_ptr<const ParticleFile> mFile;
    std::vector<Emitter> mEmitters;
    Vec2 mLastWorldOrigin;
};
