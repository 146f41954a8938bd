/*
 * Plans particle files: a statement's layers are resolved through their presets into a flat list
 * of emitters, and each becomes a dict in a property list. The values are checked and converted
 * while planning, so an error in any of them means that the file is not planned at all. The
 * finished text goes to the plan as a file of known content.
 */
#include <set>

#include <fmt/format.h>

#include "art/Planners.h"
#include "jobs/Documents.h"

namespace bake {
namespace {

// Presets may refer to each other, so the depth is what ends a circle.
constexpr int kMaxPresetDepth = 8;

const std::set<std::string> kLengths = {"area", "radius", "speed", "gravity", "size"};
const std::set<std::string> kNumbers = {"burst", "rate", "duration",     "delay",         "prewarm",  "life", "angle",
                                        "drag",  "sway", "sizeOverLife", "alphaOverLife", "rotation", "spin"};
const std::set<std::string> kColors = {"colors", "endColor"};
const std::set<std::string> kSwitches = {"align", "trail"};

/// Each layer names a preset and changes all of its emitters; the preset "emitter" is one with nothing set.
std::vector<Variables> emittersOf(const Statement& statement, const Art& art, int depth = 0) {
    std::vector<Variables> all;
    for (const Layer& layer : statement.layers) {
        std::vector<Variables> emitters(1);
        if (layer.name != "emitter") {
            if (!art.presets.contains(layer.name) || depth > kMaxPresetDepth) {
                throw Error(statement.where, fmt::format("unknown or circular preset '{}'", layer.name));
            }
            emitters = emittersOf(art.presets.at(layer.name), art, depth + 1);
        }
        for (const Variables& preset : emitters) {
            all.push_back(layer.arguments);
            // insert() leaves existing keys alone, so the layer's arguments win over the preset's.
            // If "fire" has two emitters, "fire rate=5 + emitter" gives three, the first two with
            // rate 5.
            all.back().insert(preset.begin(), preset.end());
        }
    }
    return all;
}

void addProperty(tinyxml2::XMLElement& dict, const std::string& key, const std::string& value, double scale,
                 const Art& art, const Location& where) {
    // A switch is written as a bare true or false element, every other key as a string.
    if (kSwitches.contains(key)) {
        dict.InsertNewChildElement("key")->SetText(key.c_str());
        dict.InsertNewChildElement(isTrue(value) ? "true" : "false");
        return;
    }
    std::vector<std::string> items = split(value, ',');
    for (std::string& item : items) {
        if (kColors.contains(key)) {
            item = art.kit.palette().color(item, where).text();
        } else if (kLengths.contains(key) || kNumbers.contains(key)) {
            // Only lengths grow with the scale: at scale 2, speed=10,20 becomes 20 and 40, while
            // life=3 stays 3. A new key must be added to one of the sets, or it is refused below.
            item = formatNumber(parseNumber(item, where) * (kLengths.contains(key) ? scale : 1));
        } else if (key == "picture") {
            art.requirePicture(item, where);
        } else if (key != "blend" || (item != "add" && item != "normal")) {
            throw Error(where, fmt::format("an emitter cannot have {}={}", key, value));
        }
    }
    addPropertyString(dict, key, fmt::to_string(fmt::join(items, " ")));
}

}  // namespace

void planParticles(const Block& block, Art& art) {
    const Statement& statement = block.head;
    statement.expect("particles PATH PRESET ...");
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* emitters = startPropertyList(document, "array");
    for (Variables& emitter : emittersOf(statement, art)) {
        // Presets are already merged in, so a layer's scale replaces its preset's and does not
        // multiply it.
        const double scale = emitter.contains("scale") ? parseNumber(emitter["scale"], statement.where) : 1;
        // Must go before the loop, since addProperty() refuses "scale" as an unknown key.
        emitter.erase("scale");
        tinyxml2::XMLElement* dict = emitters->InsertNewChildElement("dict");
        for (const auto& [key, value] : emitter) {
            addProperty(*dict, key, value, scale, art, statement.where);
        }
    }
    art.plan.addFile(statement.where, outputOf(statement.words[1]), printXml(document));
}

}  // namespace bake
