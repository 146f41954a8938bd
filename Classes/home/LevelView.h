// The level path: checkpoints 1 to 30 climbing a winding road, and the button that plays the current one.
//  - Its layout is the component "comLevelView" of the UI package "level".
//  - It shows the player's checkpoint as it was at the last refresh.
#pragma once

#include "ui/Component.h"

namespace ui {
class Button;
class List;
}  // namespace ui

class LevelView : public ui::Component {
public:
    static constexpr int kLastCheckpoint = 30;

    /// Null when the package is missing.
    static LevelView* create();
    LevelView();

    /// The play button, which is switched off for good beyond the last checkpoint.
    void refreshLevel();
    /// The points and the road, scrolled to the current checkpoint.
    void refreshList();
    void updateScorll();

    /// Takes nothing or the view.
    PROPERTY(Callback<void(Ref*)>, PlayCallback);

private:
    void onConstruct() override;
    void onClickPlay();

    ui::Button* mPlayButton = nullptr;
    ui::List* mList = nullptr;
};
