/*
 * Reads a property list in XML into the settings of one or more emitters. Each <dict> starts from
 * the defaults of EmitterSettings, and its keys are looked up in a table that pairs a member with
 * the reader for its text. A reader that fails, an unknown key or a picture that can't be loaded
 * throws Malformed, so a file is accepted whole or not at all.
 */
#include "anim/ParticleFile.h"

#include <tinyxml2.h>

#include "anim/FileCache.h"
#include "anim/Values.h"
#include "render/TextureCache.h"

namespace {

using Settings = EmitterSettings;

// In seconds. Emitter runs the prewarm within one update in steps of 1/20, so this allows about
// 600 steps for an emitter.
constexpr float kLongestPrewarm = 30;

// A single number gives a range with equal ends, so "32" is always 32. The ends may come in either
// order.
std::optional<Settings::Range> range(std::string_view text) {
    const auto ends = Values::pair(text);
    return ends ? std::optional(Settings::Range{ends->x, ends->y}) : std::nullopt;
}

std::optional<float> amount(std::string_view text) {
    const auto value = Values::number(text);
    // An empty optional compares as less than any number, so text that could not be read fails
    // here along with negative values.
    return value >= 0.0f ? value : std::nullopt;
}

std::optional<std::vector<Color>> colors(std::string_view text) {
    std::vector<Color> values;
    for (const std::string_view word : Values::split(text)) {
        // The new element is filled in place; if a word is bad, the whole list is dropped with it.
        if (!Values::store(values.emplace_back(), Values::color(word))) return std::nullopt;
    }
    return values.empty() ? std::nullopt : std::optional(std::move(values));
}

// Each pair of member and reader becomes a function of its own with one common signature, which
// lets them all stand in one table.
template <auto Member, auto Read>
bool field(Settings& settings, std::string_view text) {
    return Values::store(settings.*Member, Read(text));
}

// "duration" is read as a plain number, not as an amount, because a negative one means that
// emission has no end.
bool readSetting(Settings& settings, std::string_view key, std::string_view text) {
    const auto read = Values::choice<bool (*)(Settings&, std::string_view)>(
        key, {
                 {"blend", field<&Settings::blend, Values::blend>},
                 {"burst", field<&Settings::burst, amount>},
                 {"rate", field<&Settings::rate, amount>},
                 {"duration", field<&Settings::duration, Values::number>},
                 {"delay", field<&Settings::delay, amount>},
                 {"prewarm", field<&Settings::prewarm, amount>},
                 {"life", field<&Settings::life, range>},
                 {"area", field<&Settings::area, Values::pair>},
                 {"angle", field<&Settings::angle, range>},
                 {"radius", field<&Settings::radius, range>},
                 {"speed", field<&Settings::speed, range>},
                 {"gravity", field<&Settings::gravity, Values::pair>},
                 {"drag", field<&Settings::drag, amount>},
                 {"sway", field<&Settings::sway, Values::pair>},
                 {"trail", field<&Settings::trail, Values::flag>},
                 {"size", field<&Settings::size, range>},
                 {"sizeOverLife", field<&Settings::sizeOverLife, Values::numbers>},
                 {"alphaOverLife", field<&Settings::alphaOverLife, Values::numbers>},
                 {"colors", field<&Settings::colors, colors>},
                 {"endColor", field<&Settings::endColor, Values::color>},
                 {"rotation", field<&Settings::rotation, range>},
                 {"spin", field<&Settings::spin, range>},
                 {"align", field<&Settings::align, Values::flag>},
             });
    return read && (*read)(settings, text);
}

/// <true/> and <false/> read as their names.
std::string_view textOf(const tinyxml2::XMLElement& element) {
    const std::string_view tag = element.Name();
    // Tests whether the tag is a flag at all, not its value, so <false/> passes too.
    if (Values::flag(tag)) return tag;
    // GetText gives null for an element without text, and a string_view must not be made from
    // null.
    return element.GetText() ? element.GetText() : "";
}

Settings parseEmitter(const tinyxml2::XMLElement& dict, std::string_view path) {
    Settings settings;
    // The default is a picture beside the file: "fx/spark.plist" looks for "fx/spark.png".
    std::string picture = std::string(path.substr(0, path.rfind('.'))) + ".png";
    for (const auto* key = dict.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        // Keys and values are siblings in a <dict>, so a value is whatever element follows its
        // key.
        const auto* value = key->NextSiblingElement();
        if (value && textOf(*key) == "picture") {
            picture = textOf(*value);
        } else if (!value || !readSetting(settings, textOf(*key), textOf(*value))) {
            throw Malformed("line {}: bad \"{}\"", key->GetLineNum(), textOf(*key));
        }
    }
    // The lower end is checked whichever way round the range is written, because Emitter divides
    // by life.
    if (std::min(settings.life.low, settings.life.high) <= 0) throw Malformed("\"life\" is not above 0");
    if (settings.prewarm > kLongestPrewarm) throw Malformed("\"prewarm\" is too long");
    settings.picture = SpriteFrame::load(picture);
    if (!settings.picture) throw Malformed("no picture \"{}\"", picture);
    // A file is read before its first system runs, so its picture is made ready then rather than in a later frame.
    if (const Texture* texture = settings.picture->getTexture(); texture && !texture->getPath().empty()) {
        TextureCache::preload(texture->getPath());
    }
    return settings;
}

}  // namespace

ParticleFile ParticleFile::parse(std::string_view path, const std::string& text) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        throw Malformed("line {}: not XML", document.ErrorLineNum());
    }
    const tinyxml2::XMLElement* holder = document.FirstChildElement("plist");
    if (!holder) throw Malformed("no <plist>");
    // Several emitters stand in an <array>; a single one may stand directly in <plist>.
    if (const auto* array = holder->FirstChildElement("array")) holder = array;

    ParticleFile file{.path = std::string(path)};
    for (const auto* dict = holder->FirstChildElement("dict"); dict; dict = dict->NextSiblingElement("dict")) {
        file.emitters.push_back(parseEmitter(*dict, path));
    }
    // A system without emitters would count as finished from the start.
    if (file.emitters.empty()) throw Malformed("no emitter");
    return file;
}
