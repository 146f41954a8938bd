#include <filesystem>

#include "anim/Armature.h"
#include "anim/ParticleSystem.h"
#include "io/Files.h"
#include "platform/Stage.h"
#include "render/SpriteFrame.h"
#include "scene/BitmapLabel.h"

namespace {

namespace fs = std::filesystem;

using BakedEffectsTest = Stage;

// Many effects show only in rare situations, which no journey reaches.
TEST_F(BakedEffectsTest, TheGameReadsEveryEffectFontAndSheet) {
    const fs::path assets = Files::getAssetPath();
    for (const fs::path& file : fs::recursive_directory_iterator(assets)) {
        const std::string path = file.lexically_relative(assets);
        SCOPED_TRACE(path);
        if (path.ends_with(".ExportJson")) {
            EXPECT_TRUE(Armature::create(path));
        } else if (path.ends_with(".fnt")) {
            EXPECT_TRUE(BitmapLabel::create(path));
        } else if (path.ends_with(".plist")) {
            // A sheet is a dict of frames, a particle file an array of emitters.
            const std::string content = Files::read(path, Files::kTextLimit).value_or("");
            const bool isSheet = content.find("<dict>") < content.find("<array>");
            EXPECT_TRUE(isSheet ? SpriteFrameCache::addSheet(path) : !!ParticleSystem::create(path));
        }
    }
}

}  // namespace
