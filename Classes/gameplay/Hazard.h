// A cloud or a meteor. The field's loop flies it, so it stands still whenever the rows do.
#pragma once

#include "scene/Sprite.h"

class Hazard : public Sprite {
public:
    struct Flight {
        Vec2 from;
        Vec2 to;
        float wait = 0;
        float duration = 1;
    };

    /// `scenery` is the number of the background, whose colours they take.
    static Hazard* createCloud(int scenery);
    static Hazard* createMeteor();
    Hazard(std::string_view picture, std::string_view name, const Flight& flight);

    /// Flashes the meteor's path on its parent.
    void warn(int scenery);
    void fly(float seconds);

    bool isMeteor() const;
    bool hasLeft(float fieldWidth) const;
    /// Whether the meteor touches the middle of the sight's look.
    bool isCollsionLx(const Node& look) const;

private:
    Flight mFlight;
    float mAge = 0;
};
