/*
 * Gathers pairs of texts in a sorted map and writes them out as one JSON object.
 */
#include "app/SSJSONObject.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

void SSJSONObject::setString(const std::string& key, const std::string& value) {
    // A dropped pair leaves an earlier value under its key standing, so an empty text cannot clear
    // one.
    if (!key.empty() && !value.empty()) mPairs[key] = value;
}

std::string SSJSONObject::toJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : mPairs) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    // The writer escapes zero bytes, so none inside a value can end this C string early.
    return buffer.GetString();
}
