// Sprites moved by the named movements of an armature file (docs/formats.md). The node has no size: its position is
// the file's origin. It shows its rest pose until something plays, and its opacity reaches all its parts.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene/Node.h"

struct ArmatureFile;
struct Movement;

class Armature : public Node {
public:
    enum class Loop { AsInFile, Once, Forever };

    /// Reads the file ahead of its first use; false when it is missing or malformed.
    static bool preload(std::string_view path);
    /// Null when the file is missing or malformed.
    static Armature* create(std::string_view path);
    /// Adds an armature that plays `movement`. Null, and nothing added, without the file, the movement or a parent.
    static Armature* spawn(std::string_view path, std::string_view movement, Node* parent, Vec2 position,
                           int zOrder = 0, Loop loop = Loop::AsInFile);

    explicit Armature(std::shared_ptr<const ArmatureFile> file);

    bool hasMovement(std::string_view name) const;
    /// Starts the movement from its beginning; false, and no change, when there is none of that name.
    bool play(std::string_view name, Loop loop = Loop::AsInFile);
    bool isPlaying() const { return mPlaying; }

    /// Runs when a movement that does not loop has reached its end.
    PROPERTY(Callback<void(Armature*, const std::string& movement)>, CompleteCallback);

    void onEnter() override;
    void update(float seconds) override;
    void draw(DrawList& list, const Affine& world) override;
    /// The armature file.
    std::string_view getPicturePath() const override;

private:
    /// Whether the part moves fast at this point of a movement that loops, or has a moment ago.
    bool isTravelling(std::size_t part) const;

    struct Bone {
        /// Not a child: the armature draws it, and works out the pose only then.
        RefPtr<Node> look;
        Affine world;
        float opacity = 0;
    };

    std::shared_ptr<const ArmatureFile> mFile;
    std::vector<Bone> mBones;
    const Movement* mMovement = nullptr;
    float mTime = 0;
    bool mLooping = false;
    bool mPlaying = false;
};
