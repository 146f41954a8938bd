/*
 * Parses JSON into a tree of nodes and writes it back as text. The reader of rapidjson sends its
 * events to Builder, which hangs each value under the innermost open container and stops the parse
 * when the tree grows too deep or too large. Numbers keep their written form and are converted
 * when asked for. Reading never fails loudly: a missing member, a wrong type or a number out of
 * range gives the fallback or an empty Value.
 */
#include "io/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "io/Files.h"

namespace Json {

namespace {

// Containers open at once: the 65th ends the parse. It also bounds the recursion of toText.
constexpr std::size_t kMaxDepth = 64;
/// The largest file of the game holds under 2000; each value costs about 150 bytes.
constexpr std::size_t kMaxValues = 100000;
// 2 to the power of 53. Beyond it a double can no longer tell neighbouring whole numbers apart.
constexpr double kLargestExactWhole = 9007199254740992.0;

enum class Kind { Null, Bool, Number, String, Array, Object };

template <class T>
std::optional<T> convert(const std::string& text) {
    T number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The number must fill the text: as a whole number "1.5" stops at the point and gives nothing.
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

std::optional<std::int64_t> toWhole(const std::string& text) {
    // Tried first, so that large whole numbers keep every digit. The way through double then
    // accepts "2.0" and "1e3" as 2 and 1000, and refuses "1.5" and "1e17".
    if (const auto whole = convert<std::int64_t>(text)) return whole;
    const auto real = convert<double>(text);
    if (!real || std::abs(*real) > kLargestExactWhole || *real != std::trunc(*real)) return std::nullopt;
    return static_cast<std::int64_t>(*real);
}

std::string quoted(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace

// A Value without a node is empty, which differs from a node of kind Null: toText gives "" for the
// first and "null" for the second.
struct Value::Node {
    Kind kind = Kind::Null;
    /// A string's content; a number or a literal as it was written.
    std::string text;
    std::vector<Value> children;
    /// An object's, parallel to `children`.
    std::vector<std::string> names;
};

/// Receives the events of rapidjson's reader.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    bool Null() { return add(Kind::Null, "null"); }
    bool Bool(bool value) { return add(Kind::Bool, value ? "true" : "false"); }
    // The reader calls this for each number because parse asks for numbers as strings. The text is
    // copied, as it need not last beyond the call.
    bool RawNumber(const char* text, std::size_t length, bool) { return add(Kind::Number, {text, length}); }
    bool String(const char* text, std::size_t length, bool) { return add(Kind::String, {text, length}); }
    bool StartArray() { return open(Kind::Array); }
    bool EndArray(std::size_t) { return close(); }
    bool StartObject() { return open(Kind::Object); }
    bool EndObject(std::size_t) { return close(); }
    bool Key(const char* text, std::size_t length, bool) {
        // The name comes before its value, whose append then adds the child at the same index.
        mOpen.back()->names.emplace_back(text, length);
        return true;
    }

    Value getRoot() const { return mRoot; }

private:
    Value::Node* append(Kind kind) {
        ++mCount;
        Value& value = mOpen.empty() ? mRoot : mOpen.back()->children.emplace_back();
        // Each node is allocated on its own, so the pointers in mOpen hold when a vector of
        // children grows and moves its Values.
        value.mNode = std::make_shared<Value::Node>();
        value.mNode->kind = kind;
        return value.mNode.get();
    }
    bool add(Kind kind, std::string_view text) {
        append(kind)->text = text;
        // False makes the reader stop with an error. Containers count as values too, and the
        // 100001st ends the parse.
        return mCount <= kMaxValues;
    }
    bool open(Kind kind) {
        mOpen.push_back(append(kind));
        return mOpen.size() <= kMaxDepth && mCount <= kMaxValues;
    }
    bool close() {
        mOpen.pop_back();
        return true;
    }

    Value mRoot;
    std::vector<Value::Node*> mOpen;
    std::size_t mCount = 0;
};

bool Value::isObject() const {
    return mNode && mNode->kind == Kind::Object;
}

bool Value::isArray() const {
    return mNode && mNode->kind == Kind::Array;
}

bool Value::isString() const {
    return mNode && mNode->kind == Kind::String;
}

bool Value::isBool() const {
    return mNode && mNode->kind == Kind::Bool;
}

bool Value::isNumber() const {
    return mNode && mNode->kind == Kind::Number;
}

bool Value::isInt() const {
    // 3000000000 is an Int64 but no Int, and 2.0 is both.
    return isInt64() && std::in_range<int>(asInt64());
}

bool Value::isInt64() const {
    return isNumber() && toWhole(mNode->text);
}

bool Value::asBool(bool fallback) const {
    return isBool() ? mNode->text == "true" : fallback;
}

int Value::asInt(int fallback) const {
    const std::int64_t whole = asInt64(fallback);
    // A number beyond the range of int gives the fallback and is not cut off.
    return std::in_range<int>(whole) ? static_cast<int>(whole) : fallback;
}

std::int64_t Value::asInt64(std::int64_t fallback) const {
    return isNumber() ? toWhole(mNode->text).value_or(fallback) : fallback;
}

float Value::asFloat(float fallback) const {
    const double real = asDouble(fallback);
    // Converting a double beyond the range of float is undefined, so 1e300 gives the fallback.
    return std::abs(real) <= std::numeric_limits<float>::max() ? static_cast<float>(real) : fallback;
}

double Value::asDouble(double fallback) const {
    return isNumber() ? convert<double>(mNode->text).value_or(fallback) : fallback;
}

std::string Value::asString(std::string_view fallback) const {
    return isString() ? mNode->text : std::string(fallback);
}

Value Value::operator[](std::string_view name) const {
    for (std::size_t i = 0; mNode && i < mNode->names.size(); ++i) {
        // The first of several equal names wins, while members and toText show them all.
        if (mNode->names[i] == name) return mNode->children[i];
    }
    // An empty Value can be asked again, so a chain such as value["a"]["b"] needs no checks on the
    // way.
    return {};
}

std::vector<std::pair<std::string, Value>> Value::members() const {
    std::vector<std::pair<std::string, Value>> result;
    for (std::size_t i = 0; mNode && i < mNode->names.size(); ++i) {
        result.emplace_back(mNode->names[i], mNode->children[i]);
    }
    return result;
}

Value Value::at(std::size_t index) const {
    // An object's children are not reached by index, even though size counts them.
    return isArray() && index < size() ? mNode->children[index] : Value();
}

std::vector<Value> Value::items() const {
    return isArray() ? mNode->children : std::vector<Value>();
}

std::size_t Value::size() const {
    return mNode ? mNode->children.size() : 0;
}

std::string Value::toText() const {
    if (!mNode) return "";
    if (isString()) return quoted(mNode->text);
    // Numbers and literals come out as they were read: 1.50 stays 1.50.
    if (!isArray() && !isObject()) return mNode->text;

    std::string text = isArray() ? "[" : "{";
    for (std::size_t i = 0; i < size(); ++i) {
        if (i > 0) text += ',';
        if (isObject()) text += quoted(mNode->names[i]) + ':';
        text += mNode->children[i].toText();
    }
    return text + (isArray() ? ']' : '}');
}

Value parse(std::string_view text) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    Builder builder;
    // Numbers stay text because rapidjson 1.1's own conversion reads out of bounds on extreme exponents.
    const bool isValid = !rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder).IsError();
    // After an error the part already built is dropped. Anything but blanks after the first value
    // is an error too.
    return isValid ? builder.getRoot() : Value();
}

Value load(std::string_view path, std::int64_t limit) {
    // A file that cannot be read becomes empty text, which is no valid JSON, so it gives the same
    // empty Value as a malformed one.
    return parse(Files::read(path, limit).value_or(""));
}

}  // namespace Json
