/*
 * Holds the default font, colour and sizes of the widgets in one shared instance, and builds
 * labels from them. Creating the instance also applies the stored sound switches.
 */
#include "gui/vkrUiGlobalData.h"

#include "gui/Lettering.h"
#include "io/Audio.h"
#include "io/Files.h"
#include "io/Store.h"

namespace {

constexpr char kPackagedFont[] = "fonts/jianti.ttf";

// A missing key counts as on, and the value is written back so that the key exists from then on.
float volumeOfSwitch(std::string_view key) {
    const bool isOn = Store::getBool(key, true);
    Store::setBool(key, isOn);
    return isOn ? 1 : 0;
}

}  // namespace

vkrUiGlobalData* vkrUiGlobalData::getInstance() {
    static vkrUiGlobalData instance;
    return &instance;
}

vkrUiGlobalData::vkrUiGlobalData() : fontName(Files::exists(kPackagedFont) ? kPackagedFont : "DengXian") {
    Audio::setMusicVolume(volumeOfSwitch(kMusicKey));
    Audio::setEffectsVolume(volumeOfSwitch(kEffectsKey));
}

Node* vkr_CreateLabel(std::string_view text) {
    const vkrUiGlobalData& defaults = *vkrUiGlobalData::getInstance();
    if (defaults.fontName.find(".fnt") != std::string::npos) {
        // A fontSize of 30 with a bitmapFontSize of 60 gives a scale of 0.5.
        const float scale = defaults.bitmapFontSize > 0 ? defaults.fontSize / defaults.bitmapFontSize : 1;
        return addBitmapText(nullptr, defaults.fontName, text, {}, {.scale = scale, .tint = defaults.fontColor});
    }
    Label* label = Label::create(text, defaults.fontSize);
    label->setFontName(defaults.fontName);
    // The label's text is opaque even when the default colour is not.
    label->setTextColor(defaults.fontColor.withAlpha(255));
    return label;
}
