/*
 * Keeps the flags in memory after loading them once, and writes all of them back as a single text
 * whenever one changes.
 */
#include "player/ToturialManager.h"

#include "core/Text.h"
#include "player/GameData.h"

namespace {

constexpr char kStepsKey[] = "toturial_steps";

bool isStep(int step) {
    // kToturialStepCount is itself a value of the enum, but no index of mSteps.
    return step >= 0 && step < kToturialStepCount;
}

}  // namespace

ToturialManager* ToturialManager::getInstance() {
    static auto* instance = [] {
        auto* manager = new ToturialManager;
        manager->init();
        return manager;
    }();
    return instance;
}

void ToturialManager::init() {
    std::vector<std::string> flags = GameData::split(GameData::getInstance()->getStringForKey(kStepsKey), ",");
    // A shorter or longer stored list is brought to the array's size, so the loop stays within it.
    flags.resize(mSteps.size());
    for (std::size_t step = 0; step < mSteps.size(); ++step) mSteps[step] = Text::toInt(flags[step]) == 1;
}

bool ToturialManager::isToturial(TOTURIAL_STEP_TYPE step) const {
    return isStep(step) && mSteps[step];
}

void ToturialManager::setToturial(TOTURIAL_STEP_TYPE step, bool done) {
    if (!isStep(step) || mSteps[step] == done) return;
    mSteps[step] = done;
    std::string text;
    // With only the first step done this gives "1,0,0,0,0,0,0," and the last comma is then
    // removed.
    for (const bool flag : mSteps) text += flag ? "1," : "0,";
    text.pop_back();
    GameData::getInstance()->setStringForKey(kStepsKey, text);
}
