/*
 * Each test writes a few small source files into a fresh temporary folder, runs the baker as a
 * child process and judges it by its exit status, its printed text and the files it leaves. The
 * fixture seeds a palette and two shapes that the tests' own sources draw on. Sources and build
 * folder both outlive a single run, so a test can edit, delete or add files between two runs and
 * see how much the baker redoes. The program has to lie in the same folder as the test binary.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the real program on a small source folder of its own.
class BakerTest : public testing::Test {
protected:
    struct Run {
        // True only if the baker exited normally with status 0; a crash counts as failure too.
        bool succeeded;
        std::string output;
    };

    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so this has to be a writable string and holds
        // the real folder name afterwards.
        std::string pattern = fs::temp_directory_path() / "tonvale-bake-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mRoot = pattern;
        write("art/colors.palette", "red = #ff0000");
        write("art/shapes.svg", R"(<templates>
            <template id="dot" color="red" text=""><circle r="{w/2}" fill="{color}"/></template>
            <template id="loop"><draw template="loop"/></template>
        </templates>)");
    }

    void TearDown() override { fs::remove_all(mRoot); }

    // Replaces the whole file if it exists, and creates missing folders first. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before the next
    // bake.
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((mRoot / "sources" / path).parent_path());
        std::ofstream(mRoot / "sources" / path) << text;
    }

    // A file that is missing comes back as an empty string, so a check on the content also fails
    // when nothing was baked.
    std::string baked(const std::string& path) const {
        std::ostringstream bytes;
        bytes << std::ifstream(mRoot / "build/assets" / path).rdbuf();
        return bytes.str();
    }

    // The folder is relative to the test's root; the sources are the same for every folder.
    Run bake(const std::string& folder = "build") const {
        // Going through the running binary's own path finds the baker whatever the working
        // directory is.
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "tonvale-bake";
        const std::string command =
            fmt::format("'{0}' '{1}/sources' '{1}/{2}' 2>&1", program.string(), mRoot.string(), folder);
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        // The letter stays an int so that a byte of 255 is not taken for EOF. Reading to the end
        // before pclose keeps the baker from blocking on a full pipe.
        for (int letter = fgetc(pipe); letter != EOF; letter = fgetc(pipe)) {
            output += static_cast<char>(letter);
        }
        return {pclose(pipe) == 0, output};
    }

    // Holds the sources and every build folder of one test, and goes away with all of them in
    // TearDown.
    fs::path mRoot;
};

// The first run makes five pictures: dot08, dot09 and dot10, as the range includes both ends and
// keeps the leading zero, then back.jpg and the desktop icon. The later counts follow from these
// five.
TEST_F(BakerTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    write("art/desktop.art", "desktop:icons/dot.png 8x8 dot");
    write("art/a.art", "for i=08..10: dot{i}.png 8x8 dot\nback.jpg 8x8 dot");
    const Run first = bake();
    ASSERT_TRUE(first.succeeded) << first.output;
    EXPECT_EQ(baked("dot09.png").substr(1, 3), "PNG");
    EXPECT_TRUE(fs::exists(mRoot / "build/desktop/icons/dot.png"));
    EXPECT_THAT(baked("back.jpg"), HasSubstr("JFIF"));
    EXPECT_THAT(bake().output, HasSubstr("baked 0 of"));

    // What the baker needs to recognise finished work has to travel with the build folder and must
    // not depend on the folder's name.
    fs::copy(mRoot / "build", mRoot / "copy", fs::copy_options::recursive);
    EXPECT_THAT(bake("copy").output, HasSubstr("baked 0 of"));

    // The sources are unchanged here, so a missing result alone must be enough to bake that one
    // again.
    fs::remove(mRoot / "build/assets/dot08.png");
    EXPECT_THAT(bake().output, HasSubstr("baked 1 of"));

    // Three changes at once, yet one bake: only back.jpg looks different. The files dot08 and
    // dot09 keep their definition, while dot10 and the desktop icon lose theirs and must be
    // deleted.
    fs::remove(mRoot / "sources/art/desktop.art");
    write("art/a.art", "for i=08..09: dot{i}.png 8x8 dot\nback.jpg 8x8 dot color=#00f");
    EXPECT_THAT(bake().output, HasSubstr("baked 1 of"));
    EXPECT_FALSE(fs::exists(mRoot / "build/assets/dot10.png"));
    EXPECT_FALSE(fs::exists(mRoot / "build/desktop/icons/dot.png"));

    // Only dot08 and dot09 still use red, through the template's default. back.jpg now names its
    // own colour and must not be baked again.
    write("art/colors.palette", "red = #ee0000");
    EXPECT_THAT(bake().output, HasSubstr("baked 2 of"));
}

TEST_F(BakerTest, NamesTheLineAtFaultAndBakesTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {"b.png 8x8 nothing", "unknown template 'nothing'"},
        {"b.png 8x8 dot colour=red", "no parameter 'colour'"},
        {"b.png 8x8 dot color=mauve", "shapes.svg:2: error: 'mauve' is not a colour"},
        {"b.png 8x8 dot x={1/0}", "division by zero"},
        {"b.png 8x0 dot", "expected a size"},
        {"b.png 8x8 loop", "draws itself"},
        {"good.png 8x8 dot", "already defined at"},
        {"../b.png 8x8 dot", "not a plain path"},
        {"desktop:../b.png 8x8 dot", "not a plain path"},
        {"for i=1..3 b{i}.png 8x8 dot", "expected 'for"},
        {"particles b.plist emitter picture=gone.png", "nothing makes the picture"},
        {"part arm", "must follow a line 'armature"},
    };
    // Without wiping the build folder, good.png could be left from the previous case and prove
    // nothing about this run.
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        fs::remove_all(mRoot / "build");
        write("art/a.art", fmt::format("good.png 8x8 dot\n# A comment.\n{}", line));
        const Run run = bake();
        EXPECT_FALSE(run.succeeded);
        EXPECT_THAT(run.output, testing::AllOf(HasSubstr("a.art:3: error: "), HasSubstr(message)));
        EXPECT_TRUE(fs::exists(mRoot / "build/assets/good.png"));
    }
}

TEST_F(BakerTest, ABadSourceCostsNothingThatWasBaked) {
    write("art/a.art", "dot.png 8x8 dot");
    bake();
    write("art/broken.svg", "<templates>\n<template id='x'></oops></templates>");
    EXPECT_THAT(bake().output, HasSubstr("broken.svg:2: error: malformed XML"));
    fs::remove(mRoot / "sources/art/broken.svg");
    EXPECT_THAT(bake().output, HasSubstr("baked 0 of"));
}

TEST_F(BakerTest, NamesTheLineOfABadScore) {
    write("music/styles.txt",
          "style plain 8 standard\nfill chorus snare\nfill phrase snare\nfill bridge .\n"
          "fill ending crash");
    const std::pair<const char*, const char*> cases[] = {
        {"A: c4 d3", "lasts 7 eighths, not 8"}, {"A: c4 h4", "\"h4\" is not a note"},
        {"A: c8/5", "cannot last 8/5"},         {"A: z4 -4", "a tie must follow a note"},
        {"A: [Cmin] c8", "unknown chord"},      {"B: c8 | c8", "a chord on its first downbeat"},
        {"tempo 90", "a second \"tempo\""},     {"flags hit", "unknown flag"},
        {"tranpose 2", "unknown field"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        write("music/songs/a.score", fmt::format("id 2000\nicon 1\ntitle T\nauthor A\nstyle plain\ntempo 100\n"
                                                 "lead piano\nguest flute\nform verse:A\nA: [C] c8 | c8\n{}",
                                                 line));
        const Run run = bake();
        EXPECT_FALSE(run.succeeded);
        EXPECT_THAT(run.output, testing::AllOf(HasSubstr("a.score:11: error: "), HasSubstr(message)));
    }
}

TEST_F(BakerTest, NamesTheLineOfABadStyleOrForm) {
    const std::string fills = "fill chorus snare\nfill phrase snare\nfill bridge .\nfill ending crash\n";
    const std::pair<std::string, const char*> styles[] = {
        {"style plain 8 standard\nfill chorus snare\nfill phrase snare\nfill bridge .", "has no ending fill"},
        {"style plain 8 standard\n" + fills + "drum kick vx x...", "the kinds out of ivcblko"},
        {"style plain 8 standard\nfill ending . . . . . . . . . . . . . . . . .\n" + fills,
         "a fill lasts a bar at most"},
    };
    // This score is valid and stays fixed while the styles vary, so the error can only come from
    // styles.txt. Below it is the other way round.
    write("music/songs/a.score",
          "id 2000\nicon 1\ntitle T\nauthor A\nstyle plain\ntempo 100\nlead piano\n"
          "guest flute\nform verse:A\nA: [C] c8 | c8");
    for (const auto& [style, message] : styles) {
        SCOPED_TRACE(message);
        write("music/styles.txt", style);
        EXPECT_THAT(bake().output, testing::AllOf(HasSubstr("styles.txt:"), HasSubstr(message)));
    }
    write("music/styles.txt", "style plain 8 standard\n" + fills);
    for (const char* form : {"verse:A break", "verse:A bridge:B", "break verse:A", "verse:A chorus:A**", "A1"}) {
        SCOPED_TRACE(form);
        write("music/songs/a.score", fmt::format("id 2000\nicon 1\ntitle T\nauthor A\nstyle plain\ntempo 100\n"
                                                 "lead piano\nguest flute\nA: [C] c8 | c8\nform {}",
                                                 form));
        EXPECT_THAT(bake().output, HasSubstr("a.score:10: error: "));
    }
}

// Bakes the same sources into two separate folders, so the second run cannot reuse results of the
// first, and compares the files byte by byte.
TEST_F(BakerTest, PlaysAScoreTheSameWayEveryTime) {
    write("music/styles.txt",
          "style plain 8 standard\n"
          "bass finger-bass ivcblko 1--.5--.1-8-5-3-\n"
          "chords electric-piano vcl x--o--x-o--x--o-\n"
          "drum kick ivcblko x.....x.x.......\n"
          "drum snare vclk ....x.......x...\n"
          "fill chorus snare snare high-tom low-tom\nfill phrase snare snare\n"
          "fill bridge low-tom .\nfill ending snare crash\nriser strings");
    write("music/songs/a.score",
          "id 2000\nicon 1\ntitle T\nauthor A\nflags packaged\nstyle plain\ntempo 120\n"
          "lead piano\nguest flute\nform verse:A chorus:B verse:A* bridge:A break last:B*\n"
          "A: [C] c2 e2 g2 e2 | [F] f2 a2 [G] g4 | [C] e2 c2 [G] d2 B2 | [C] c6 z2\n"
          "B: [Am] a2 a2 e2 c2 | [F] f2 a2 c'4 | [G] b2 g2 d2 B2 | [C] c8");
    write("music/effects.txt", "# none");
    const Run first = bake();
    ASSERT_TRUE(first.succeeded) << first.output;
    ASSERT_TRUE(bake("again").succeeded);
    for (const char* path : {"assets/cv/2000.mp3", "content/mp3/reviewList/2000r.mp3", "assets/song/2000_all"}) {
        SCOPED_TRACE(path);
        // These streams hide the outer Run of the same name inside the loop.
        std::ostringstream first, second;
        first << std::ifstream(mRoot / "build" / path).rdbuf();
        second << std::ifstream(mRoot / "again" / path).rdbuf();
        // Two missing files would both read as empty and compare equal; the size rules that out.
        EXPECT_GT(first.str().size(), 1000u);
        // A plain truth check keeps a failure from printing two whole binary files.
        EXPECT_TRUE(first.str() == second.str());
    }
}

TEST_F(BakerTest, MergesTextsAndRefusesAKeyWithTwoOfThem) {
    // The key ok stands in two English files with the same text, which is allowed. French
    // translates only ok, so hint must come through from English, with the spaces inside its
    // quotes kept and its line break and angle brackets escaped.
    write("text/english/home.txt", "ok = OK\nhint = \" a = b\\n<c> \"");
    write("text/english/shop.txt", "ok = OK");
    write("text/french/shop.txt", "ok = Oui");
    ASSERT_TRUE(bake().succeeded);
    const std::string french = baked("language/french/strMap.xml");
    EXPECT_THAT(french, HasSubstr(R"(<item key="ok" value="Oui"/>)"));
    EXPECT_THAT(french, HasSubstr(R"(<item key="hint" value=" a = b&#10;&lt;c&gt; "/>)"));

    write("text/english/shop.txt", "\nok = Fine");
    EXPECT_THAT(bake().output, testing::ContainsRegex("shop.txt:2: error: .*home.txt:1"));
}

}  // namespace
