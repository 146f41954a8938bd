// Reading JSON that cannot be trusted.
//  - Every lookup is safe on every value: what is absent or of the wrong type is missing, and reads as the fallback.
//    `Json::parse(body)["data"]["t"].asString()` needs no checks on the way.
//  - Malformed text, text nested deeper than 64 levels and text of more than 100000 values parse to a missing value,
//    so no reply can cost more memory than a small file would. A zero byte ends the text.
//  - Values are cheap to copy and keep their content alive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Json {

class Value {
public:
    /// False when missing; a JSON null exists.
    bool exists() const { return mNode != nullptr; }
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isBool() const;
    bool isNumber() const;
    /// A whole number that fits.
    bool isInt() const;
    bool isInt64() const;

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    /// Always finite.
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asString(std::string_view fallback = "") const;

    /// The first member of that name.
    Value operator[](std::string_view name) const;
    bool has(std::string_view name) const { return (*this)[name].exists(); }
    std::vector<std::pair<std::string, Value>> members() const;

    Value at(std::size_t index) const;
    std::vector<Value> items() const;
    /// Of an array or an object.
    std::size_t size() const;

    /// Compact JSON; empty when missing.
    std::string toText() const;

private:
    friend class Builder;
    struct Node;
    std::shared_ptr<Node> mNode;
};

Value parse(std::string_view text);

/// The parsed file (see Files.h); missing when it cannot be read or holds more than `limit` bytes.
Value load(std::string_view path, std::int64_t limit);

}  // namespace Json
