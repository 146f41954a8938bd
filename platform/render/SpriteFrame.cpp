/*
 * Keeps sprite frames by name in one map that the whole process shares. A sheet is read, parsed
 * into pairs of name and description, and each pair is made into a frame. The map changes only
 * once all of them are made, so a bad sheet leaves it as it was. Loading by name tries the map
 * first and then takes the name for a picture's path.
 */
#include "render/SpriteFrame.h"

#include <map>
#include <sstream>

#include <tinyxml2.h>

#include "core/Log.h"
#include "io/Files.h"
#include "render/TextureCache.h"

namespace {

/// Frame names with their descriptions.
using Sheet = std::vector<std::pair<std::string, std::string>>;

// Never freed, so no frame lets go of its texture during static destruction. std::less<> lets
// find() take a string_view without making a string.
auto& frames() {
    static auto* instance = new std::map<std::string, RefPtr<SpriteFrame>, std::less<>>;
    return *instance;
}

std::optional<Sheet> parseSheet(const std::string& content) {
    tinyxml2::XMLDocument document;
    if (document.Parse(content.data(), content.size()) != tinyxml2::XML_SUCCESS) return {};
    const auto* dict = tinyxml2::XMLHandle(document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
    if (!dict) return {};
    Sheet sheet;
    for (const auto* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        // The element right after a key has to be its string. One key without text or one empty
        // string rejects the whole sheet, not just that entry.
        const auto* value = key->NextSiblingElement();
        if (!key->GetText() || !value || value->Name() != std::string_view("string") || !value->GetText()) return {};
        sheet.emplace_back(key->GetText(), value->GetText());
    }
    return sheet;
}

RefPtr<SpriteFrame> makeFrame(const std::string& name, const std::string& description, std::string_view sheetPicture) {
    Rect rect;
    std::istringstream numbers(description);
    // "0 0 64 64" gives four numbers and is a rectangle; "img/flash.png" fails at the first and is
    // loaded as a picture.
    const bool isRect = !(numbers >> rect.origin.x >> rect.origin.y >> rect.size.width >> rect.size.height).fail();
    Texture* texture = TextureCache::load(isRect ? sheetPicture : description);
    if (!texture) return nullptr;
    const Rect whole({}, texture->getSize());
    if (!isRect) rect = whole;
    // In a picture 128 wide, an origin at 64 with a width of -32 has both corners inside, so the
    // size needs its own check.
    const bool inside = whole.contains(rect.origin) && whole.contains({rect.maxX(), rect.maxY()});
    return inside && rect.size.width > 0 && rect.size.height > 0 ? makeRef<SpriteFrame>(*texture, rect, name) : nullptr;
}

}  // namespace

SpriteFrame::SpriteFrame(Texture& texture, const Rect& rect, std::string name)
    : mTexture(&texture), mRect(rect), mName(std::move(name)) {}

SpriteFrame* SpriteFrame::load(std::string_view name) {
    SpriteFrame* cached = SpriteFrameCache::find(name);
    // A frame made here from a picture file does not enter the map, so the next load of that name
    // makes another.
    return cached ? cached : create(TextureCache::load(name));
}

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? create(texture, Rect({}, texture->getSize())) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return texture ? make<SpriteFrame>(*texture, rect, texture->getPath()) : nullptr;
}

bool SpriteFrameCache::addSheet(std::string_view path, std::string_view picturePath) {
    const std::optional<std::string> content = Files::read(path, Files::kTextLimit);
    const std::optional<Sheet> sheet = content ? parseSheet(*content) : std::nullopt;
    if (!sheet) {
        Log::badAsset(path, content ? "not a sprite sheet" : "missing");
        return false;
    }
    const std::string ownPicture = std::string(path.substr(0, path.rfind('.'))) + ".png";
    std::vector<RefPtr<SpriteFrame>> made;
    for (const auto& [name, description] : *sheet) {
        made.push_back(makeFrame(name, description, picturePath.empty() ? ownPicture : picturePath));
        if (made.back()) continue;
        Log::badAsset(path, "bad frame " + name);
        return false;
    }
    for (const auto& frame : made) frames()[frame->getName()] = frame;
    return true;
}

void SpriteFrameCache::removeSheet(std::string_view path) {
    // The sheet is parsed again for its names alone. A frame that another sheet has since put
    // under one of them goes too, and a sheet that cannot be read removes nothing.
    for (const auto& entry : parseSheet(Files::read(path, Files::kTextLimit).value_or("")).value_or(Sheet()))
        remove(entry.first);
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) {
    const auto found = frames().find(name);
    // The map keeps its reference; a caller that needs the frame after a removal must hold its
    // own.
    return found == frames().end() ? nullptr : found->second.get();
}

void SpriteFrameCache::remove(std::string_view name) {
    if (const auto found = frames().find(name); found != frames().end()) frames().erase(found);
}
