#pragma once

#include <map>
#include <string>

/// A flat JSON object of texts, written in the order of its keys.
class SSJSONObject {
public:
    /// A pair with an empty key or value is dropped.
    void setString(const std::string& key, const std::string& value);
    /// Escapes what needs it, so values go in as they are.
    std::string toJson() const;

private:
    std::map<std::string, std::string> mPairs;
};
