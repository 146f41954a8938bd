// The texts that the player reads, by key, from "language/<name>/strMap.xml".
//  - Loading merges: a key that the new file lacks keeps its earlier text.
//  - A missing key shows as itself and is reported as a bad asset.
#pragma once

#include <map>
#include <string>
#include <string_view>

std::string getLocalString(std::string_view key);

/// For callers that take a key or a finished text: only what is spelt like a key, a single ASCII word that starts
/// with a letter, is reported when missing.
std::string getLocalStringOrText(std::string_view keyOrText);

class CStrinCfg {
public:
    /// The first call loads the current file.
    static CStrinCfg* getInstance();
    /// Takes effect at the next loadString().
    static void setStringFile(std::string path) { m_strFile = std::move(path); }

    /// A missing or malformed file adds nothing.
    void loadString();
    bool contains(std::string_view key) const { return mTable.contains(key); }
    std::string operator[](std::string_view key) const;

private:
    CStrinCfg() { loadString(); }

    static inline std::string m_strFile = "language/chinese/strMap.xml";

    std::map<std::string, std::string, std::less<>> mTable;
};
