/*
 * Turns the lines of a manifest into Statements and maps manifest paths to output paths. Continued
 * lines are joined first, then each is cut into tokens, and loops are unrolled by recursion until
 * the tokens left form one statement, whose variables are filled in as it is parsed. Each joined
 * line gets its own scope, so a loop variable does not reach the next line. An Error goes to the
 * plan, and reading carries on with the next line.
 */
#include "art/Manifest.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

namespace bake {
namespace {

constexpr double kMaxSide = 4096;

using Tokens = std::span<const std::string>;

/// Splits at the spaces outside double quotes and braces.
std::vector<std::string> tokenize(const Line& line) {
    // Starts with one empty token, so that back() exists for the first letter. Quotes are dropped
    // but braces are kept: a "b c" d={1 + 2} gives the three tokens a, b c and d={1 + 2}.
    std::vector<std::string> tokens(1);
    bool quoted = false;
    bool braced = false;
    for (const char letter : line.text) {
        braced = letter == '{' || (braced && letter != '}');
        if (letter == '"') {
            quoted = !quoted;
        } else if (letter == ' ' && !quoted && !braced) {
            tokens.emplace_back();
        } else {
            tokens.back() += letter;
        }
    }
    if (quoted || braced) {
        throw Error(line.where, "a quote or a brace is not closed");
    }
    // Spaces in a row leave empty tokens behind.
    std::erase(tokens, "");
    return tokens;
}

/// "1..5", "01..33", "a..z", or an item that stands for itself.
void appendRange(const std::string& item, const Scope& scope, std::vector<std::string>& values) {
    const size_t dots = item.find("..");
    if (dots == item.npos) {
        values.push_back(item);
    } else if (item.size() == 4 && isalpha(static_cast<unsigned char>(item[0]))) {
        for (int letter = item.front(); letter <= item.back(); ++letter) {
            values.emplace_back(1, static_cast<char>(letter));
        }
    } else {
        // The cap keeps a huge end from filling the memory and the int counter from overflowing.
        const double last = std::min(scope.number(item.substr(dots + 2)), 1e5);
        for (int number = static_cast<int>(scope.number(item.substr(0, dots))); number <= last; ++number) {
            // A leading zero makes the length of the first number the least width: 08..10 gives
            // 08, 09, 10, while 8..10 gives 8, 9, 10.
            values.push_back(fmt::format("{:0{}}", number, item[0] == '0' ? dots : 1));
        }
    }
}

Statement parse(Tokens tokens, Scope& scope) {
    Statement statement{scope.where, {}, {Layer{}}};
    for (const std::string& token : tokens) {
        // Taken anew for each token, because adding a layer can move the others in memory.
        Layer& layer = statement.layers.back();
        const std::string text = interpolate(token, scope);
        // Tests the token as written, so a variable whose value is "+" does not begin a layer.
        if (token == "+") {
            statement.layers.emplace_back();
        } else if (const size_t equals = text.find('='); equals != text.npos) {
            layer.arguments[text.substr(0, equals)] = text.substr(equals + 1);
        } else if (statement.layers.size() == 1 && layer.arguments.empty()) {
            // Each word overwrites the name, so the last one stays: "particles a.plist fire" names
            // the layer fire.
            layer.name = statement.words.emplace_back(text);
        } else if (layer.name.empty()) {
            layer.name = text;
        } else {
            throw Error(scope.where, fmt::format("expected key=value or '+' before '{}'", text));
        }
    }
    if (statement.words.empty()) {
        throw Error(scope.where, "expected a path or a keyword");
    }
    return statement;
}

/// The first list of a loop sets its length; the others run alongside and start over when they are shorter.
void expandLoops(Tokens tokens, Scope& scope, std::vector<Statement>& statements) {
    if (tokens.empty() || tokens.front() != "for") {
        statements.push_back(parse(tokens, scope));
        return;
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> lists;
    for (bool closed = false; !closed;) {
        // Drops "for" in the first round and the list just read in later ones. If the tokens run
        // out before a colon, the list is empty and has no "=", so the throw below ends the loop.
        tokens = tokens.subspan(1);
        const bool isList = !tokens.empty() && tokens.front().find('=') != std::string::npos;
        std::string list = isList ? interpolate(tokens.front(), scope) : "";
        closed = list.ends_with(':');
        list.resize(list.size() - closed);
        const size_t equals = list.find('=');
        std::vector<std::string> values;
        for (const std::string& item : split(list.substr(equals + 1), ',')) {
            appendRange(item, scope, values);
        }
        if (equals == list.npos || values.empty()) {
            throw Error(scope.where, "expected 'for NAME=VALUES ...:'");
        }
        lists.emplace_back(list.substr(0, equals), std::move(values));
    }
    // With i=1..3 c=red,green the rounds are 1 red, 2 green, 3 red.
    for (size_t index = 0; index < lists.front().second.size(); ++index) {
        for (const auto& [name, values] : lists) {
            scope.variables[name] = values[index % values.size()];
        }
        // The rest may begin with another "for", whose lists can use the variables set here.
        expandLoops(tokens.subspan(1), scope, statements);
    }
}

std::vector<Line> joinContinued(const std::vector<Line>& lines) {
    std::vector<Line> joined;
    for (const Line& line : lines) {
        // The lines come trimmed, so the backslash is the last character. A space before it
        // survives and separates the tokens; without one, the two halves become one token. The
        // joined line keeps the location of its first part.
        if (!joined.empty() && joined.back().text.ends_with('\\')) {
            joined.back().text.pop_back();
            joined.back().text += line.text;
        } else {
            joined.push_back(line);
        }
    }
    return joined;
}

}  // namespace

void Statement::expect(std::string_view form) const {
    // Since split() drops empty pieces, the space before "..." adds no word: "particles PATH
    // PRESET ..." asks for three.
    if (words.size() != split(form.substr(0, form.find("...")), ' ').size()) {
        throw Error(where, fmt::format("expected '{}'", form));
    }
}

Drawing Statement::draw(const Kit& kit) const {
    // Needs at least two words, as the size is the last but one.
    const std::vector<std::string> sides = split(words.at(words.size() - 2), 'x');
    const auto fits = [&](const std::string& side) {
        const double pixels = parseNumber(side, where);
        return pixels >= 1 && pixels <= kMaxSide;
    };
    if (sides.size() != 2 || !std::ranges::all_of(sides, fits)) {
        throw Error(where, fmt::format("expected a size such as 200x80, at most {} a side", kMaxSide));
    }
    return kit.draw(std::stoi(sides[0]), std::stoi(sides[1]), layers, where);
}

std::vector<Statement> readManifest(const fs::path& file, const Palette& palette, Plan& plan) {
    std::vector<Statement> statements;
    for (const Line& line : joinContinued(readLines(file))) {
        Definitions unused;
        Scope scope{palette, unused, line.where};
        plan.attempt([&] { expandLoops(tokenize(line), scope, statements); });
    }
    return statements;
}

std::string outputOf(const std::string& path) {
    for (const std::string_view tree : kTrees) {
        // The colon must follow at once: "content:a.png" becomes content/a.png, but
        // "contents/a.png" becomes assets/contents/a.png.
        if (path.starts_with(tree) && path.size() > tree.size() && path[tree.size()] == ':') {
            return fmt::format("{}/{}", tree, std::string_view(path).substr(tree.size() + 1));
        }
    }
    return "assets/" + path;
}

}  // namespace bake
