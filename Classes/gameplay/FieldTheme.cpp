/*
 * Turns the stored theme id into a FieldTheme; an id outside the known range gives Default.
 */
#include "gameplay/FieldTheme.h"

#include "player/GameData.h"

FieldTheme fieldTheme(bool previewed) {
    const GameData* data = GameData::getInstance();
    const int id = previewed ? data->getLookTheme() : data->getCurTheme();
    return id >= 0 && id < GameData::kThemeCount ? static_cast<FieldTheme>(id) : FieldTheme::Default;
}
