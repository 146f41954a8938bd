#pragma once

#include <gmock/gmock.h>

#include "core/Clock.h"
#include "io/Files.h"
#include "io/Store.h"
#include "java/JavaVm.h"
#include "player/GameData.h"
#include "support/GameTest.h"

/// A package small enough to reason about: packaged songs 2000 and 2118, content-server songs 12 and 312, guns 1, 7
/// and 30 that shake by 11, 17 and 40, skins 1, 11 and 25, and the word "TEMPO".
class SmallPackage {
public:
    SmallPackage();

    void writeAsset(const std::string& path, std::string_view content) const;
    Settings settings() const;

private:
    TemporaryFolder mFolder;
};

/// The player's state loads at the first data(), so a test may fill the Store before that.
class PlayerTest : protected SmallPackage, public GameTest {
protected:
    PlayerTest() : GameTest(settings()) {}

    static GameData& data() { return *GameData::getInstance(); }
    /// Noon, local time.
    static void setDate(int year, int month, int day);
    /// The objects of the posts of `name` from now on.
    std::vector<RefPtr<Ref>>& watch(std::string_view name);

private:
    RefPtr<Actor> mObserver = makeRef<Actor>();
    std::map<std::string, std::vector<RefPtr<Ref>>> mPosts;
};
