#include <gmock/gmock.h>

#include "app/StringTable.h"
#include "core/Clock.h"
#include "io/Downloader.h"
#include "io/Files.h"
#include "io/Json.h"
#include "java/Links.h"
#include "myad/FunctionLibrary.h"
#include "services/LocalServices.h"
#include "support/GameTest.h"

namespace {

using Services = GameTest;

TEST_F(Services, ContentStaysInsideItsFolder) {
    const std::string content = saveFolder.path() + "content";
    Files::write(content + "/song/2009_all", "chart");
    Files::write(saveFolder.path() + "secret", "secret");

    // The query is dropped before the file is looked up.
    EXPECT_EQ(LocalServices::serveContent(content, "song/2009_all?v=2").body, "chart");
    // The secret lies beside the content folder, and the paths reach for it by "..", through a
    // real subfolder and by its full path. A folder, an empty path and an unknown name give 404
    // too.
    for (const std::string& path :
         std::vector<std::string>{"../secret", "song/../../secret", saveFolder.path() + "secret", "song", "", "none"}) {
        EXPECT_EQ(LocalServices::serveContent(content, path).status, 404) << path;
    }
}

TEST_F(Services, UnsetContentServerHoldsTheBakedSongs) {
    const std::string path = Files::getWritablePath() + "mp3/2009.mp3";
    Downloader::start({Addresses::get().contentServer + "mp3/2009.mp3", path, 16 << 20}, {});
    // Starting a download writes nothing yet; the file appears with the step.
    EXPECT_FALSE(Files::exists(path));
    drive.step();
    EXPECT_GT(Files::size(path), 100'000);
}

TEST_F(Services, UnsetTimeServiceTellsTheClock) {
    std::string time;
    Http::send({.url = Addresses::get().timeRequest()},
               [&](const HttpResponse& response) { time = Json::parse(response.body)["data"]["t"].asString(); });
    const std::string now = std::to_string(Clock::nowSeconds());
    drive.step();
    // The 13 digits count milliseconds, so the first 10 are the seconds.
    EXPECT_EQ(time.size(), 13u);
    EXPECT_EQ(time.substr(0, 10), now);
}

TEST_F(Services, OnlyWebAndMailAddressesOpen) {
    std::vector<std::string> opened;
    Links::setOpener([&](const std::string& url) { return opened.push_back(url), true; });
    FunctionLibrary* functions = FunctionLibrary::getInstance();

    functions->openWebUrl("https://example.org/a");
    Links::writeMail("us@example.org", "é&bcc=x");
    drive.expectNot("toast");
    for (const char* url : {"file:///etc/passwd", "--help", ""}) functions->openWebUrl(url);
    drive.expect(getLocalString("desktop_link_failed"));

    // '&' and '=' are escaped, so the text stays within the subject and cannot add a bcc field.
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a",
                                             "mailto:us@example.org?subject=Tonvale%3A%20%C3%A9%26bcc%3Dx"));
}

TEST_F(Services, UnsetPageShowsAToastThatReplacesTheLastAndLeaves) {
    FunctionLibrary::getInstance()->doRate();
    FunctionLibrary::getInstance()->openWebUrl(Addresses::get().privacyPage);
    drive.wait(0.5);
    drive.expect(getLocalString("desktop_no_privacy_page"));
    EXPECT_EQ(runningScene()->getChildrenCount(), 1);
    drive.untilGone("toast");
}

}  // namespace
