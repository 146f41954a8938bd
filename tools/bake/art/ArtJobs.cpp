/*
 * Reads the art manifests and plans the jobs that they describe. A first pass gathers all
 * statements of all manifests into blocks by kind, with dependent lines such as `frame` or `part`
 * attached to the block they belong to. A second pass plans the blocks kind by kind in the order
 * of kPlanners. A line may therefore refer to something of an earlier kind wherever that stands in
 * the manifests, and the planners share presets and plan through one Art.
 */
#include "art/ArtJobs.h"

#include <fmt/format.h>

#include "art/Canvas.h"
#include "art/Planners.h"

namespace bake {
namespace {

void planPicture(const Block& block, Art& art) {
    block.head.expect("PATH SIZE TEMPLATE ...");
    const Drawing drawing = block.head.draw(art.kit);
    // The job keeps its own copy of the drawing, because it runs after this function has returned.
    // Its hash covers the finished SVG, so any change that alters the SVG alters the hash. The
    // last number grows with the area: 1000 x 500 pixels give 0.5.
    art.plan.add({drawing.where,
                  {outputOf(block.head.words[0])},
                  Hash().add(Canvas::kVersion).add(drawing.svg),
                  [drawing](const std::vector<fs::path>& outputs) { Canvas(drawing).save(outputs[0]); },
                  drawing.width * drawing.height * 1e-6});
}

void addPreset(const Block& block, Art& art) {
    block.head.expect("preset NAME PRESET ...");
    // emplace() leaves an existing entry alone, so the first definition stays and the error can
    // point to it.
    if (const auto [held, added] = art.presets.emplace(block.head.words[1], block.head); !added) {
        throw Error(block.head.where, fmt::format("this preset is already defined at {}", held->second.where.text()));
    }
}

/// In the order of planning: a kind may refer to those before it.
const std::vector<std::pair<std::string, void (*)(const Block&, Art&)>> kPlanners = {
    {"picture", planPicture}, {"font", planFont},           {"sheet", planSheet},
    {"preset", addPreset},    {"particles", planParticles}, {"armature", planArmature}};

const std::map<std::string, std::string> kOwners = {
    {"frame", "sheet"}, {"part", "armature"}, {"movement", "armature"}, {"track", "armature"}};

using BlocksByKind = std::map<std::string, std::vector<Block>>;

void gather(const Statement& statement, BlocksByKind& blocks) {
    // A picture's line starts with its path instead of a keyword.
    const std::string kind = statement.isPicture() ? "picture" : statement.words[0];
    if (const auto owner = kOwners.find(kind); owner != kOwners.end()) {
        // at() finds the entry because planArt() creates a list for every kind beforehand.
        std::vector<Block>& owners = blocks.at(owner->second);
        // Blocks of all files share one list, so without the check on the file a stray line at the
        // top of one manifest would join the last block of another. Lines of other kinds in
        // between do no harm: a `frame` after a `font` still joins the last `sheet`.
        if (owners.empty() || owners.back().head.where.file != statement.where.file) {
            throw Error(statement.where, fmt::format("'{}' must follow a line '{} ...'", kind, owner->second));
        }
        owners.back().members.push_back(statement);
    } else if (blocks.contains(kind)) {
        blocks[kind].push_back({statement});
    } else {
        throw Error(statement.where, fmt::format("'{}' is neither a keyword nor a .png or .jpg path", kind));
    }
}

}  // namespace

void Art::requirePicture(const std::string& path, const Location& where) const {
    // Sees only what is planned so far, which is why pictures, fonts and sheets come before
    // armatures in kPlanners.
    if (!plan.makes(outputOf(path))) {
        throw Error(where, fmt::format("nothing makes the picture '{}'", path));
    }
}

void planArt(Plan& plan) {
    const Kit kit(plan.sources());
    BlocksByKind blocks;
    for (const auto& [kind, planner] : kPlanners) {
        // The empty lists also define which keywords gather() accepts.
        blocks[kind] = {};
    }
    for (const fs::path& manifest : listFiles(plan.sources() / "art", ".art")) {
        for (const Statement& statement : readManifest(manifest, kit.palette(), plan)) {
            plan.attempt([&] { gather(statement, blocks); });
        }
    }
    Art art{plan, kit};
    for (const auto& planner : kPlanners) {
        for (const Block& block : blocks[planner.first]) {
            plan.attempt([&] { planner.second(block, art); });
        }
    }
}

}  // namespace bake
