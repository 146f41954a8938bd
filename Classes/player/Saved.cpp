/*
 * Moves one keyed value between memory and the save: the constructor reads it through Store, and
 * set() changes the copy in memory and then the save. The branch is chosen at compile time from T,
 * so each type reaches only the calls that fit it.
 */
#include "player/Saved.h"

#include "io/Store.h"
#include "player/GameData.h"

template <class T>
Saved<T>::Saved(const char* key, PropertyArg<T> fallback, SavedRange range) : mKey(key) {
    if constexpr (std::is_same_v<T, bool>) {
        mValue = Store::getBool(key, fallback);
    } else if constexpr (std::is_same_v<T, int>) {
        const int stored = Store::getInt(key, fallback);
        // The range is applied to int and float alone; an int64 or a text is taken as the save
        // holds it.
        mValue = range.bring(stored);
        // Repaired in the save as well, as the player state's other loads repair theirs.
        if (mValue != stored) Store::setInt(key, mValue);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        mValue = Store::getInt64(key, fallback);
    } else if constexpr (std::is_same_v<T, float>) {
        const float stored = Store::getFloat(key, fallback);
        mValue = range.bring(stored);
        if (mValue != stored) Store::setFloat(key, mValue);
    } else {
        mValue = Store::getString(key, fallback);
    }
}

template <class T>
void Saved<T>::set(PropertyArg<T> value) {
    mValue = value;
    // bool has to be tested first: it counts as integral too and would otherwise be written as an
    // integer.
    if constexpr (std::is_same_v<T, bool>) {
        GameData::getInstance()->setBoolForKey(mKey, mValue);
    } else if constexpr (std::is_integral_v<T>) {
        GameData::getInstance()->setIntegerForKey(mKey, mValue);
    } else if constexpr (std::is_same_v<T, float>) {
        Store::setFloat(mKey, mValue);
    } else {
        GameData::getInstance()->setStringForKey(mKey, mValue);
    }
}

// The member templates are defined in this source file, so a Saved of another type would compile
// elsewhere but fail to link.
template class Saved<bool>;
template class Saved<int>;
template class Saved<std::int64_t>;
template class Saved<float>;
template class Saved<std::string>;
