/*
 * Provides the functions that expressions call by name, for numbers, colours, shapes, gradients
 * and filters. A call is looked up among the numeric functions first and then among those that
 * give text, and the function converts its arguments as it reads them. Gradients and filters add a
 * definition to the scope and return the url that refers to it, where the others return the value
 * itself. Random numbers advance a state kept in the scope, so they depend on the order of calls.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "art/Expression.h"

namespace bake {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr Color kWhite{1, 1, 1};
// Shades lean towards the night sky rather than black, which would make them muddy.
constexpr Color kShade{0.055, 0.02, 0.2};

// Holds references only, so it must not outlive the call it was made for. Arguments are checked
// when read: a missing one fails then, and min(1, 2, 3) gives 1 without looking at the 3.
struct Call {
    const std::vector<std::string>& arguments;
    Scope& scope;

    const std::string& text(size_t index) const {
        if (index >= arguments.size()) {
            throw Error(scope.where, "a function lacks an argument");
        }
        return arguments[index];
    }
    double number(size_t index) const { return scope.number(text(index)); }
    // The fallback stands in for an absent argument only; one that is present has to be a number.
    double number(size_t index, double fallback) const { return index < arguments.size() ? number(index) : fallback; }
    Color color(size_t index) const { return scope.color(text(index)); }
};

/// SplitMix64, so that a picture is the same on every machine.
double random(const Call& call) {
    // Advances the state in the scope and starts from its new value. Unsigned overflow wraps
    // around, which the algorithm relies on.
    uint64_t bits = call.scope.randomState += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // The upper 53 bits, as many as a double holds exactly, become a fraction from 0 up to but not
    // including 1. A fraction of 0.25 makes rand(10, 20) give 12.5.
    return std::lerp(call.number(0), call.number(1), static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53);
}

std::string pick(const Call& call) {
    // Argument 0 is the index and the rest are the choices. The minimum of 1 avoids a remainder by
    // zero, so that a call without choices fails in `text` with a proper message.
    const size_t choices = std::max<size_t>(1, call.arguments.size() - 1);
    // The index loses its sign and fraction and wraps around: pick(4, red, green, blue) takes 4 %
    // 3 = 1, which is green.
    return call.text(1 + static_cast<size_t>(std::abs(call.number(0))) % choices);
}

/// The corners of a star around the origin, one point up.
std::string starPoints(const Call& call) {
    const int corners = 2 * static_cast<int>(call.number(0));
    std::string points;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / corners;
        // Argument 1 is the radius of the points and argument 2 that of the notches between them.
        // star(5, 10, 4) has ten corners, 36 degrees apart.
        const double radius = call.number(1 + corner % 2);
        // The y axis of SVG points down, so the negative cosine puts the first corner on top, at
        // 0,-10 for a radius of 10.
        points += fmt::format("{:.2f},{:.2f} ", radius * std::sin(angle), -radius * std::cos(angle));
    }
    return points;
}

std::string towards(const Call& call, Color target) {
    // With the colour's own alpha on the target, both sides of the mix are equally transparent.
    target.alpha = call.color(0).alpha;
    return call.color(0).mixed(target, call.number(1, 0.4)).text();
}

std::string withAlpha(const Call& call) {
    Color color = call.color(0);
    // Multiplies instead of replacing: a colour at 0.5 with a factor of 0.5 ends at 0.25.
    color.alpha *= call.number(1);
    return color.text();
}

/// The arguments are colours, evenly spread unless a number before one gives its place.
std::string gradient(const Call& call, std::string_view element, std::string_view geometry) {
    std::vector<std::pair<double, Color>> stops;
    // -1 stands for "no place given". It cannot clash with a real one, since a text of digits and
    // dots is never negative.
    double place = -1;
    for (const std::string& argument : call.arguments) {
        if (argument.find_first_not_of("0123456789.") == argument.npos) {
            place = call.scope.number(argument);
        } else {
            stops.emplace_back(place, call.scope.color(argument));
            // A place holds for the next colour only.
            place = -1;
        }
    }
    // The bracket closes the opening tag, which Definitions::add leaves open after the id.
    std::string rest = fmt::format("{}>", geometry);
    for (size_t index = 0; index < stops.size(); ++index) {
        const auto& [given, color] = stops[index];
        // down(red, 0.2, green, blue) puts its stops at 0, 0.2 and 1. The lower bound of 1 avoids
        // dividing zero by zero for a single colour.
        const double offset = given >= 0 ? given : index / std::max(1.0, stops.size() - 1.0);
        rest += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}"/>)", offset, color.text());
    }
    return call.scope.definitions.add(element, rest);
}

std::string filter(const Call& call, const std::string& steps) {
    // The default region would cut off the blur of anything thin.
    constexpr const char* kRegion = R"(filterUnits="userSpaceOnUse" x="-4000" y="-4000" width="8000" height="8000")";
    // SVG filters work in linear RGB by default, which would shift the colours that the tint step
    // writes.
    return call.scope.definitions.add("filter",
                                      fmt::format(R"({} color-interpolation-filters="sRGB">{})", kRegion, steps));
}

std::string blurStep(double reach) {
    return fmt::format(R"(<feGaussianBlur stdDeviation="{:.2f}"/>)", reach / 2.4);
}

// The three colour rows ignore the source and write constants, while the last row scales the
// source's alpha. The shape and its soft edges remain, filled with one colour.
std::string tintStep(const Color& color) {
    return fmt::format(R"(<feColorMatrix values="0 0 0 0 {:.3f} 0 0 0 0 {:.3f} 0 0 0 0 {:.3f} 0 0 0 {:.3f} 0"/>)",
                       color.red, color.green, color.blue, color.alpha);
}

// The first node has no input named, so it takes the result of the step before. The untouched
// drawing goes on top of it.
constexpr const char* kUnderSource = R"(<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>)";

std::string glow(const Call& call) {
    // Without a colour, or with an empty text or "none", the blurred drawing keeps its own
    // colours.
    const bool tinted = call.arguments.size() > 1 && isTrue(call.text(1));
    return filter(call, blurStep(call.number(0)) + (tinted ? tintStep(call.color(1)) : "") + kUnderSource);
}

std::string shadow(const Call& call) {
    // The shadow falls by half its reach: shadow(8) moves it down by 4.
    const std::string offset = fmt::format(R"(<feOffset dy="{:.2f}"/>)", call.number(0) / 2);
    return filter(call, blurStep(call.number(0)) + offset + tintStep({0.02, 0.01, 0.1, 0.55}) + kUnderSource);
}

std::string saturate(const Call& call) {
    return filter(call, fmt::format(R"(<feColorMatrix type="saturate" values="{}"/>)", call.number(0)));
}

// Results pass through formatNumber and so keep four decimals, random ones included. Angles are in
// degrees. The root drops the sign: sqrt(-9) is 3.
const std::map<std::string, double (*)(const Call&)> kNumberFunctions = {
    {"min", [](const Call& call) { return std::min(call.number(0), call.number(1)); }},
    {"max", [](const Call& call) { return std::max(call.number(0), call.number(1)); }},
    {"abs", [](const Call& call) { return std::abs(call.number(0)); }},
    {"floor", [](const Call& call) { return std::floor(call.number(0)); }},
    {"sqrt", [](const Call& call) { return std::sqrt(std::abs(call.number(0))); }},
    {"sin", [](const Call& call) { return std::sin(call.number(0) * kRadiansPerDegree); }},
    {"cos", [](const Call& call) { return std::cos(call.number(0) * kRadiansPerDegree); }},
    {"rand", random},
};

// The linear gradients state only what differs from SVG's default, a run from the left edge to the
// right: "down" turns it upright and "diagonal" also lowers its end.
const std::map<std::string, std::string (*)(const Call&)> kTextFunctions = {
    {"pick", pick},
    {"star", starPoints},
    {"light", [](const Call& call) { return towards(call, kWhite); }},
    {"dark", [](const Call& call) { return towards(call, kShade); }},
    {"alpha", withAlpha},
    {"mix", [](const Call& call) { return call.color(0).mixed(call.color(1), call.number(2, 0.5)).text(); }},
    {"hue", [](const Call& call) { return call.color(0).hueTurned(call.number(1)).text(); }},
    {"down", [](const Call& call) { return gradient(call, "linearGradient", R"(x2="0" y2="1")"); }},
    {"across", [](const Call& call) { return gradient(call, "linearGradient", ""); }},
    {"diagonal", [](const Call& call) { return gradient(call, "linearGradient", R"(y2="1")"); }},
    {"radial", [](const Call& call) { return gradient(call, "radialGradient", ""); }},
    {"blur", [](const Call& call) { return filter(call, blurStep(call.number(0))); }},
    {"tint", [](const Call& call) { return filter(call, tintStep(call.color(0))); }},
    {"glow", glow},
    {"shadow", shadow},
    {"saturate", saturate},
};

}  // namespace

std::string callFunction(const std::string& name, const std::vector<std::string>& arguments, Scope& scope) {
    if (const auto found = kNumberFunctions.find(name); found != kNumberFunctions.end()) {
        // The braces build a Call that lasts until the function returns.
        return formatNumber(found->second({arguments, scope}));
    }
    if (const auto found = kTextFunctions.find(name); found != kTextFunctions.end()) {
        return found->second({arguments, scope});
    }
    throw Error(scope.where, fmt::format("unknown function '{}'", name));
}

}  // namespace bake
