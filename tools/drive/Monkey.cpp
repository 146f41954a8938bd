/*
 * Plays the game with random inputs and checks the coin total after them. `runMonkey` draws an
 * action, sends it through the driver, and stops early with the number of inputs left if the game
 * quits. When the inputs are used up it goes on with simpler ones until the home scene is showing,
 * which shows that the game has not got stuck. Any failure is thrown again with the number of the
 * input that led to it, and both normal ends print how the inputs were spread over the scenes.
 */
#include "Monkey.h"

#include <cmath>
#include <map>
#include <memory>
#include <random>

#include <cxxabi.h>
#include <fmt/format.h>

#include "Driver.h"
#include "Runtime.h"
#include "app/SavedValue.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "core/Text.h"
#include "home/HomeScene.h"
#include "io/Store.h"
#include "network/SyncedProgress.h"
#include "player/GameData.h"
#include "scene/Director.h"

namespace {

/// Inputs that may be spent on the way back to the home scene.
constexpr int kWayHome = 3000;

bool isHome() {
    return dynamic_cast<HomeScene*>(runningScene()) != nullptr;
}

void expectCoinsInBounds() {
    // Takes 64 bits so that a saved number too large for an `int` is reported as it stands and not
    // cut down into the range first.
    const auto within = [](std::int64_t coins) { return coins >= 0 && coins <= GameData::kMaxGold; };
    const int coins = GameData::getInstance()->getGoldNum();
    if (!within(coins)) throw Driver::Failure(fmt::format("the player holds {} coins", coins));
    const std::string saved = decodeSavedValue(Store::getString(SyncedProgress::kCoinsKey));
    // An empty text is not held against the game; only a total that is there has to be in bounds.
    if (!saved.empty() && !within(Text::toInt64(saved))) {
        throw Driver::Failure(fmt::format("the save holds \"{}\" coins", saved));
    }
}

/// How many inputs went to each kind of scene: a run that never leaves the first screen proves little.
class SceneTally {
public:
    void count() {
        if (const Scene* scene = runningScene()) ++mInputs[typeid(*scene).name()];
    }

    std::string describe() const {
        std::string text;
        for (const auto& [type, inputs] : mInputs) {
            int status = 0;
            // The demangled name is allocated with `malloc` and must go back through `free`. If
            // demangling fails, the raw type name is printed instead.
            const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type, nullptr, nullptr, &status),
                                                                   &std::free);
            text += fmt::format(" {} {}", status == 0 ? name.get() : type, inputs);
        }
        return text;
    }

private:
    // The keys are compared as pointers, not as text, so the order of the output is not
    // alphabetical.
    std::map<const char*, int> mInputs;
};

class Monkey {
public:
    Monkey(Driver& driver, int count) : mDriver(driver), mEngine(engineFor(count)) {}

    void act() {
        // The limits add up, and each branch gets the distance from the one before: a draw of 60
        // lies between 52 and 65, so a tap anywhere has 13 in 100. What is left above 98.5 sends
        // the game to the background. Changing one limit also changes the share of the branch
        // after it.
        const double choice = upTo(100);
        if (choice < 52) return mDriver.tap(somethingShown());
        if (choice < 65) return mDriver.tap(anywhere());
        if (choice < 67) return doubleTap(somethingShown());
        if (choice < 68) return hold(somethingShown());
        if (choice < 82) return drag();
        if (choice < 86) return mDriver.back();
        if (choice < 87) return backTwice();
        if (choice < 97) return mDriver.wait(upTo(1.5));
        if (choice < 98) return Input::wheel(anywhere(), static_cast<float>(upTo(10) - 5));
        if (choice < 98.5) return type();
        leaveAndReturn();
    }

    /// Only what leads somewhere: the back key, and taps on what is shown.
    void headHome() {
        const double choice = upTo(100);
        if (choice < 25) return mDriver.back();
        if (choice < 90) return mDriver.tap(somethingShown());
        mDriver.wait(upTo(1.5));
    }

private:
    /// Each launch, and each day, plays differently, yet the same script and seed play the same.
    static std::mt19937 engineFor(int count) {
        // `count` takes part too, so a relaunch with the 40 inputs left of 100 starts from other
        // seeds than the first launch did. The remainder keeps the seconds within an `int`.
        std::seed_seq seeds{Random::between(0, 1 << 30), count, static_cast<int>(Clock::nowSeconds() % (1 << 30))};
        return std::mt19937(seeds);
    }

    double upTo(double limit) { return std::uniform_real_distribution(0.0, limit)(mEngine); }
    // `count` must be at least 1, since 0 - 1 wraps round to the largest index.
    std::size_t below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(mEngine); }

    // Braces evaluate from left to right, so x is always drawn before y and a run can be repeated.
    Vec2 anywhere() { return {upTo(winSize().width), upTo(winSize().height)}; }

    static void collectTargets(const Node& node, std::vector<Vec2>& targets) {
        if (!node.isVisible()) return;
        // Something that listens is taken for something to tap. It is aimed at by its centre, so a
        // node whose centre is off the window is no target, though its children may be.
        if (node.hasListeners()) {
            const Vec2 center = node.getWorldBounds().center();
            if (Rect({}, winSize()).contains(center)) targets.push_back(center);
        }
        for (const Node* child : node.getChildren()) collectTargets(*child, targets);
    }

    Vec2 somethingShown() {
        // The random point makes sure that the list is never empty, so `size() - 1` below cannot
        // wrap.
        std::vector<Vec2> targets{anywhere()};
        if (const Scene* scene = runningScene()) collectTargets(*scene, targets);
        // What is drawn last is what can be reached, so the draw leans that way.
        const double fromTheEnd = upTo(1) * upTo(1);
        // The product of two draws is small more often than not. Draws of 0.5 and 0.5 give 0.25,
        // which with 10 targets is 2 back from the end, index 7. The minimum guards against
        // rounding up to the size itself.
        const auto back = std::min(static_cast<std::size_t>(fromTheEnd * targets.size()), targets.size() - 1);
        return targets[targets.size() - 1 - back];
    }

    /// Into whatever field has the focus, if any: a few pieces of text, or keys that edit or end it.
    void type() {
        static constexpr const char* kPieces[] = {
            "a",    "Z", "7",  " ", "\u00e9", "\u00df", "\u65e5\u672c", "\u0645\u0631\u062d\u0628\u0627",
            "%s%n", "'", "\"", "\\"};
        // One time in ten it is Backspace and one in twenty Enter; otherwise one to six pieces are
        // joined and typed at once.
        const double choice = upTo(10);
        if (choice < 1) return press(Key::Backspace);
        if (choice < 1.5) return press(Key::Enter);
        std::string text;
        for (std::size_t piece = below(6) + 1; piece-- > 0;) text += kPieces[below(std::size(kPieces))];
        mDriver.type(text);
    }

    void press(Key key) {
        Input::keyPressed(key);
        Input::keyReleased(key);
        mDriver.step();
    }

    /// Two taps a frame apart, as a quick finger gives them.
    void doubleTap(Vec2 point) {
        // Press and release arrive with no frame between them, unlike `Driver::tap`, which holds
        // the finger down for 3 frames.
        for (int tap = 0; tap < 2; ++tap) {
            Input::touchBegan(point);
            Input::touchEnded(point);
            mDriver.step();
        }
        mDriver.wait(0.1);
    }

    void hold(Vec2 point) {
        Input::touchBegan(point);
        mDriver.wait(upTo(2));
        Input::touchEnded(point);
        mDriver.step();
    }

    void backTwice() {
        // Both presses are sent before a frame runs, so the second comes before the scene has been
        // updated after the first.
        for (int press = 0; press < 2; ++press) {
            Input::keyPressed(Key::Back);
            Input::keyReleased(Key::Back);
        }
        mDriver.step();
    }

    void drag() {
        // The points are drawn into variables because the order in which a call's arguments are
        // evaluated is not fixed, and a run could then not be repeated.
        const Vec2 from = anywhere();
        const Vec2 to = anywhere();
        mDriver.drag(from, to, upTo(0.4));
    }

    /// The device's clock runs on in the background; now and then the player also sets its date, either way. A finger
    /// that is down when the game leaves is cancelled, as the window does.
    void leaveAndReturn() {
        constexpr int kHour = 60 * 60, kDay = 24 * kHour;
        if (upTo(1) < 0.3) {
            Input::touchBegan(anywhere());
            mDriver.wait(upTo(0.3));
            Input::touchCancelled();
        }
        mDriver.runtime().enterBackground();
        // One frame in the background, which `step` runs with no time for the scene.
        mDriver.step();
        const double away = upTo(1);
        const auto later = [](double seconds) { Clock::setManual(Clock::nowSeconds() + std::llround(seconds)); };
        // In a quarter of the cases the date moves by between one day back and three days on, in
        // one of twenty by up to 60 days either way, and in three of ten by up to two hours on. In
        // the other four of ten it is left alone. A draw of 12 hours in the first case sets the
        // clock 12 hours back.
        if (away < 0.25) {
            later(upTo(4 * kDay) - kDay);
        } else if (away < 0.3) {
            later(upTo(120 * kDay) - 60 * kDay);
        } else if (away < 0.6) {
            later(upTo(2 * kHour));
        }
        if (upTo(1) < 0.3) mDriver.wait(upTo(1));
        mDriver.runtime().enterForeground();
    }

    Driver& mDriver;
    std::mt19937 mEngine;
};

}  // namespace

std::optional<int> runMonkey(Driver& driver, int count) {
    const auto hasQuit = [] { return Director::get().hasEnded(); };
    Monkey monkey(driver, count);
    SceneTally tally;
    for (int input = 1; input <= count; ++input) {
        try {
            tally.count();
            monkey.act();
            // Tested before the coins, which are not checked once the game has ended. The input
            // that caused the quit counts as used: a quit on input 5 of 20 returns 15, and one on
            // the last returns 0, which is not the same as `nullopt`.
            if (hasQuit()) {
                fmt::print("monkey: inputs by scene:{}\n", tally.describe());
                return count - input;
            }
            expectCoinsInBounds();
        } catch (const Driver::Failure& failure) {
            throw Driver::Failure(fmt::format("input {} of {}: {}", input, count, failure.what()));
        }
    }
    // Nothing is sent if the home scene is already showing. Here a quit is a failure and not a
    // reason to relaunch.
    for (int input = 1; !isHome(); ++input) {
        if (hasQuit()) throw Driver::Failure("the game quits on the way back to the home scene");
        if (input > kWayHome) {
            throw Driver::Failure(fmt::format("the home scene is not reached again in {} inputs", kWayHome));
        }
        try {
            monkey.headHome();
            expectCoinsInBounds();
        } catch (const Driver::Failure& failure) {
            throw Driver::Failure(fmt::format("input {} on the way home: {}", input, failure.what()));
        }
    }
    fmt::print("monkey: inputs by scene:{}\n", tally.describe());
    return std::nullopt;
}
