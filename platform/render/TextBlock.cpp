/*
 * Lays text out with Pango and draws it with Cairo, in two separate steps. A block's constructor
 * shapes its text only to measure it and keeps no layout; getPicture() returns a texture whose
 * function shapes the same text again and rasterises it when the pixels are wanted. Both steps go
 * through shape() with the same text and style, so the picture fits the measurements. Layouts are
 * in Pango units at one fixed font size, and unitOf() converts them to design units. get() shares
 * blocks through a map that lives as long as the process.
 */
#include "render/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include <pango/pangocairo.h>

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps offsets in place of pointers, so its live caches look like leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace {

constexpr const char* kFamilies = "Quicksand,Noto Sans,Noto Sans Arabic,WenQuanYi Micro Hei";
/// Unhinted text scales exactly, so it is all shaped at one size: every further size would cost a search of the fonts.
constexpr int kShapingSize = 64 * PANGO_SCALE;
/// The same for every script, so that a translation takes the room that its screen was laid out for.
constexpr float kLineHeight = 1.2f;
// How many blocks may be added after a sweep before get() sweeps again.
constexpr std::size_t kSpareBlocks = 256;
constexpr std::size_t kMaxVariants = 4;

using Layout = std::unique_ptr<PangoLayout, decltype([](PangoLayout* layout) { g_object_unref(layout); })>;

// shape() keeps the one context for good. With hinting and rounded glyph positions off, advances
// grow in proportion to the font size, which scaling from a single shaping size relies on.
PangoContext* createContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string("en"));

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kFamilies);
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, kShapingSize);
    pango_context_set_font_description(context, font);
    pango_font_description_free(font);
    return context;
}

/// Design units in one of Pango's.
float unitOf(const TextStyle& style) {
    // At font size 32, 65536 Pango units make 32 design units. Sizes below 1 count as 1, which
    // also keeps shape() from dividing by zero.
    return std::max(style.fontSize, 1.0f) / kShapingSize;
}

Layout shape(const std::string& text, const TextStyle& style) {
    static PangoContext* context = createContext();
    Layout layout(pango_layout_new(context));
    char* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    pango_layout_set_text(layout.get(), valid, -1);
    g_free(valid);

    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(std::lround(kShapingSize * kLineHeight)));
    // Pango would otherwise add a hyphen of its own where it breaks inside a word.
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);

    constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout.get(), kAlignments[std::clamp(static_cast<int>(style.align), 0, 2)]);
    if (style.wrapWidth > 0) {
        // Pango wants the width in its own units: 300 at font size 32 becomes 614400. The upper
        // bound keeps the conversion to int in range.
        pango_layout_set_width(layout.get(), static_cast<int>(std::min(style.wrapWidth / unitOf(style), 1e9f)));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    return layout;
}

// Looks at where each line after the first starts. If Pango's analysis allows no line break there,
// the wrapping had to cut a word. Line starts are byte indices while the attributes go by
// character, hence the conversion.
bool breaksInsideWord(PangoLayout* layout) {
    int count = 0;
    const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout, &count);
    const char* text = pango_layout_get_text(layout);
    for (int i = 1; i < pango_layout_get_line_count(layout); ++i) {
        const auto offset =
            g_utf8_pointer_to_offset(text, text + pango_layout_get_line_readonly(layout, i)->start_index);
        if (offset < count && !breaks[offset].is_line_break) return true;
    }
    return false;
}

/// `pixels` is the part to draw, from the block's top left, y downwards.
Image rasterise(const std::string& text, const TextStyle& style, const Rect& pixels, float density, float outline) {
    Image image(static_cast<int>(pixels.size.width), static_cast<int>(pixels.size.height));
    const Layout layout = shape(text, style);
    // Cairo draws straight into the image's own memory, so the surface must be destroyed, which
    // also flushes it, before the image is returned.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                   image.width, image.height, image.width * 4);
    cairo_t* cairo = cairo_create(surface);
    const double scale = unitOf(style) * density;
    // A baseline between two rows of pixels would blur.
    const double baseline = pango_layout_get_baseline(layout.get()) * scale;
    // The part's top is a whole number of pixels, so only the baseline's fraction needs
    // correcting: one at 30.4 moves up by 0.4 to row 30.
    cairo_translate(cairo, -pixels.minX(), -pixels.minY() + std::round(baseline) - baseline);
    // One Cairo unit stands for PANGO_SCALE Pango units, so the scale is multiplied by it.
    cairo_scale(cairo, scale * PANGO_SCALE, scale * PANGO_SCALE);
    // White, multiplied by its alpha, has four equal bytes, so Cairo's byte order does not matter.
    cairo_set_source_rgb(cairo, 1, 1, 1);
    pango_cairo_layout_path(cairo, layout.get());
    if (outline > 0) {
        // A stroke lies half on either side of the path, so it is twice as wide as the outline.
        // The width is in scaled units: at font size 32 one is half a design unit, so an outline
        // of 2 gives 8, which is 4 design units, 2 of them outside the letter.
        cairo_set_line_width(cairo, 2 * outline / (unitOf(style) * PANGO_SCALE));
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        // Keeps the path, which the fill below still needs.
        cairo_stroke_preserve(cairo);
    }
    cairo_fill(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace

RefPtr<TextBlock> TextBlock::get(const std::string& text, const TextStyle& style) {
    static auto* blocks = new std::map<std::pair<std::string, TextStyle>, RefPtr<TextBlock>>;
    static std::size_t sweepAt = kSpareBlocks;
    if (blocks->size() >= sweepAt) {
        // A count of 1 means that only this map holds the block. Sweeping comes before the lookup,
        // so that it cannot erase the entry that `block` refers to.
        std::erase_if(*blocks, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
        // If 56 blocks survive, the next sweep comes at 312, so a large number of blocks in use
        // does not cause a sweep at every call.
        sweepAt = blocks->size() + kSpareBlocks;
    }
    RefPtr<TextBlock>& block = (*blocks)[{text, style}];
    if (!block) block = makeRef<TextBlock>(text, style);
    return block;
}

TextBlock::TextBlock(const std::string& text, const TextStyle& style) : mText(text), mStyle(style) {
    const Layout layout = shape(text, style);
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), &ink, &logical);
    const float unit = unitOf(style);
    mSize = {style.wrapWidth > 0 ? style.wrapWidth : std::ceil(logical.width * unit),
             std::round(logical.height * unit)};
    mInk = {ink.x * unit, ink.y * unit, ink.width * unit, ink.height * unit};
    mLineCount = pango_layout_get_line_count(layout.get());
    mMissingGlyphCount = pango_layout_get_unknown_glyphs_count(layout.get());
    mCutsWord = breaksInsideWord(layout.get());
}

// Variants are matched by the exact density asked for, not the limited one. When the list is full
// the one made first goes, but its texture lives on for whoever holds it.
TextBlock::Picture TextBlock::getPicture(float pixelsPerUnit, float outline) {
    for (const Variant& variant : mVariants) {
        if (variant.pixelsPerUnit == pixelsPerUnit && variant.outline == outline) return variant.picture;
    }
    constexpr int kMargin = 2;
    const float longestSide = std::max(mInk.size.width, mInk.size.height) + 2 * outline + 1;
    // Text too large for one image is drawn at a lower density and keeps its area in design units.
    // The added 1 keeps the divisor above zero for blank text, and the 8 pixels set aside cover
    // the margins and the rounding below.
    const float density = std::min(pixelsPerUnit, (Image::kMaxSide - 4 * kMargin) / longestSide);
    // The origin is rounded down, so the size gets one pixel more to still reach the far edge: ink
    // from 3.2, 10 wide, at density 2 ends at 26.4, and the part runs from 4 to 29.
    const Rect pixels(std::floor((mInk.minX() - outline) * density) - kMargin,
                      std::floor((mInk.minY() - outline) * density) - kMargin,
                      std::ceil((mInk.size.width + 2 * outline) * density) + 2 * kMargin + 1,
                      std::ceil((mInk.size.height + 2 * outline) * density) + 2 * kMargin + 1);
    // Captures copies rather than the block, since the texture may outlive it.
    const auto makePixels = [text = mText, style = mStyle, pixels, density, outline] {
        return rasterise(text, style, pixels, density, outline);
    };
    // Turns y from downwards to upwards: in a block 38 high, a part whose bottom is at pixel 64 at
    // density 2 starts 6 above the block's bottom.
    const Vec2 corner(pixels.minX() / density, mSize.height - pixels.maxY() / density);
    const Picture picture{makeRef<Texture>("", pixels.size, makePixels), Rect(corner, pixels.size * (1 / density))};
    if (mVariants.size() == kMaxVariants) mVariants.erase(mVariants.begin());
    mVariants.push_back({pixelsPerUnit, outline, picture});
    return picture;
}
