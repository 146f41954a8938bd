// Data files are written through the XML and JSON libraries' own printers and writers, so that escaping and nesting
// are theirs: no text from a source can break a file's structure.
#pragma once

#include <string>

#include <rapidjson/document.h>
#include <tinyxml2.h>

namespace bake {

/// The document, one element a line.
std::string printXml(const tinyxml2::XMLDocument& document);

/// A property list: `<plist>` around one element named `kind` ("dict" or "array"), which it returns.
tinyxml2::XMLElement* startPropertyList(tinyxml2::XMLDocument& document, const char* kind);
/// Adds `<key>key</key>` and `<string>value</string>` to a dict.
void addPropertyString(tinyxml2::XMLElement& dict, const std::string& key, const std::string& value);

/// The document as JSON.
std::string writeJson(const rapidjson::Value& value);

}  // namespace bake
