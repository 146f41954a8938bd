#include <set>

#include <fmt/format.h>

#include "art/Planners.h"

namespace bake {
namespace {

const std::set<std::string> kKeyable = {"x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha"};

std::string jsonText(std::string_view text) {
    std::string json = "\"";
    for (const char letter : text) {
        json += letter == '"' || letter == '\\' ? std::string{'\\', letter} : std::string{letter};
    }
    return json + '"';
}

std::string jsonNumber(std::string_view text, const Location& where) {
    return formatNumber(parseNumber(text, where));
}

/// The values are JSON already.
std::string jsonObject(const Variables& members) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : members) {
        pairs.push_back(fmt::format("{}: {}", jsonText(key), value));
    }
    return fmt::format("{{{}}}", fmt::join(pairs, ", "));
}

class ArmatureWriter {
public:
    explicit ArmatureWriter(const Art& art) : mArt(art) {}

    void add(const Statement& line) {
        line.expect(line.words[0] + " NAME ...");
        if (line.words[0] == "part") {
            addPart(line);
        } else if (line.words[0] == "movement") {
            addMovement(line);
        } else {
            addTrack(line);
        }
    }

    std::string json(const std::string& name) const {
        Variables movements;
        for (const Movement& movement : mMovements) {
            Variables tracks;
            for (const auto& [part, keys] : movement.tracks) {
                tracks[part] = jsonObject(keys);
            }
            Variables members = movement.settings;
            members["tracks"] = jsonObject(tracks);
            movements[movement.name] = jsonObject(members);
        }
        return jsonObject({{"name", jsonText(name)},
                           {"parts", fmt::format("[{}]", fmt::join(mParts, ",\n"))},
                           {"movements", jsonObject(movements)}});
    }

private:
    struct Movement {
        std::string name;
        Variables settings;
        std::map<std::string, Variables> tracks;
    };

    void requirePart(const std::string& name, const Location& where) const {
        if (!mPartNames.contains(name)) {
            throw Error(where, fmt::format("no part '{}' comes before this line", name));
        }
    }

    std::string partValue(const std::string& key, const std::string& value, const Location& where) const {
        if (kKeyable.contains(key) || key == "fontSize") {
            return jsonNumber(value, where);
        }
        if (key == "color") {
            return jsonText(mArt.kit.palette().color(value, where).text());
        }
        if (const std::vector<std::string> point = split(value, ','); key == "anchor" && point.size() == 2) {
            return fmt::format("[{}, {}]", jsonNumber(point[0], where), jsonNumber(point[1], where));
        }
        if (key == "picture") {
            mArt.requirePicture(value, where);
        } else if (key == "parent") {
            requirePart(value, where);
        } else if (key != "text" && key != "blend") {
            throw Error(where, fmt::format("a part cannot have {}={}", key, value));
        }
        return jsonText(value);
    }

    void addPart(const Statement& line) {
        Variables members{{"name", jsonText(line.words[1])}};
        for (const auto& [key, value] : line.arguments()) {
            members[key] = partValue(key, value, line.where);
        }
        if (!mPartNames.insert(line.words[1]).second) {
            throw Error(line.where, fmt::format("there is a part '{}' already", line.words[1]));
        }
        mParts.push_back(jsonObject(members));
    }

    void addMovement(const Statement& line) {
        Variables settings;
        for (const auto& [key, value] : line.arguments()) {
            if (key != "loop" && key != "duration") {
                throw Error(line.where, fmt::format("a movement has no '{}'", key));
            }
            settings[key] = key == "loop" ? fmt::to_string(isTrue(value)) : jsonNumber(value, line.where);
        }
        mMovements.push_back({line.words[1], settings});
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
            mMovements.back().tracks[line.words[1]][key] = jsonText(fmt::to_string(fmt::join(split(keys, ','), " ")));
        }
    }

    const Art& mArt;
    std::vector<std::string> mParts;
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
    art.plan.addFile(block.head.where, outputOf(path), writer.json(fs::path(path).stem()));
}

}  // namespace bake
