#include "player/SeenDays.h"

#include <algorithm>

bool passDay(Saved<int>& latest, Saved<int>& believed, int today) {
    if (today > latest.get()) {
        latest.set(today);
        believed.set(today);
        return true;
    }
    const int belief = believed.get() == kNoDayBelieved ? std::min(latest.get(), today) : believed.get();
    if (today < belief) {
        believed.setIfChanged(std::min(belief, today + 1));
        return false;
    }
    believed.setIfChanged(today < latest.get() ? today : belief);
    return today > belief && today < latest.get();
}
