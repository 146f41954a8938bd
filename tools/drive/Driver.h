// Plays the real game without a window, on a stepped clock, acting only as a player or the device could.
// Nodes are called as in Finder.h. Whatever fails throws Driver::Failure; so does a missing asset or string key.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Geometry.h"

class Node;
class Runtime;

class Driver {
public:
    struct Failure : std::runtime_error {
        using runtime_error::runtime_error;
    };

    static constexpr double kPatience = 10;

    /// Takes over the clock, at noon on a fixed day, and seeds the random engine.
    explicit Driver(Runtime& runtime, std::uint32_t seed = 1);

    /// At the size in the settings, else at 720 x 1280.
    void launch();
    Runtime& runtime() const { return mRuntime; }

    /// One frame of 1/60 s; of none in the background.
    void step();
    /// Runs after each frame that `step` runs, as a window would draw it; null for nothing.
    void setAfterFrame(std::function<void()> task) { mAfterFrame = std::move(task); }
    void wait(double seconds);
    /// Steps until `done`; false when that many seconds did not suffice.
    bool waitUntil(const std::function<bool()>& done, double seconds = kPatience);

    Node* expect(std::string_view node) const;
    void expectNot(std::string_view node) const;
    Node* until(std::string_view node, double seconds = kPatience);
    void untilGone(std::string_view node, double seconds = kPatience);

    /// A press, a release, and the few frames that a button needs to answer.
    void tap(Vec2 point);
    void tap(const Node* node);
    void tap(std::string_view node) { tap(expect(node)); }
    void drag(Vec2 from, Vec2 to, double seconds);
    void back();
    void type(std::string_view text);

    /// Local time, noon unless told, of a day written YYYY-MM-DD and a time HH:MM.
    static void setDate(const std::string& day, const std::string& time = "12:00");

    /// The device's time zone, a name such as Europe/Berlin. A running game keeps the zone that it read at its start,
    /// as a desktop process does, and sees this one at its next; one not yet launched sees it at once.
    void setZone(const std::string& zone) const;
    static const std::string& zone();
    /// Puts the device's zone, when one was set, in force for this process.
    static void useZone(const std::string& zone);

    void shot(const std::string& path) const;

private:
    Runtime& mRuntime;
    std::function<void()> mAfterFrame;
};
