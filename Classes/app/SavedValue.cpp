/*
 * Turns bytes into Base64 text and back by passing them through a small bit buffer, 8 bits in and
 * 6 out or the reverse.
 */
#include "app/SavedValue.h"

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string encodeSavedValue(std::string_view bytes) {
    std::string text;
    unsigned pending = 0;
    int bits = 0;
    for (const char byte : bytes) {
        pending = pending << 8 | static_cast<unsigned char>(byte);
        // For "Hi", the first byte gives 18, "S", and keeps 2 bits; the second gives 6, "G", and
        // keeps 4.
        for (bits += 8; bits >= 6; bits -= 6) text += kAlphabet[pending >> (bits - 6) & 63];
    }
    // The 4 bits left of "Hi" are filled up with zeros to 36, "k", and the text ends as "SGk=".
    if (bits > 0) text += kAlphabet[pending << (6 - bits) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string decodeSavedValue(std::string_view text) {
    std::string bytes;
    unsigned pending = 0;
    int bits = 0;
    for (const char letter : text) {
        const auto value = kAlphabet.find(letter);
        if (value == std::string_view::npos) break;
        pending = pending << 6 | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // Bits already written stay in `pending`; the mask cuts them off, and unsigned shifts
            // let the oldest fall out at the top.
            bytes += static_cast<char>(pending >> bits & 255);
        }
    }
    return bytes;
}
