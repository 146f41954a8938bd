// The song row's rating pictures, which both rating views are made of in the tests.
#pragma once

namespace ratingPicture {
inline constexpr char kStar[] = "level14/level1.png", kNoStar[] = "level14/Klevel1.png";
inline constexpr char kCrown[] = "level14/level2.png", kNoCrown[] = "level14/Klevel2.png";
inline constexpr char kFlash[] = "level14/level3.png";
}  // namespace ratingPicture
