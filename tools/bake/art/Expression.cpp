/*
 * Evaluates the expressions between braces by recursive descent, working out values while it
 * reads, without building a tree. Interpolation cuts the expressions out of a text, and an
 * evaluator reads one of them: conditionals at the top, then the operator levels, then single
 * operands, which lead back to the top through parentheses and arguments. Values stay texts
 * throughout and become numbers only for arithmetic and order comparisons. The scope supplies
 * variables, colours and the place for errors, and function calls may change it.
 */
#include "art/Expression.h"

#include <cmath>

#include <fmt/format.h>

namespace bake {
namespace {

/// From the loosest binding to the tightest. "and" and "or" are words because XML reserves the ampersand.
const std::vector<std::vector<std::string_view>> kOperators = {
    {"or "}, {"and "}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

// Reads one expression once: mRest is eaten from the front, while mText stays whole for error
// messages. Both are views, so the text has to outlive the evaluator.
class Evaluator {
public:
    Evaluator(std::string_view text, Scope& scope) : mText(text), mRest(text), mScope(scope) {}

    std::string whole() {
        std::string value = choice();
        // Whatever the grammar could not use is an error: "1 2" yields 1 and then fails on the 2.
        if (!trim(mRest).empty()) {
            fail(fmt::format("unexpected '{}'", mRest));
        }
        return value;
    }

private:
    [[noreturn]] void fail(std::string_view problem) const {
        throw Error(mScope.where, fmt::format("{} in {{{}}}", problem, mText));
    }

    template <typename Predicate>
    std::string takeWhile(Predicate belongs) {
        size_t length = 0;
        // isspace and isalnum are undefined for negative values, which a plain char may hold for
        // bytes outside ASCII.
        while (length < mRest.size() && belongs(static_cast<unsigned char>(mRest[length]))) {
            ++length;
        }
        std::string taken(mRest.substr(0, length));
        mRest.remove_prefix(length);
        return taken;
    }

    // Skips blanks even when the token is not found. It compares a bare prefix, without looking
    // for the end of a word, which is why "or " and "and " carry a blank of their own.
    bool take(std::string_view token) {
        takeWhile(isspace);
        const bool found = mRest.starts_with(token);
        mRest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    void expect(std::string_view token) {
        if (!take(token)) {
            fail(fmt::format("expected '{}'", token));
        }
    }

    std::string choice() {
        std::string condition = binary(0);
        if (!take("?")) {
            return condition;
        }
        // Both branches have to be read to get past their text. With n at 0, "n == 0 ? 0 : 10 / n"
        // parses the division but does not carry it out.
        const std::string yes = branch(isTrue(condition));
        expect(":");
        const std::string no = branch(!isTrue(condition));
        return isTrue(condition) ? yes : no;
    }

    /// The branch not taken is only parsed: its values may make no sense.
    std::string branch(bool taken) {
        const bool wasLive = mLive;
        // The old value takes part so that a choice nested in a dead branch stays dead, whatever
        // its own condition says.
        mLive = mLive && taken;
        std::string value = choice();
        mLive = wasLive;
        return value;
    }

    std::string binary(size_t level) {
        if (level == kOperators.size()) {
            return operand();
        }
        std::string value = binary(level + 1);
        for (auto symbol = kOperators[level].begin(); symbol != kOperators[level].end();) {
            // The order within a level matters: "<=" stands before "<", which would otherwise
            // match first and leave the "=" behind.
            if (take(*symbol)) {
                // The right side is evaluated before `apply` sees it, so "and" and "or" do not
                // skip it; only a choice does.
                value = apply(*symbol, value, binary(level + 1));
                // Starting over lets operators of one level mix and group to the left: "8 - 3 + 2"
                // becomes 5, then 7.
                symbol = kOperators[level].begin();
            } else {
                ++symbol;
            }
        }
        return value;
    }

    std::string apply(std::string_view symbol, const std::string& left, const std::string& right) const {
        if (!mLive) {
            return {};
        }
        // "or" and "and" hand back one of their operands, not 0 or 1, so "none or red" gives red.
        if (symbol == "or ") {
            return isTrue(left) ? left : right;
        }
        if (symbol == "and ") {
            return isTrue(left) ? right : left;
        }
        // Equality compares texts: the literal 1.0 differs from 1, while order comparisons read
        // both sides as numbers.
        if (symbol == "==" || symbol == "!=") {
            return formatNumber((left == right) == (symbol == "=="));
        }
        return formatNumber(calculate(symbol, mScope.number(left), mScope.number(right)));
    }

    double calculate(std::string_view symbol, double left, double right) const {
        if (right == 0 && (symbol == "/" || symbol == "%")) {
            fail("division by zero");
        }
        // The first character suffices because equality was handled before. The remainder takes
        // the sign of the left side: -7 % 3 is -1.
        switch (symbol.front()) {
            case '+': return left + right;
            case '-': return left - right;
            case '*': return left * right;
            case '/': return left / right;
            case '%': return std::fmod(left, right);
            case '<': return symbol == "<" ? left < right : left <= right;
            default: return symbol == ">" ? left > right : left >= right;
        }
    }

    std::string operand() {
        if (take("-")) {
            // Taking an operand, not a whole expression, makes the sign bind tighter than any
            // operator. Going through `apply` keeps a dead branch from reading it as a number.
            return apply("-", "0", operand());
        }
        if (take("!")) {
            return formatNumber(!isTrue(operand()));
        }
        if (take("(")) {
            std::string value = choice();
            expect(")");
            return value;
        }
        if (take("'")) {
            std::string text = takeWhile([](int letter) { return letter != '\''; });
            expect("'");
            return text;
        }
        std::string word =
            takeWhile([](int letter) { return isalnum(letter) || letter == '.' || letter == '#' || letter == '_'; });
        if (word.empty()) {
            fail("expected a value");
        }
        // Only a word that begins with a letter is a name or a call. Others, such as 12, .5 or
        // #ff0000, are literals and stay as written.
        if (!isalpha(static_cast<unsigned char>(word.front()))) {
            return word;
        }
        return take("(") ? call(word) : lookUp(word);
    }

    // At least one argument is needed, as an empty pair of parentheses fails with "expected a
    // value". In a dead branch the function is not run, so it neither advances the random state
    // nor adds definitions.
    std::string call(const std::string& name) {
        std::vector<std::string> arguments;
        do {
            arguments.push_back(choice());
        } while (take(","));
        expect(")");
        return mLive ? callFunction(name, arguments, mScope) : "";
    }

    // Variables hide palette colours of the same name. A colour comes back as its name, to be
    // resolved where it is used. Unknown names fail even in a dead branch.
    std::string lookUp(const std::string& name) const {
        if (const auto found = mScope.variables.find(name); found != mScope.variables.end()) {
            return found->second;
        }
        if (name != "none" && !mScope.palette.has(name)) {
            fail(fmt::format("unknown name '{}'", name));
        }
        return name;
    }

    std::string_view mText;
    std::string_view mRest;
    Scope& mScope;
    bool mLive = true;
};

}  // namespace

std::string Definitions::add(std::string_view element, const std::string& rest) {
    // Equal definitions share one entry. The lookup inserts before the size is read, so the first
    // id is def1, and the id and its url agree.
    std::string& url = mUrls[std::string(element) + rest];
    if (url.empty()) {
        url = fmt::format("url(#def{})", mUrls.size());
        mSvg += fmt::format("<{0} id=\"def{1}\" {2}</{0}>", element, mUrls.size(), rest);
    }
    return url;
}

std::string evaluate(std::string_view expression, Scope& scope) {
    return Evaluator(expression, scope).whole();
}

std::string interpolate(std::string_view text, Scope& scope) {
    std::string result;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        // Keeps one brace and steps over both: "a{{b" gives "a{b". The search resumes after them,
        // so they cannot open an expression.
        if (text.substr(open).starts_with("{{")) {
            result += text.substr(0, open + 1);
            text.remove_prefix(open + 2);
            continue;
        }
        // The first closing brace ends the expression, even inside quotes.
        const size_t close = text.find('}', open);
        if (close == text.npos) {
            throw Error(scope.where, fmt::format("'{{' is not closed in '{}'", text));
        }
        result += text.substr(0, open);
        // The value goes straight to the result and is not searched again, so a brace in it stays
        // a plain brace.
        result += evaluate(text.substr(open + 1, close - open - 1), scope);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

std::string formatNumber(double number) {
    // Adding zero turns -0 into 0.
    return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0);
}

bool isTrue(std::string_view value) {
    return !value.empty() && value != "0" && value != "false" && value != "none";
}

}  // namespace bake
