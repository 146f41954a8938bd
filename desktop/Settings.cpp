/*
 * Builds the settings in layers: the defaults of the struct, then the settings file, then the
 * command line. addOptions binds the options to the fields of the Settings it is given, so parsing
 * writes straight into that object, which must outlive the parser. load parses first and settles
 * the save's folder afterwards, because that depends on where its value came from. apply runs the
 * same options over an existing object and reads no settings file. Bad values leave parse as
 * Settings::Exit.
 */
#include "Settings.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <CLI/CLI.hpp>
#include <pwd.h>
#include <unistd.h>

#include "AddressSyntax.h"

namespace {

constexpr int kBadUsage = 2;

/// $HOME, else the home that the password database gives the user; nothing when neither is a whole path, for a
/// save in whatever folder the game was started from could be anybody's.
std::optional<std::string> homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return home;
    const passwd* user = getpwuid(getuid());
    if (user && user->pw_dir && *user->pw_dir == '/') return user->pw_dir;
    return std::nullopt;
}

// A variable that is unset or holds no whole path is passed over for the home folder. With
// XDG_DATA_HOME unset and a home of /home/user, ".local/share" gives
// /home/user/.local/share/tonvale.
std::optional<std::string> userFolder(const char* variable, const char* underHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && *chosen == '/') return std::string(chosen) + "/tonvale";
    const auto home = homeFolder();
    if (!home) return std::nullopt;
    return fmt::format("{}/{}/tonvale", *home, underHome);
}

Size parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    const auto fits = [](int side) { return side >= 180 && side <= 8192; };
    // Exactly two conversions must succeed: in "1280x720p" the %c takes the "p" and makes three.
    // The width of 5 keeps the numbers within an int, and a sixth digit fails the match or lands
    // in %c.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || !fits(width) || !fits(height)) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 180 to 8192, not " + text);
    }
    return {width, height};
}

void addAddress(CLI::App& app, const std::string& name, std::string& address, bool isBase, const std::string& help) {
    // The callback runs during parsing, after this function has returned, so it holds a copy of
    // the name but a reference to the address, which must still exist then.
    const auto store = [name, &address, isBase](const std::string& text) {
        // An empty value counts as not given and leaves the address as it was.
        if (text.empty()) return;
        const std::string fault = isBase ? findBaseAddressFault(text) : findAddressFault(text);
        if (!fault.empty()) throw CLI::ValidationError(name, fault);
        // A base always ends in a slash, so that a path can be appended to it: one ending in
        // "/api" is stored with "/api/". A page's address is stored as given.
        address = isBase && !text.ends_with('/') ? text + "/" : text;
    };
    app.add_option_function<std::string>(name, store, help)
        ->type_name("URL")
        ->group(isBase ? "Servers (one left unset is answered by the game itself)"
                       : "Pages (an unset one opens nothing)");
}

void addOptions(CLI::App& app, Settings& settings) {
    const std::map<std::string, Log::Level> levels{{"debug", Log::Level::Debug},
                                                   {"info", Log::Level::Info},
                                                   {"warning", Log::Level::Warning},
                                                   {"error", Log::Level::Error}};
    app.add_option("--data-dir", settings.dataDir, "Folder of the save, the downloads and the log")
        ->type_name("DIR")
        ->check([](const std::string& folder) { return folder.empty() ? "expected a folder, not an empty text" : ""; });
    app.add_option("--asset-dir", settings.assetDir, "Folder of the packaged assets")->check(CLI::ExistingDirectory);
    app.add_option_function<std::string>(
           "--size", [&settings](const std::string& text) { settings.size = parseSize(text); }, "Window size")
        ->type_name("WxH");
    // The check for a known name runs before this callback, so levels.at finds its key. The map is
    // captured by copy, because the local one is gone by the time of parsing.
    app.add_option_function<std::string>(
           "--log-level", [&settings, levels](const std::string& name) { settings.logLevel = levels.at(name); },
           "What goes to the log file")
        ->check(CLI::IsMember(levels));
    app.add_option("--feedback-mail", settings.feedbackMail, "Mail address that receives feedback");
    app.add_option("--channel", settings.channel, "Name of the store that the game comes from");
    app.add_flag("--consent-country", settings.consentCountry, "Ask for consent at the first start");
    app.add_option("--asset-key", settings.assetKey, "Key of scrambled pictures");

    Addresses& addresses = settings.addresses;
    addAddress(app, "--content-server", addresses.contentServer, true, "Songs, previews and updates");
    addAddress(app, "--time-service", addresses.timeService, true, "The date of the daily resets");
    addAddress(app, "--cloud-save", addresses.cloudSave, true, "The cloud save");
    addAddress(app, "--privacy-page", addresses.privacyPage, false, "Privacy policy");
    addAddress(app, "--terms-page", addresses.termsPage, false, "Terms of service");
    addAddress(app, "--survey-page", addresses.surveyPage, false, "Questionnaire");
    addAddress(app, "--store-page", addresses.storePage, false, "The game's page in its store");
}

/// Whether the command line gives `option`, as "--name VALUE" or "--name=VALUE"; a value that it does not give came
/// from the settings file.
bool isOnCommandLine(const std::vector<std::string>& arguments, std::string_view option) {
    return std::ranges::any_of(arguments, [option](std::string_view argument) {
        return argument == option || (argument.starts_with(option) && argument.substr(option.size()).starts_with('='));
    });
}

/// A folder that the settings file names is the player's, wherever the game is started from: one that is not a whole
/// path lies beside the file.
std::string besideFile(const std::string& folder, const std::string& file) {
    if (folder.starts_with('/')) return folder;
    // With the file /home/user/.config/tonvale/config.toml, "saves" becomes
    // /home/user/.config/tonvale/saves, and "../saves" becomes /home/user/.config/saves. A file
    // given by a relative path is first resolved against the current folder.
    return (std::filesystem::absolute(file).parent_path() / folder).lexically_normal().string();
}

void parse(CLI::App& app, std::vector<std::string> arguments) {
    // The parser would split such a value into lines and judge only a piece of it.
    for (const std::string& argument : arguments) {
        // Taken as unsigned, the bytes of a UTF-8 folder name lie above these ranges and pass.
        const auto isControl = [](unsigned char c) { return c < ' ' || c == '\x7f'; };
        if (std::ranges::any_of(argument, isControl)) {
            throw Settings::Exit(fmt::format("\"{}\" holds a control character", showOnOneLine(argument)), kBadUsage);
        }
    }
    // CLI11 takes a vector of arguments last one first. The parameter is a copy, so the caller's
    // list keeps its order, which load still searches afterwards.
    std::ranges::reverse(arguments);
    try {
        // CallForHelp is itself a ParseError, so its handler must come first. The version text
        // arrives as a ParseError with exit code 0 and keeps that status; other failures become
        // kBadUsage.
        app.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        throw Settings::Exit(app.help(), 0);
    } catch (const CLI::ParseError& error) {
        throw Settings::Exit(error.what(), error.get_exit_code() == 0 ? 0 : kBadUsage);
    }
}

}  // namespace

Settings Settings::load(int argc, const char* const* argv) {
    Settings settings;
    CLI::App app("Tonvale, a rhythm shooting game", "tonvale");
    app.set_version_flag("--version", "Tonvale " TONVALE_VERSION);
    const auto config = userFolder("XDG_CONFIG_HOME", ".config");
    const CLI::Option* file = app.set_config("--config", config ? *config + "/config.toml" : "", "Settings file");
    // A key in the settings file that matches no option is an error, so a misspelt one does not go
    // unnoticed.
    app.allow_config_extras(CLI::config_extras_mode::error);
    addOptions(app, settings);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    parse(app, arguments);
    // The count covers both sources. A relative folder from the command line stays relative to the
    // current folder, as a shell user expects, while one from the file is moved beside that file.
    if (app.get_option("--data-dir")->count() > 0) {
        if (!isOnCommandLine(arguments, "--data-dir"))
            settings.dataDir = besideFile(settings.dataDir, file->as<std::string>());
    } else {
        // Looked up only when no folder was named, so a user without a home can still start the
        // game with --data-dir.
        const auto data = userFolder("XDG_DATA_HOME", ".local/share");
        if (!data) {
            throw Exit(
                "there is no folder for the save: HOME and XDG_DATA_HOME are unset and the user has no home; "
                "name one with --data-dir",
                EXIT_FAILURE);
        }
        settings.dataDir = *data;
    }
    return settings;
}

// Options that are not given leave their fields as they are. Unlike load, this neither looks for a
// default data folder nor moves a relative one.
void Settings::apply(const std::vector<std::string>& options) {
    CLI::App app;
    addOptions(app, *this);
    parse(app, options);
}
