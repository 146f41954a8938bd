#include "Monkey.h"

#include <random>

#include "Driver.h"
#include "Runtime.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "scene/Director.h"

namespace {

class Monkey {
public:
    explicit Monkey(Driver& driver) : mDriver(driver), mEngine(Random::between(0, 1 << 30)) {}

    void act() {
        const double choice = upTo(100);
        if (choice < 55) return mDriver.tap(somethingShown());
        if (choice < 70) return mDriver.tap(anywhere());
        if (choice < 85) return drag();
        if (choice < 90) return mDriver.back();
        if (choice < 98) return mDriver.wait(upTo(1.5));
        if (choice < 99) return Input::wheel(anywhere(), static_cast<float>(upTo(10) - 5));
        leaveAndReturn();
    }

private:
    double upTo(double limit) { return std::uniform_real_distribution(0.0, limit)(mEngine); }

    Vec2 anywhere() { return {upTo(winSize().width), upTo(winSize().height)}; }

    static void collectTargets(const Node& node, std::vector<Vec2>& targets) {
        if (!node.isVisible()) return;
        if (node.hasListeners()) {
            const Vec2 center = node.getWorldBounds().center();
            if (Rect({}, winSize()).contains(center)) targets.push_back(center);
        }
        for (const Node* child : node.getChildren()) collectTargets(*child, targets);
    }

    Vec2 somethingShown() {
        std::vector<Vec2> targets{anywhere()};
        collectTargets(*runningScene(), targets);
        // What is drawn last is what can be reached, so the draw leans that way.
        const double fromTheEnd = upTo(1) * upTo(1);
        return targets[targets.size() - 1 - static_cast<std::size_t>(fromTheEnd * targets.size())];
    }

    void drag() {
        const Vec2 from = anywhere();
        const Vec2 to = anywhere();
        mDriver.drag(from, to, upTo(0.4));
    }

    void leaveAndReturn() {
        constexpr int kDay = 24 * 60 * 60;
        mDriver.runtime().enterBackground();
        mDriver.step();
        if (upTo(1) < 0.3) Clock::setManual(Clock::nowSeconds() + static_cast<int>(upTo(4 * kDay)) - kDay);
        mDriver.runtime().enterForeground();
    }

    Driver& mDriver;
    std::mt19937 mEngine;
};

}  // namespace

void runMonkey(Driver& driver, int count) {
    Monkey monkey(driver);
    for (int input = 0; input < count && !Director::get().hasEnded(); ++input) monkey.act();
}
