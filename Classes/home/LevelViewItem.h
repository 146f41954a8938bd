// The pieces of the level path (LevelView.h), each behind a component of the UI package "level".
#pragma once

#include "ui/Component.h"

/// A piece of the road.
class LevelLine : public ui::Component {
public:
    void setData(bool reached) { setPage("c1", reached ? 1 : 0); }
};

/// A checkpoint, in one of three looks.
class LevelPoint : public ui::Component {
public:
    static constexpr char kPassed[] = "ui://level/comPoint1";
    static constexpr char kCurrent[] = "ui://level/comPoint2";
    static constexpr char kAhead[] = "ui://level/comPoint3";

    void setData(int checkpoint);
};

/// One crossing of the road: to the right past two checkpoints, or back to the left past one.
class LevelViewItem : public ui::Component {
public:
    enum Type { kTwoPoints = 0, kOnePoint = 1 };

    /// `index` counts from the bottom of the path.
    void setData(int type, int index);
    void refresh();

private:
    /// The pages of the controller "c2".
    enum Marker { kOnFirst = 0, kOnSecond = 1, kOnSingle = 2, kNoMarker = 3 };

    void showTwoPoints(int first, int current);
    void showOnePoint(int checkpoint, int current);
    void setPoint(std::string_view slot, int checkpoint, int current);
    void setPicture(std::string_view slot, std::string_view url);
    void setReached(std::string_view line, bool reached);
    void hideLine(std::string_view line);

    int mType = kTwoPoints;
    int mIndex = 0;
};
