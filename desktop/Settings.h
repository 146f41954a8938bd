// Every setting is a key of config.toml and an option of the same name; the option wins.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Log.h"
#include "io/Addresses.h"

struct Settings {
    std::string dataDir;
    /// Empty for the assets baked beside the program, or installed with it.
    std::string assetDir;
    /// Unset: as large as fits the screen, up to 720 x 1280.
    std::optional<Size> size;
    Log::Level logLevel = Log::Level::Info;
    Addresses addresses;
    /// Where feedback is mailed to; nowhere while it is empty.
    std::string feedbackMail;
    std::string channel = "Desktop";
    /// Whether the player's country asks for consent at the first start.
    bool consentCountry = false;
    int assetKey = 0x5a;

    /// Thrown for a bad value, with one clear line, and with status 0 for the texts of --help and --version.
    struct Exit : std::runtime_error {
        Exit(const std::string& text, int exitStatus) : runtime_error(text), status(exitStatus) {}
        int status;
    };

    /// The player's folders and settings file, then the command line.
    static Settings load(int argc, const char* const* argv);

    /// Applies options alone: a scripted run must not depend on the player's own settings.
    void apply(const std::vector<std::string>& options);
};
