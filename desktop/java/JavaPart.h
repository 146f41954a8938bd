// The desktop's side of the Java part's classes. What a desktop cannot do answers at once and harmlessly.
#pragma once

struct Settings;

namespace JavaPart {

/// Defines every class in JavaVm.
void install(const Settings& settings);

// Its steps, a source file each.
void defineDevice(const Settings& settings);
void defineAccount();
void defineAds();
void defineAnalytics();
void defineSharing();
void defineMultiplayer();
// The remote configuration is left out: without it, every read gives the default that its caller passes.

}  // namespace JavaPart
