/*
 * Builds a JSON object through chained calls on a RapidJSON writer: the constructor opens the
 * object, each add call writes a name and its value, and finish() closes it and returns the text.
 * Call finish() once, as the last step.
 */
#pragma once

#include <string>
#include <string_view>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

/// Writes one compact JSON object, its members in the order of the calls.
class JsonWriter {
public:
    JsonWriter() { mWriter.StartObject(); }

    JsonWriter& addText(std::string_view name, std::string_view text) {
        // The length is passed along, so the text need not end in a null character; the writer
        // escapes quotes and control characters.
        key(name).String(text.data(), lengthOf(text));
        return *this;
    }
    JsonWriter& addNumber(std::string_view name, int number) {
        key(name).Int(number);
        return *this;
    }
    JsonWriter& addFlag(std::string_view name, bool flag) {
        key(name).Bool(flag);
        return *this;
    }
    /// `json` goes in as it is.
    JsonWriter& addJson(std::string_view name, std::string_view json) {
        // Neither checked nor escaped, so the caller must bring one complete JSON value.
        key(name).RawValue(json.data(), json.size(), rapidjson::kObjectType);
        return *this;
    }

    std::string finish() {
        mWriter.EndObject();
        return {mBuffer.GetString(), mBuffer.GetSize()};
    }

private:
    using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

    static rapidjson::SizeType lengthOf(std::string_view text) { return static_cast<rapidjson::SizeType>(text.size()); }
    Writer& key(std::string_view name) {
        mWriter.Key(name.data(), lengthOf(name));
        return mWriter;
    }

    // Must stay above the writer, which is built on it.
    rapidjson::StringBuffer mBuffer;
    Writer mWriter{mBuffer};
};
