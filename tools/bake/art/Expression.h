#pragma once

#include <cstdint>

#include "art/Palette.h"

// What stands between braces in a template or a manifest. Every value is a text, read as a number or a colour where
// one is needed. A name is a variable or else a colour of the palette.
namespace bake {

using Variables = std::map<std::string, std::string>;

/// The gradients and filters of one picture.
class Definitions {
public:
    /// `rest` is what follows the element's id, up to its closing tag. Gives the "url(#id)" that refers to it.
    std::string add(std::string_view element, const std::string& rest);
    const std::string& svg() const { return mSvg; }

private:
    std::map<std::string, std::string> mUrls;
    std::string mSvg;
};

struct Scope {
    const Palette& palette;
    Definitions& definitions;
    Location where;
    Variables variables;
    uint64_t randomState = 0;

    double number(std::string_view value) const { return parseNumber(value, where); }
    Color color(const std::string& value) const { return palette.color(value, where); }
};

std::string evaluate(std::string_view expression, Scope& scope);
/// Replaces every "{expression}" by its value, and "{{" by a brace.
std::string interpolate(std::string_view text, Scope& scope);
std::string callFunction(const std::string& name, const std::vector<std::string>& arguments, Scope& scope);

std::string formatNumber(double number);
/// False for "", "0", "false" and "none".
bool isTrue(std::string_view value);

}  // namespace bake
