// Which steps of the in-game tutorial are done, kept as one text of seven flags.
#pragma once

#include <array>

#include "core/Ref.h"

enum TOTURIAL_STEP_TYPE : int { kToturialLongTile = 0, kToturialShortTile = 1, kToturialStepCount = 7 };

class ToturialManager : public Ref {
public:
    static ToturialManager* getInstance();
    void init();

    bool isToturial(TOTURIAL_STEP_TYPE step) const;
    void setToturial(TOTURIAL_STEP_TYPE step, bool done);

private:
    std::array<bool, kToturialStepCount> mSteps{};
};
