// The sound of the kit's own widgets; screens play theirs through SongManager. A file name without an extension gets
// the kit's.
#pragma once

#include <string>

/// Only while "enableMusicEff" is on.
void vkr_PlayEffect(const std::string& file, bool loop = false);
void vkr_PlayBgMusic(const std::string& file, bool loop);

// From 0 to 1. The setters store the volume too.
void vkr_SetBgMusicValume(float volume);
float vkr_GetBgMusicValume();
void vkr_SetEffectValume(float volume);
float vkr_GetEffectValume();
