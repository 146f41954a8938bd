// Progress through a song's rating marks as three bars that fill: towards one, two and three stars, and past the third
// star towards one, two and three crowns. A mark reached exactly flashes.
//  - The six marks are the caller's: tiles for 1, 2, 3 stars and 1, 2, 3 crowns, rising. Without them it shows empty.
//  - Its pictures and spacing are those of StarCrownView.
#pragma once

#include <array>

#include "scene/Node.h"

class vkrUIProgressBar;
class Sprite;

class StarCrownProgressView : public Node {
public:
    static constexpr int kSlots = 3;
    using Marks = std::array<int, 2 * kSlots>;

    static StarCrownProgressView* create(const Marks* starTiles, const std::string& starPng,
                                         const std::string& starDisablePng, const std::string& crownPng,
                                         const std::string& crownDisablePng);

    void onExit() override;

    /// Repaints.
    void setProgressTiles(int tiles);
    int getProgressTiles() const { return mProgressTiles; }
    /// Still towards the stars: the tiles have not passed the third mark.
    bool isStar() const;
    /// Null outside 0 to 5; 0 to 2 are the stars.
    vkrUIProgressBar* getBar(int index) const;

    void setFlashPng(const std::string& starFlashPng, const std::string& crownFlashPng);
    /// A flash picture swells and fades at `position`.
    void flash(Vec2 position);

    PROPERTY(std::string, StarPng);
    PROPERTY(std::string, CrownPng);
    PROPERTY(std::string, StarDisablePng);
    PROPERTY(std::string, CrownDisablePng);
    /// Not owned: the caller keeps the marks for as long as the view lives.
    PROPERTY(const Marks*, StarTiles, nullptr);
    PROPERTY(std::string, StarFlashPng);
    PROPERTY(std::string, CrownFlashPng);
    READONLY(bool, IsFlashPngEnable, false);

private:
    void initView();
    void onUpdateProgressView();

    std::array<RefPtr<vkrUIProgressBar>, 2 * kSlots> mBars;
    int mProgressTiles = 0;
};
