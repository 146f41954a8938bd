// The pictures behind the rows. Each add function names what it adds, so that the field can find and replace it.
#pragma once

#include <string>
#include <vector>

#include "gameplay/FieldTheme.h"

class Node;

namespace ThemeScenery {

inline constexpr char kBackground[] = "bg1";
inline constexpr char kOldBackground[] = "bg0";
inline constexpr char kSunset[] = "sunset";
/// It grows from nothing.
inline constexpr char kStarFlash[] = "dhtp_pic_2.png";

/// `index`, from 1 to 4, counts for the default and flower themes, and `atSunset` for the beach. The Christmas
/// background brings its sleigh and its moving strips.
Node* addBackground(Node& field, FieldTheme theme, int index, bool atSunset = false);
/// Also the strips and the sun that belong to it.
void removeBackground(Node& field);
Node* addSunset(Node& field);
void addStarFlash(Node& field, float height);

/// The backgrounds that stars bring on during a run, each cross-fading with the one before.
std::vector<std::string> laterSkies(FieldTheme theme);
/// The rest of the scenery that stars can bring on, none of it ever drawn smaller than it is.
std::vector<std::string> laterPictures(FieldTheme theme);

}  // namespace ThemeScenery
