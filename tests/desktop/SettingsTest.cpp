/*
 * Loads the settings from a written config file and command line options, and checks the values or
 * the message that results. Settings::load() reports a bad value, and also --help and --version,
 * by throwing Settings::Exit, whose status tells an error from success. The fixture points the XDG
 * folders at known places through the environment, which the whole process shares, so the last
 * test clears those variables before it looks at the fallbacks.
 */
#include "Settings.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include "Process.h"
#include "io/Files.h"

namespace {

// The folder is a member, so it exists before the constructor's body puts its path into the
// environment. Each test gets a new one, and with it a config file of its own.
struct SettingsFile : testing::Test {
    SettingsFile() {
        setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
        setenv("XDG_DATA_HOME", "/data", 1);
    }

    Settings load(const std::string& file, std::vector<const char*> options = {}) {
        Files::write(home.path() + "tonvale/config.toml", file);
        // Takes the place of argv[0], the program's name, so the real options start at index 1 as
        // on a command line.
        options.insert(options.begin(), "tonvale");
        return Settings::load(static_cast<int>(options.size()), options.data());
    }

    TemporaryFolder home;
};

TEST_F(SettingsFile, IsReadAndAnOptionWins) {
    const Settings settings =
        load("size = \"360x800\"\nchannel = \"file\"\ncontent-server = \"http://localhost:8000\"\nasset-key = 7\n",
             {"--channel", "option"});
    EXPECT_EQ(settings.size, Size(360, 800));
    EXPECT_EQ(settings.channel, "option");
    // The missing slash at the end is added, so that paths can be appended directly.
    EXPECT_EQ(settings.addresses.contentServer, "http://localhost:8000/");
    EXPECT_EQ(settings.assetKey, 7);
    // Neither the file nor an option names a folder here, so it comes from XDG_DATA_HOME.
    EXPECT_EQ(settings.dataDir, "/data/tonvale");
}

TEST_F(SettingsFile, ABadValueGivesOneLineAndHelpSucceeds) {
    const struct {
        const char* file;
        std::vector<const char*> options;
        const char* text;
        bool isError;
    } cases[] = {
        {"", {"--size", "720"}, "--size", true},
        {"", {"--log-level", "loud"}, "loud", true},
        {"", {"--config", "/no/such.toml"}, "/no/such.toml", true},
        {"", {"--data-dir", ""}, "--data-dir: expected a folder", true},
        {"cloud-save = \"file:///etc\"", {}, "http or https", true},
        {"colour = 3", {}, "colour", true},
        {"", {"--version"}, "Tonvale 1.", false},
        {"", {"--help"}, "--data-dir", false},
    };
    for (const auto& each : cases) {
        try {
            load(each.file, each.options);
            // Reached only if load() returned, which would mean that the value was taken without
            // complaint.
            ADD_FAILURE() << "accepted: " << each.text;
        } catch (const Settings::Exit& exit) {
            EXPECT_THAT(exit.what(), testing::HasSubstr(each.text));
            // --version and --help end the program as well, but with status 0.
            EXPECT_EQ(exit.status != 0, each.isError) << each.text;
            // An error must not bring its own line break; the help text may.
            EXPECT_TRUE(!each.isError || !std::string_view(exit.what()).ends_with('\n')) << each.text;
        }
    }
}

TEST_F(SettingsFile, AnAddressIsReadWhole) {
    const struct {
        const char* address;
        const char* why;
    } bad[] = {
        {"http://", "no host"},
        {"http:// evil/", "space"},
        {"http://evil:99999/", "port 99999"},
        {"http://evil:/", "port is empty"},
        {"http://evil/\r\nHost: other", "control character"},
        {"http://evil\n", "control character"},
        {"http://[::1", "closing ]"},
        {"http://[::g]/", "IPv6"},
        {"http://a..b/", "host name"},
        {"http://good@evil/", "user name"},
        {"HTTP://evil/", "http://"},
        {"https://evil:0/", "port 0"},
        {"http://evil/a\\b", "'\\'"},
        {"http://bücher.example/", "not ASCII"},
    };
    for (const auto& each : bad) {
        try {
            load("", {"--content-server", each.address});
            ADD_FAILURE() << "accepted: " << each.address;
        } catch (const Settings::Exit& exit) {
            const std::string_view line = exit.what();
            EXPECT_THAT(line, testing::HasSubstr(each.why)) << each.address;
            // Some of these addresses hold line breaks, and a message that quoted them raw would
            // spread over several lines.
            EXPECT_EQ(line.find_first_of("\r\n"), std::string_view::npos) << each.address;
            EXPECT_NE(exit.status, 0);
        }
    }
    // A settings file cannot hold a line break inside a value, and its escapes stay what they are.
    for (const char* file : {"cloud-save = \"http://evil/\nHost: other\"", "cloud-save = \"http://evil/\\r\\n\""}) {
        EXPECT_THROW(load(file), Settings::Exit) << file;
    }
    for (const char* good :
         {"https://cdn.example.com:8443/a/b", "http://[::1]:8080", "http://127.0.0.1:9/", "http://my_host"}) {
        EXPECT_EQ(load("", {"--time-service", good}).addresses.timeService.rfind(good, 0), 0u) << good;
    }
}

TEST_F(SettingsFile, AServerTakesNoQueryOrFragmentForItsPathsWouldEndInIt) {
    const struct {
        const char* option;
        const char* address;
        const char* why;
    } bad[] = {
        {"--content-server", "http://h/#x", "fragment"},
        {"--time-service", "http://h/?y=", "query"},
        {"--cloud-save", "https://h/save?", "query"},
    };
    for (const auto& each : bad) {
        try {
            load("", {each.option, each.address});
            ADD_FAILURE() << "accepted: " << each.address;
        } catch (const Settings::Exit& exit) {
            EXPECT_THAT(exit.what(), testing::HasSubstr(each.why)) << each.address;
            // The message must name the option, since several take an address.
            EXPECT_THAT(exit.what(), testing::HasSubstr(each.option)) << each.address;
            EXPECT_EQ(std::string_view(exit.what()).find('\n'), std::string_view::npos) << each.address;
            EXPECT_NE(exit.status, 0);
        }
    }
    EXPECT_EQ(load("", {"--terms-page", "https://h/terms?lang=en#top"}).addresses.termsPage,
              "https://h/terms?lang=en#top");
}

TEST_F(SettingsFile, ASaveFolderThatTheFileNamesWithoutAWholePathLiesBesideTheFile) {
    const std::string beside = home.path() + "tonvale/";
    const struct {
        const char* file;
        std::vector<const char*> options;
        std::string dataDir;
    } cases[] = {
        {"data-dir = \"rel\"", {}, beside + "rel"},
        {"data-dir = \"../saves/mine\"", {}, home.path() + "saves/mine"},
        {"data-dir = \"/elsewhere\"", {}, "/elsewhere"},
        // As any program does, one from the command line is taken where the game was started.
        {"data-dir = \"rel\"", {"--data-dir", "option"}, "option"},
        {"data-dir = \"rel\"", {"--data-dir=option"}, "option"},
    };
    // The ".." of the second case is resolved, so the expected path holds none.
    for (const auto& each : cases) EXPECT_EQ(load(each.file, each.options).dataDir, each.dataDir) << each.file;

    const TemporaryFolder other;
    Files::write(other.path() + "my.toml", "data-dir = \"rel\"");
    // The file given by --config sets the base, not the default one that load() writes empty. The
    // temporary path string lives until the end of this full expression, so the pointer in the
    // options stays valid during the load.
    EXPECT_EQ(load("", {"--config", (other.path() + "my.toml").c_str()}).dataDir, other.path() + "rel");
}

// Does not use the fixture, whose constructor would set the XDG variables again.
TEST(SaveFolder, WithoutHomeOrXdgFolderIsTheUsersHomeOrAClearStop) {
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) unsetenv(variable);
    const char* program[] = {"tonvale"};
    EXPECT_EQ(Settings::load(1, program).dataDir, std::string(getpwuid(getuid())->pw_dir) + "/.local/share/tonvale");
    setenv("HOME", "relative", 1);
    // A HOME that is not a whole path counts as unset, so the folder comes from the password
    // database again.
    EXPECT_EQ(Settings::load(1, program).dataDir, std::string(getpwuid(getuid())->pw_dir) + "/.local/share/tonvale");

    // A user whom the password database does not know.
    if (getuid() != 0) GTEST_SKIP() << "only root can become such a user";
    // Giving up root cannot be undone, so it happens in a child process. Its status tells what
    // went wrong: 3 if the user could not be changed, 4 for an unclear message or a zero status, 5
    // if the load succeeded.
    const int status = runInChildProcess([&] {
        // HOME is still relative here, so with an id that has no password entry no source for a
        // home is left.
        if (setuid(54321) != 0) return 3;
        try {
            Settings::load(1, program);
        } catch (const Settings::Exit& exit) {
            return std::string_view(exit.what()).find("--data-dir") != std::string_view::npos && exit.status != 0 ? 0
                                                                                                                  : 4;
        }
        return 5;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
