/*
 * Parses font files into glyph frames, keeps each parsed font for the life of the process, and
 * sets lines of text with them. Measuring and drawing go through the same layout function, so the
 * content size matches what is drawn.
 */
#include "scene/BitmapLabel.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "core/Log.h"
#include "io/Files.h"
#include "render/DrawList.h"

struct BitmapFont {
    std::map<char, RefPtr<SpriteFrame>> glyphs;
    float spacing = 0;
    float space = 0;
    float height = 0;
};

namespace {

bool addStrip(BitmapFont& font, const std::string& picture, const std::string& characters) {
    const SpriteFrame* strip = SpriteFrame::load(picture);
    if (!strip) return false;
    Rect cell = strip->getRect();
    // A strip 200 wide with ten characters gives cells of 20. The division is sound because a word
    // read from a stream is never empty.
    cell.size.width /= static_cast<float>(characters.size());
    for (const char character : characters) {
        font.glyphs[character] = SpriteFrame::create(strip->getTexture(), cell);
        cell.origin.x += cell.size.width;
    }
    font.height = std::max(font.height, cell.size.height);
    return true;
}

bool readStatement(BitmapFont& font, const std::string& line) {
    std::istringstream words(line);
    std::string keyword, picture, characters;
    // Blank lines and comments count as read; a false from here rejects the whole font.
    if (!(words >> keyword) || keyword.starts_with('#')) return true;
    if (keyword == "spacing") return !(words >> font.spacing).fail();
    if (keyword == "space") return !(words >> font.space).fail();
    if (!(words >> picture >> characters)) return false;
    // A single glyph is a strip of one cell.
    return (keyword == "strip" || (keyword == "glyph" && characters.size() == 1)) &&
           addStrip(font, picture, characters);
}

std::optional<BitmapFont> parseFont(const std::string& content) {
    BitmapFont font;
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);) {
        if (!readStatement(font, line)) return {};
    }
    if (font.glyphs.empty()) return {};
    return font;
}

const BitmapFont* loadFont(std::string_view path) {
    // Labels keep references to these fonts. Entries are never erased, and a map does not move its
    // elements when others are added.
    static auto* fonts = new std::map<std::string, BitmapFont, std::less<>>;
    if (const auto known = fonts->find(path); known != fonts->end()) return &known->second;
    const std::optional<std::string> content = Files::read(path, Files::kTextLimit);
    if (auto font = content ? parseFont(*content) : std::nullopt) {
        return &fonts->emplace(path, std::move(*font)).first->second;
    }
    // Failures are not remembered, so the next request reads the file and reports again.
    Log::badAsset(path, content ? "not a bitmap font" : "missing");
    return nullptr;
}

/// Hands every glyph, with its left edge, to `place` and gives the width of the line.
template <class Place>
float setLine(const BitmapFont& font, std::string_view text, Place place) {
    float x = 0;
    float width = 0;
    for (const char character : text) {
        const auto glyph = font.glyphs.find(character);
        const bool known = glyph != font.glyphs.end();
        // Skipped before the position moves, so an unknown character leaves no gap.
        if (!known && character != ' ') continue;
        if (known) place(*glyph->second, x);
        // The width stops at the last character's right edge, without spacing after it: two glyphs
        // of 20 with spacing -6 stand at 0 and 14 and measure 34.
        width = x + (known ? glyph->second->getSize().width : font.space);
        x = width + font.spacing;
    }
    return width;
}

}  // namespace

BitmapLabel* BitmapLabel::create(std::string_view fontPath, std::string_view text) {
    const BitmapFont* font = loadFont(fontPath);
    if (!font) return nullptr;
    auto* label = make<BitmapLabel>(*font);
    label->setString(text);
    return label;
}

BitmapLabel::BitmapLabel(const BitmapFont& font) : mFont(font) {
    setAnchorPoint(anchor::kCenter);
}

void BitmapLabel::setString(std::string_view text) {
    if (text != mString) noteChange();
    mString = text;
    // The height is the font's tallest cell whatever the text, so it stays the same when the text
    // changes.
    setContentSize({setLine(mFont, mString, [](const SpriteFrame&, float) {}), mFont.height});
}

void BitmapLabel::draw(DrawList& list, const Affine& world) {
    setLine(mFont, mString, [&](const SpriteFrame& glyph, float x) {
        list.addFrame(world, Rect({x, 0}, glyph.getSize()), glyph, getColor());
    });
}
