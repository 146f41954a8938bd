#include <malloc.h>

#include "io/Memory.h"
#include "platform/Canvas.h"
#include "render/Surface.h"
#include "render/TextureCache.h"
#include "scene/BitmapLabel.h"
#include "scene/Sprite.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's own allocator, which the library's count leaves out.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

struct Pictures : Canvas {
    static bool wasReported(const std::string& path) {
        return std::ranges::any_of(Log::takeBadAssets(), [&](const auto& report) { return report.starts_with(path); });
    }

    static std::string sheetOf(const std::string& entries) { return "<plist><dict>" + entries + "</dict></plist>"; }
};

TEST_F(Pictures, MalformedOnesGiveNullAndAReport) {
    const std::string good = png({"rg"});
    std::string flipped = good;
    flipped[good.size() - 20] ^= 1;
    const std::map<std::string, std::string> files = {
        {"empty.png", ""},
        {"text.png", "not a picture"},
        {"cut.png", good.substr(0, good.size() - 16)},
        {"flipped.png", flipped},
        {"wide.png", Image(Image::kMaxSide + 1, 1).encodePng()},
        {"cut.jpg", "\xff\xd8\xff\xc0\x01\x11\x08\x01\x10\x01\x10\x03"},
    };
    for (const auto& [name, content] : files) {
        EXPECT_EQ(Sprite::create(writeFile(name, content)), nullptr) << name;
        EXPECT_TRUE(wasReported(name)) << name;
    }
    EXPECT_EQ(Sprite::create("late.png"), nullptr);
    EXPECT_TRUE(wasReported("late.png"));
    EXPECT_NE(Sprite::create(writeFile("late.png", good)), nullptr);
}

TEST_F(Pictures, TheCacheDropsTheLongestUnusedWhenOverBudget) {
    TextureCache::setBudget(3 * 10 * 10 * 4);
    const RefPtr<Texture> held = TextureCache::load(writeFile("held.png", png({"r"})));
    TextureCache::load(writeFile("busy.png", png({"r"})));
    TextureCache::load(writeFile("idle.png", png({"r"})));
    TextureCache::load("busy.png");
    TextureCache::load(writeFile("new.png", png({"r"})));
    EXPECT_EQ(TextureCache::find("held.png"), held.get());
    EXPECT_NE(TextureCache::find("busy.png"), nullptr);
    EXPECT_EQ(TextureCache::find("idle.png"), nullptr);
}

// A new screen loads its pictures in one frame, and the last screen's must not wait for the frame's end beside them.
TEST_F(Pictures, ADroppedPictureGoesAtOnceUnlessItWasAskedForInThisFrame) {
    TextureCache::setBudget(2 * 10 * 10 * 4);
    const WeakPtr<Texture> earlier = TextureCache::load(writeFile("earlier.png", png({"r"})));
    runFrames(1);
    const WeakPtr<Texture> fresh = TextureCache::load(writeFile("fresh.png", png({"r"})));
    TextureCache::load(writeFile("next.png", png({"r"})));
    EXPECT_EQ(TextureCache::find("earlier.png"), nullptr);
    EXPECT_EQ(earlier.get(), nullptr);
    // Whoever asked for it in this frame may take hold of it before the frame ends.
    TextureCache::removeUnused();
    EXPECT_NE(fresh.get(), nullptr);
    runFrames(1);
    EXPECT_EQ(fresh.get(), nullptr);
    TextureCache::setBudget(std::size_t{32} << 20);
}

// A picture that its screen still held while the next one loaded is over the budget with no load to drop it.
TEST_F(Pictures, GivingBackMemoryDropsWhatIsUnusedBeyondTheBudgetOnlyWhenAsked) {
    // What the last stage's scene asked for as it went.
    Memory::giveBackIfAsked();
    TextureCache::setBudget(10 * 10 * 4);
    RefPtr<Texture> held = TextureCache::load(writeFile("held.png", png({"r"})));
    const RefPtr<Texture> shown = TextureCache::load(writeFile("shown.png", png({"r"})));
    const WeakPtr<Texture> weak = held.get();
    held = nullptr;
    runFrames(1);
    Memory::giveBackIfAsked();
    EXPECT_NE(TextureCache::find("held.png"), nullptr);
    runFrames(1);
    Memory::screenGone();
    Memory::giveBackIfAsked();
    EXPECT_EQ(TextureCache::find("held.png"), nullptr);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(TextureCache::find("shown.png"), shown.get());
    TextureCache::setBudget(std::size_t{32} << 20);
}

// The rasteriser holds the pictures of the frame that it drew last until it draws again, and the next screen would
// load its own beside those of the screen that went.
TEST_F(Pictures, AScreenThatGoesLeavesTheGraphicsLibraryNoneOfItsPictures) {
    const auto bytesInUse = []() -> std::size_t {
#ifdef __SANITIZE_ADDRESS__
        return __sanitizer_get_current_allocated_bytes();
#else
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
#endif
    };
    constexpr int kSide = 1024;
    const WeakPtr<Texture> picture = put(Sprite::create(writeFile("large.png", png({"r"}, kSide))))->getTexture();
    // The picture drawn last stays bound to the library's state until another is, so a small one is drawn after it.
    put(Sprite::create(writeFile("small.png", png({"g"}))));
    // Drawn as the window draws, into the framebuffer that it shows.
    DrawList frame(winSize());
    Director::get().collect(frame);
    Renderer& renderer = Surface::any()->getRenderer();
    renderer.draw(frame, winSize(), Rect({}, winSize()), Color::Black);
    renderer.finish();
    frame.reset(winSize());
    scene->removeAllChildren();
    runFrames(1);
    TextureCache::removeUnused();
    ASSERT_EQ(picture.get(), nullptr);
    const std::size_t before = bytesInUse();
    Memory::screenGone();
    // What the next frame is drawn with takes some, so half the picture is enough.
    EXPECT_GE(before - std::min(before, bytesInUse()), std::size_t{kSide} * kSide * 2);
}

TEST_F(Pictures, SheetFramesAnimateASprite) {
    writeFile("sheet.png", png({"rg"}));
    writeFile("blue.png", png({"b"}));
    writeFile("sheet.plist", sheetOf("<key>1</key><string>10 0 10 10</string><key>2</key><string>blue.png</string>"));
    ASSERT_TRUE(SpriteFrameCache::addSheet("sheet.plist"));
    put(Sprite::create("sheet.png"))->runAction(animate({SpriteFrame::load("1"), SpriteFrame::load("2")}, 1, true));
    for (const Color color : {kGreen, kBlue, kRed}) {
        run(0.75);
        EXPECT_TRUE(shows({{{5, 5}, color}}));
    }
    SpriteFrameCache::removeSheet("sheet.plist");
    EXPECT_EQ(Sprite::createWithSpriteFrameName("1"), nullptr);
}

TEST_F(Pictures, MalformedSheetsAndFontsAreRefusedWhole) {
    const std::string picture = writeFile("sheet.png", png({"rg"}));
    const std::string first = "<key>first</key><string>0 0 5 5</string>";
    int count = 0;
    for (const std::string& sheet : {std::string("<plist><dict>"), sheetOf(first + "<key>a</key>"),
                                     sheetOf(first + "<key>a</key><string>15 0 10 10</string>")}) {
        const std::string path = writeFile(fmt::format("{}.plist", ++count), sheet);
        EXPECT_FALSE(SpriteFrameCache::addSheet(path, picture)) << sheet;
        EXPECT_TRUE(wasReported(path)) << sheet;
    }
    EXPECT_EQ(SpriteFrameCache::find("first"), nullptr);

    for (const char* font : {"", "strip sheet.png", "strip none.png 01", "glyph sheet.png 01", "spacing wide"}) {
        const std::string path = writeFile(fmt::format("{}.fnt", ++count), font);
        EXPECT_EQ(BitmapLabel::create(path), nullptr) << font;
        EXPECT_TRUE(wasReported(path)) << font;
    }
}

TEST_F(Pictures, ABitmapLabelSetsItsGlyphsInALine) {
    writeFile("digits.png", png({"rg"}));
    const std::string font = writeFile("digits.fnt", "# digits\nstrip digits.png 01\nspacing 2\nspace 6\n");
    EXPECT_EQ(put(BitmapLabel::create(font, "1?0 1"))->getContentSize(), Size(42, 10));
    EXPECT_TRUE(shows({{{5, 5}, kGreen}, {{17, 5}, kRed}, {{27, 5}, Color::Black}, {{37, 5}, kGreen}}));
}

}  // namespace
