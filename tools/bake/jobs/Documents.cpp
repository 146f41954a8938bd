#include "jobs/Documents.h"

#include <string_view>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace bake {

namespace {

/// tinyxml2 prints a line break inside an attribute as it stands, and other readers take that for a space. The
/// printer's own line breaks come through Putc(), the content through Write(), so only the content's are replaced by
/// the character reference, which means a line break to every reader.
class Printer : public tinyxml2::XMLPrinter {
protected:
    void Write(const char* data, size_t size) override {
        const std::string_view text(data, size);
        size_t start = 0;
        for (size_t at = text.find('\n'); at != text.npos; start = at + 1, at = text.find('\n', start)) {
            XMLPrinter::Write(data + start, at - start);
            XMLPrinter::Write("&#10;", 5);
        }
        XMLPrinter::Write(data + start, size - start);
    }
};

}  // namespace

std::string printXml(const tinyxml2::XMLDocument& document) {
    Printer printer;
    document.Print(&printer);
    return {printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1)};
}

tinyxml2::XMLElement* startPropertyList(tinyxml2::XMLDocument& document, const char* kind) {
    return document.InsertEndChild(document.NewElement("plist"))->ToElement()->InsertNewChildElement(kind);
}

void addPropertyString(tinyxml2::XMLElement& dict, const std::string& key, const std::string& value) {
    dict.InsertNewChildElement("key")->SetText(key.c_str());
    dict.InsertNewChildElement("string")->SetText(value.c_str());
}

std::string writeJson(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace bake
