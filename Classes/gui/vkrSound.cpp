/*
 * Passes the kit's sounds to Audio and keeps chosen volumes in the Store. The getters ask Audio,
 * not the Store.
 */
#include "gui/vkrSound.h"

#include <filesystem>

#include "gui/vkrUiGlobalData.h"
#include "io/Audio.h"
#include "io/Store.h"

namespace {

std::string withExtension(const std::string& file) {
    // Only the last part of the path counts: "ui.v2/click" still gets the extension, "click.wav"
    // stays as it is.
    return std::filesystem::path(file).has_extension() ? file : file + vkrUiGlobalData::getInstance()->soundExtension;
}

}  // namespace

void vkr_PlayEffect(const std::string& file, bool loop) {
    // Read at each call, so a changed setting holds from the next effect; without a stored value
    // effects are on.
    if (Store::getBool(vkrUiGlobalData::kEffectsKey, true)) Audio::playEffect(withExtension(file), loop);
}

void vkr_PlayBgMusic(const std::string& file, bool loop) {
    Audio::playMusic(withExtension(file), loop);
}

void vkr_SetBgMusicValume(float volume) {
    Audio::setMusicVolume(volume);
    Store::setFloat("bgValume", volume);
}

float vkr_GetBgMusicValume() {
    return Audio::getMusicVolume();
}

void vkr_SetEffectValume(float volume) {
    Audio::setEffectsVolume(volume);
    Store::setFloat("effectValume", volume);
}

float vkr_GetEffectValume() {
    return Audio::getEffectsVolume();
}
