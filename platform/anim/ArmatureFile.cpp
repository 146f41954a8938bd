/*
 * Turns the JSON text of an armature into parts, each with a rest pose, and movements that hold
 * one track of keyframes for each part. Parts are read first and in order, because parents and
 * tracks refer to them by index. The readers of single values answer with an empty optional or
 * false; their callers turn that into a Malformed that names the place, so one bad setting rejects
 * the whole file.
 */
#include "anim/ArmatureFile.h"

#include <algorithm>
#include <cmath>

#include "anim/FileCache.h"
#include "anim/Values.h"
#include "io/Json.h"

namespace {

using Parts = std::vector<ArmaturePart>;

// The comparison is false for NaN, so that is refused like anything beyond the limit.
std::optional<float> numberOf(const Json::Value& value) {
    return value.isNumber() && std::abs(value.asFloat()) <= Values::kLargest ? std::optional(value.asFloat())
                                                                             : std::nullopt;
}

std::optional<std::string> textOf(const Json::Value& value) {
    return value.isString() ? std::optional(value.asString()) : std::nullopt;
}

// Of parts that share a name, the first is found.
std::optional<int> indexOf(const Parts& parts, std::string_view name) {
    const auto found = std::ranges::find(parts, name, &ArmaturePart::name);
    return found == parts.end() ? std::nullopt : std::optional(static_cast<int>(found - parts.begin()));
}

bool readSetting(ArmaturePart& part, std::string_view key, const Json::Value& value, const Parts& earlier) {
    using Values::store;
    if (const Pose::Channel channel = Pose::channelNamed(key)) return store(part.rest.*channel, numberOf(value));
    if (key == "name") return store(part.name, textOf(value));
    // Only the parts already read are searched, so a parent's index is below its child's and no
    // cycle can form.
    if (key == "parent") return store(part.parent, indexOf(earlier, value.asString()));
    if (key == "text") return store(part.text, textOf(value));
    // A refused size is stored all the same, but parsePart then throws and the part is dropped.
    if (key == "fontSize") return store(part.fontSize, numberOf(value)) && part.fontSize > 0;
    if (key == "color") return store(part.color, Values::color(value.asString()));
    if (key == "blend") return store(part.blend, Values::blend(value.asString()));
    if (key == "anchor")
        return store(part.anchor.x, numberOf(value.at(0))) && store(part.anchor.y, numberOf(value.at(1)));
    // An unknown key ends here too, so a misspelt setting is an error.
    if (key != "picture" || !value.isString()) return false;
    part.picture = SpriteFrame::load(value.asString());
    return part.picture != nullptr;
}

ArmaturePart parsePart(const Json::Value& source, const Parts& earlier) {
    if (!source.isObject()) throw Malformed("part {} is not an object", earlier.size() + 1);
    ArmaturePart part;
    for (const auto& [key, value] : source.members()) {
        if (!readSetting(part, key, value, earlier))
            throw Malformed("part {} has a bad \"{}\"", earlier.size() + 1, key);
    }
    return part;
}

Movement parseMovement(const std::string& name, const Json::Value& source, const Parts& parts) {
    if (!source.isObject()) throw Malformed("movement \"{}\" is not an object", name);
    // A track has the same index as its part; a part that does not move keeps an empty one.
    Movement movement{.name = name, .loops = source["loop"].asBool(), .tracks = std::vector<Track>(parts.size())};
    for (const auto& [partName, channels] : source["tracks"].members()) {
        const auto index = indexOf(parts, partName);
        if (!index) throw Malformed("movement \"{}\" moves the unknown part \"{}\"", name, partName);
        Track& track = movement.tracks[*index];
        for (const auto& [channel, keys] : channels.members()) {
            if (!track.add(channel, keys.asString())) {
                throw Malformed("movement \"{}\" has a bad \"{}\" for \"{}\"", name, channel, partName);
            }
        }
        movement.duration = std::max(movement.duration, track.getEndTime());
    }
    // A written duration replaces the one found from the keys. With keys ending at 0.8, a duration
    // of 1.2 leaves 0.4 seconds in which valueAt gives their last values.
    if (source.has("duration") &&
        !(Values::store(movement.duration, numberOf(source["duration"])) && movement.duration >= 0)) {
        throw Malformed("movement \"{}\" has a bad duration", name);
    }
    return movement;
}

}  // namespace

ArmatureFile ArmatureFile::parse(std::string_view path, const std::string& text) {
    const Json::Value root = Json::parse(text);
    if (!root.exists()) throw Malformed("not JSON");
    if (!root["parts"].isArray()) throw Malformed("no \"parts\"");

    ArmatureFile file{.path = std::string(path)};
    // The part is complete before push_back changes the vector, so `earlier` holds just the parts
    // before it.
    for (const Json::Value& part : root["parts"].items()) file.parts.push_back(parsePart(part, file.parts));
    for (const auto& [name, movement] : root["movements"].members()) {
        file.movements.push_back(parseMovement(name, movement, file.parts));
    }
    return file;
}

// The pointer leads into `movements`, so it lasts no longer than this object.
const Movement* ArmatureFile::findMovement(std::string_view name) const {
    const auto found = std::ranges::find(movements, name, &Movement::name);
    return found == movements.end() ? nullptr : &*found;
}
