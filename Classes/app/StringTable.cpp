/*
 * Looks texts up in one shared table, which is filled from an XML file when it is first asked for.
 * The free functions add the reporting of missing keys; the table's own lookup is silent and gives
 * the key back.
 */
#include "app/StringTable.h"

#include <algorithm>

#include <tinyxml2.h>

#include "core/Log.h"
#include "io/Files.h"

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isSpeltLikeKey(std::string_view text) {
    const auto isWordCharacter = [](char c) { return isLetter(c) || c == '_' || (c >= '0' && c <= '9'); };
    // "save_full" passes; "Level 3" fails for its space, and a lone "A" for its length.
    return text.size() > 1 && isLetter(text.front()) && std::ranges::all_of(text, isWordCharacter);
}

}  // namespace

std::string getLocalString(std::string_view key) {
    const CStrinCfg& table = *CStrinCfg::getInstance();
    // An empty key gives its lookup result without a report.
    if (!key.empty() && !table.contains(key)) Log::badAsset(key, "missing string key");
    return table[key];
}

std::string getLocalStringOrText(std::string_view keyOrText) {
    return isSpeltLikeKey(keyOrText) ? getLocalString(keyOrText) : (*CStrinCfg::getInstance())[keyOrText];
}

CStrinCfg* CStrinCfg::getInstance() {
    // It is never deleted, so it can still be used while other static objects are destroyed.
    static auto* instance = new CStrinCfg;
    return instance;
}

std::string CStrinCfg::operator[](std::string_view key) const {
    const auto found = mTable.find(key);
    return found == mTable.end() ? std::string(key) : found->second;
}

void CStrinCfg::loadString() {
    const auto content = Files::read(m_strFile, Files::kTextLimit);
    if (!content) return;

    tinyxml2::XMLDocument document;
    const bool parsed = document.Parse(content->data(), content->size()) == tinyxml2::XML_SUCCESS;
    const auto* root = parsed ? document.FirstChildElement("string") : nullptr;
    if (!root) return Log::badAsset(m_strFile, "not a string table");

    // The first element must be an "item", but its later siblings are read whatever their name. Of
    // two with the same key, the later one wins.
    for (const auto* item = root->FirstChildElement("item"); item; item = item->NextSiblingElement()) {
        const char* key = item->Attribute("key");
        const char* value = item->Attribute("value");
        if (key && value) mTable[key] = value;
    }
}
