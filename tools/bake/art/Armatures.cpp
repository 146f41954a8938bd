/*
 * Turns an `armature` block of a manifest into one JSON file of parts and movements.
 * planArmature() feeds the block's lines in order to an ArmatureWriter, which checks and collects
 * them, then plans a file with the finished text. The order of lines matters: a part comes before
 * those that name it as parent and before its tracks, and a track belongs to the latest movement
 * above it. An error in any line leaves before the file is added to the plan.
 */
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "art/Planners.h"
#include "jobs/Documents.h"

namespace bake {
namespace {

// These keys take one number on a part and a list of values on a track.
const std::set<std::string> kKeyable = {"x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha"};

using rapidjson::Value;

/// Whole numbers stay integers, for readers that ask for one.
Value jsonNumber(std::string_view text, const Location& where) {
    const double number = parseNumber(text, where);
    // Below 1e15 a double holds each whole number exactly, so the cast loses nothing. "2" becomes
    // the integer 2, while "0.5" and "1e15" stay doubles.
    const bool isWhole = std::trunc(number) == number && std::abs(number) < 1e15;
    return isWhole ? Value(static_cast<int64_t>(number)) : Value(number);
}

// Collects the lines of one armature. RapidJSON moves values when they are added to a parent, so
// json() empties what was collected and is to be called once, after the last add().
class ArmatureWriter {
public:
    explicit ArmatureWriter(const Art& art) : mArt(art) {}

    void add(const Statement& line) {
        // The three handlers below read words[1], so the form of the line is checked first.
        line.expect(line.words[0] + " NAME ...");
        if (line.words[0] == "part") {
            addPart(line);
        } else if (line.words[0] == "movement") {
            addMovement(line);
        } else {
            // Only `track` is left here: gather() puts no other kinds than part, movement and
            // track into an armature's block.
            addTrack(line);
        }
    }

    std::string json(const std::string& name) {
        auto& allocator = mDocument.GetAllocator();
        Value movements(rapidjson::kObjectType);
        for (Movement& movement : mMovements) {
            Value tracks(rapidjson::kObjectType);
            for (const auto& [part, keys] : movement.tracks) {
                Value track(rapidjson::kObjectType);
                for (const auto& [key, values] : keys) {
                    track.AddMember(text(key), text(values), allocator);
                }
                tracks.AddMember(text(part), track, allocator);
            }
            // Added even when empty, so each movement in the output has a "tracks" object.
            movement.settings.AddMember("tracks", tracks, allocator);
            movements.AddMember(text(movement.name), movement.settings, allocator);
        }
        // Replaces the document's root only. The memory of its allocator stays, so the values
        // built from it remain valid.
        mDocument.SetObject();
        mDocument.AddMember("name", text(name), allocator);
        mDocument.AddMember("parts", mParts, allocator);
        mDocument.AddMember("movements", movements, allocator);
        return writeJson(mDocument);
    }

private:
    struct Movement {
        std::string name;
        Value settings;
        // Part name to key to values. Being maps, the tracks come out sorted by name, while parts
        // and movements keep the order of the manifest.
        std::map<std::string, std::map<std::string, std::string>> tracks;
    };

    // Giving the allocator makes RapidJSON copy the characters; without it the value would point
    // into the caller's string.
    Value text(const std::string& value) { return Value(value.c_str(), mDocument.GetAllocator()); }

    void requirePart(const std::string& name, const Location& where) const {
        if (!mPartNames.contains(name)) {
            throw Error(where, fmt::format("no part '{}' comes before this line", name));
        }
    }

    Value partValue(const std::string& key, const std::string& value, const Location& where) {
        if (kKeyable.contains(key) || key == "fontSize") {
            return jsonNumber(value, where);
        }
        if (key == "color") {
            return text(mArt.kit.palette().color(value, where).text());
        }
        // "0.5,1" gives the array [0.5, 1]. An anchor without exactly two numbers, such as "0.5",
        // passes this test by and ends in the error for unknown keys below.
        if (const std::vector<std::string> point = split(value, ','); key == "anchor" && point.size() == 2) {
            Value anchor(rapidjson::kArrayType);
            anchor.PushBack(jsonNumber(point[0], where), mDocument.GetAllocator());
            anchor.PushBack(jsonNumber(point[1], where), mDocument.GetAllocator());
            return anchor;
        }
        if (key == "picture") {
            mArt.requirePicture(value, where);
        } else if (key == "parent") {
            requirePart(value, where);
        } else if (key != "text" && key != "blend") {
            throw Error(where, fmt::format("a part cannot have {}={}", key, value));
        }
        return text(value);
    }

    void addPart(const Statement& line) {
        Value part(rapidjson::kObjectType);
        part.AddMember("name", text(line.words[1]), mDocument.GetAllocator());
        for (const auto& [key, value] : line.arguments()) {
            Value member = partValue(key, value, line.where);
            part.AddMember(text(key), member, mDocument.GetAllocator());
        }
        // The name is entered only after the arguments were read, so a part cannot name itself as
        // its parent.
        if (!mPartNames.insert(line.words[1]).second) {
            throw Error(line.where, fmt::format("there is a part '{}' already", line.words[1]));
        }
        mParts.PushBack(part, mDocument.GetAllocator());
    }

    void addMovement(const Statement& line) {
        Value settings(rapidjson::kObjectType);
        for (const auto& [key, value] : line.arguments()) {
            if (key != "loop" && key != "duration") {
                throw Error(line.where, fmt::format("a movement has no '{}'", key));
            }
            Value setting = key == "loop" ? Value(isTrue(value)) : jsonNumber(value, line.where);
            settings.AddMember(text(key), setting, mDocument.GetAllocator());
        }
        // The settings wait here without their tracks, which the following lines add and json()
        // joins to them.
        mMovements.push_back({line.words[1], std::move(settings)});
    }

    void addTrack(const Statement& line) {
        requirePart(line.words[1], line.where);
        if (mMovements.empty()) {
            throw Error(line.where, "a track must follow a movement");
        }
        for (const auto& [key, keys] : line.arguments()) {
            if (!kKeyable.contains(key)) {
                throw Error(line.where, fmt::format("'{}' cannot be keyed", key));
            }
            // "0,10,0" is stored as the text "0 10 0", without a check that the values are
            // numbers. The same key given again for this part and movement replaces the earlier
            // list.
            mMovements.back().tracks[line.words[1]][key] = fmt::to_string(fmt::join(split(keys, ','), " "));
        }
    }

    const Art& mArt;
    // Its allocator holds the memory of all the JSON values below, so it is declared before them
    // and outlives them.
    rapidjson::Document mDocument;
    Value mParts{rapidjson::kArrayType};
    std::set<std::string> mPartNames;
    std::vector<Movement> mMovements;
};

}  // namespace

void planArmature(const Block& block, Art& art) {
    block.head.expect("armature PATH ...");
    ArmatureWriter writer(art);
    for (const Statement& line : block.members) {
        writer.add(line);
    }
    const std::string& path = block.head.words[1];
    // The armature is named after its file: the path "a/hero.json" gives "hero".
    art.plan.addFile(block.head.where, outputOf(path), writer.json(fs::path(path).stem()));
}

}  // namespace bake
