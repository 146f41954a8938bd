// Text crosses as UTF-16: JNI's own "UTF" is a variant that garbles every character beyond U+FFFF.
#include "jni/Jni.h"

namespace Jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// These codes are halves of UTF-16 pairs and no characters by themselves, so neither direction
// lets one through.
bool isSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

/// Takes one character off the front of `text`, or one byte when that starts none.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Refuses a continuation byte without a lead, leads that could only pass U+10FFFF, and a
    // sequence cut off by the end of the text.
    if (lead < 0xC0 || lead > 0xF4 || text.size() < more) return kReplacement;
    // Keeps the lead's payload bits. For E2 82 AC, `more` is 2 and the mask 0x0F, which gives 2,
    // then 0x82, then 0x20AC.
    char32_t code = lead & (0x3F >> more);
    for (const char byte : text.substr(0, more)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Also refuses a code spelled longer than needed: C0 80 would decode to 0, below 0x80. Only
    // the lead is gone by then, so the 80 is read next and gives a second U+FFFD.
    if (code < kSmallest[more] || code > 0x10FFFF || isSurrogate(code)) return kReplacement;
    text.remove_prefix(more);
    return code;
}

void appendUtf8(std::string& text, char32_t code) {
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    int more = code >= 0x10000 ? 3 : code >= 0x800 ? 2 : code >= 0x80 ? 1 : 0;
    text += static_cast<char>(kLeads[more] | code >> (6 * more));
    while (more-- > 0) text += static_cast<char>(0x80 | (code >> (6 * more) & 0x3F));
}

}  // namespace

std::string toText(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    // The extra unit stays zero, so a high surrogate at the very end can look at its successor and
    // find no partner.
    std::vector<jchar> units(length + 1);
    env->GetStringRegion(text, 0, length, units.data());

    std::string result;
    for (jsize i = 0; i < length; ++i) {
        char32_t code = units[i];
        if ((code & 0xFC00) == 0xD800 && (units[i + 1] & 0xFC00) == 0xDC00) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10 | 0x200) =
            // 0x1F600.
            code = 0x10000 + ((code & 0x3FF) << 10 | (units[++i] & 0x3FF));
        }
        appendUtf8(result, isSurrogate(code) ? kReplacement : code);
    }
    return result;
}

jstring newString(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    // UTF-16 never needs more units than UTF-8 has bytes. The one more gives empty text a buffer
    // to point at.
    units.reserve(text.size() + 1);
    while (!text.empty()) {
        const char32_t code = takeCharacter(text);
        if (code >= 0x10000) {
            units.push_back(static_cast<jchar>(0xD800 | (code - 0x10000) >> 10));
            units.push_back(static_cast<jchar>(0xDC00 | (code & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(code));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

jobjectArray newStringArray(JNIEnv* env, const TextList& texts) {
    const jclass stringClass = env->FindClass("java/lang/String");
    const jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    // When the array could not be made, the loop is skipped and null returned, with Java's
    // exception still pending.
    for (std::size_t i = 0; array && i < texts.size(); ++i) {
        const jstring element = newString(env, texts[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), element);
        if (env->ExceptionCheck()) return nullptr;
        env->DeleteLocalRef(element);
    }
    return array;
}

}  // namespace Jni
