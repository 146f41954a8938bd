/*
 * Writes small particle files, spawns systems from them and checks what is drawn or how many
 * particles live after a given time. The expected numbers follow from rate, life, speed and
 * gravity, with a life of one second where a file sets none. Broken files must give null and a
 * report that names them.
 */
#include "AssetStage.h"
#include "anim/ParticleSystem.h"
#include "core/Random.h"

namespace {

class Particles : public AssetStage {
protected:
    using Settings = std::vector<std::pair<std::string, std::string>>;

    static std::string dict(const Settings& settings) {
        std::string text = "<dict><key>picture</key><string>dot.png</string>";
        // Every value is written as a string, numbers too, and nothing is escaped, so a value must
        // not contain markup.
        for (const auto& [key, value] : settings) text += fmt::format("<key>{}</key><string>{}</string>", key, value);
        return text + "</dict>";
    }

    ParticleSystem* spawn(const Settings& settings, Node* parent = nullptr) {
        // Each call overwrites the same file, so a test that needs two different systems has to
        // write its own files.
        write("fx.plist", "<plist>" + dict(settings) + "</plist>");
        return ParticleSystem::spawn("fx.plist", parent ? parent : scene, {300, 600});
    }
};

TEST_F(Particles, FlyShrinkAndFadeAsTheFileSays) {
    ParticleSystem* system = spawn({{"burst", "1"},
                                    {"angle", "90"},
                                    {"speed", "100"},
                                    {"gravity", "80 0"},
                                    {"size", "40"},
                                    {"sizeOverLife", "1 0"},
                                    {"colors", "#ff0000"}});
    system->setScale(2);
    runFrames(31);
    // After half a second the speed has carried the particle 100 * 0.5 = 50 up and gravity 80 *
    // 0.5 * 0.5 / 2 = 10 to the right. The system's scale doubles both, from (300, 600) to (320,
    // 700). At half its life the size is 20, doubled to 40.
    expectNear(drawnBounds(), Rect::around({320, 700}, {40, 20}), 1);
    EXPECT_NEAR(drawn().at(0).color.a, 127, 2);
    EXPECT_EQ(drawn().at(0).color.g, 0);
}

TEST_F(Particles, WaitOffStageAndLeaveWhenEveryEmitterHasFinished) {
    write("two.plist", "<plist><array>" + dict({{"burst", "5"}, {"life", "0.2"}}) +
                           dict({{"delay", "0.5"}, {"rate", "20"}, {"duration", "0.51"}}) + "</array></plist>");
    const RefPtr<Node> holder = Node::create();
    const WeakPtr<ParticleSystem> system = ParticleSystem::spawn("two.plist", holder, {});
    // Time must not pass off stage: the burst lives only 0.2 seconds and would be gone after these
    // three.
    run(3);
    scene->addChild(holder);
    run(0.1);
    EXPECT_EQ(system->getParticleCount(), 5);
    run(1.1);
    ASSERT_NE(system.get(), nullptr);
    // At 1.2 seconds the burst is gone, and the second emitter has made 20 * 0.51, so 10 whole
    // particles, all younger than a second.
    EXPECT_EQ(system->getParticleCount(), 10);
    run(1);
    // The last particle was born at about 1 second and died at about 2, and then the system
    // removed itself.
    EXPECT_EQ(system.get(), nullptr);
}

TEST_F(Particles, AnEndlessOneStartsWarmAndLeavesTheGamesRandomSequenceAlone) {
    Random::seed(7);
    const float expected = Random::unit();
    Random::seed(7);
    const ParticleSystem* system = spawn({{"rate", "10"}, {"life", "5"}, {"prewarm", "6"}});
    runFrames(1);
    // Ten a second living five seconds make 50 at a time. The 6 seconds of prewarming are longer
    // than a life, so the first frame already shows the full number.
    EXPECT_NEAR(system->getParticleCount(), 50, 1);
    run(10);
    EXPECT_NEAR(system->getParticleCount(), 50, 1);
    // The first number after seeding is still the expected one, so the particles drew none from
    // the game's sequence.
    EXPECT_EQ(Random::unit(), expected);
}

TEST_F(Particles, ATrailStaysBehindWhenItsParentMoves) {
    Node* parent = add();
    spawn({{"burst", "1"}, {"trail", "true"}, {"size", "20"}}, parent)->setScale(2);
    runFrames(2);
    // The particle is already out by now and must stay where it was born, around (300, 600).
    parent->setPosition(100, -200);
    runFrames(2);
    expectNear(drawnBounds(), Rect::around({300, 600}, {40, 20}));
}

TEST_F(Particles, AMalformedFileGivesNullAndIsReported) {
    const auto plist = [](const Settings& settings) { return "<plist>" + dict(settings) + "</plist>"; };
    const std::string files[] = {
        "",
        "<plist><dict>",
        "<plist/>",
        "<plist><dict><key>burst</key></dict></plist>",
        plist({{"colour", "#ffffff"}}),
        plist({{"colors", "#ffff"}}),
        plist({{"life", "0 1"}}),
        plist({{"rate", "-1"}}),
        plist({{"speed", "nan"}}),
        plist({{"burst", "1e30"}}),
        plist({{"prewarm", "9999"}}),
        plist({{"sizeOverLife", ""}}),
        plist({{"picture", "none.png"}}),
    };
    for (int number = 0; const std::string& text : files) {
        SCOPED_TRACE(text);
        // A name of its own for each text ties the report to the file just tried.
        const std::string path = fmt::format("bad{}.plist", ++number);
        write(path, text);
        EXPECT_EQ(ParticleSystem::create(path), nullptr);
        expectReported(path);
    }
    EXPECT_EQ(ParticleSystem::spawn("absent.plist", scene, {}), nullptr);
    expectReported("absent.plist");
}

}  // namespace
