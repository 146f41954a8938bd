#pragma once

#include <mutex>

#include <gmock/gmock.h>

#include "io/Files.h"
#include "io/Http.h"
#include "io/Store.h"
#include "java/JavaVm.h"
#include "network/WrenloftClientLibrary.h"
#include "player/GameData.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Texts = std::vector<std::string>;

inline constexpr char kDeadServer[] = "http://127.0.0.1:1/";

inline GameData& player() {
    return *GameData::getInstance();
}

inline WrenloftClientLibrary& account() {
    return *WrenloftClientLibrary::getInstance();
}

/// Collects texts, from any thread.
class Journal {
public:
    void add(std::string text) {
        const std::lock_guard lock(mMutex);
        mTexts.push_back(std::move(text));
    }
    Callback<> adding(std::string text) {
        return [this, text] { add(text); };
    }
    /// Adds the names of these notifications as they are posted.
    void follow(std::initializer_list<const char*> names) {
        for (const char* name : names) mObserver->observe(name, [this, name] { add(name); });
    }
    Texts take() {
        const std::lock_guard lock(mMutex);
        return std::exchange(mTexts, {});
    }

private:
    std::mutex mMutex;
    Texts mTexts;
    RefPtr<Actor> mObserver = makeRef<Actor>();
};

/// Every key of the save with its value.
std::map<std::string, std::string> wholeSave();
std::string readLog();

/// Gives the player 1250 coins, a record of song 2003, gun 3 and skin 2.
void earnProgress();
inline constexpr char kEarnedRecord[] = "1;900;1;1;4;80;0;0;0;0;1;1;1;0;0;2;1;900;";
/// In the catalogue and in the player's state alike.
void expectEarnedProgress();
