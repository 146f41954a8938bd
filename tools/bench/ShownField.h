// The chosen song (FieldStage.h) played by the driver's hand in the game's real window, on a virtual X server, into the
// bench's own sound server, optionally beside a busy machine. Every frame that reaches the screen is kept: when the
// swap returned and where it showed each row, read from the draw list that was drawn.
//  - A row's height is that of its bottom edge above the line, in points; only a row whose tile picture is in the drawn
//    list has one.
//  - A tile is seen at the line between the last presented frame that shows its row above the line and the first that
//    shows it at or below, in proportion to where the two show it. A tile that has been shot is no longer drawn, which
//    may be a little above the line: its row is carried on by as much as the rows that both frames show have fallen,
//    since the field moves them all alike. A shot row that no other row shares the screen with is not seen.
//  - A long tile's row is read from its head, which is drawn inside its invisible inner picture.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "BusyCores.h"
#include "FieldStage.h"
#include "NullSink.h"
#include "VirtualScreen.h"
#include "Window.h"

struct Presented {
    /// Steady seconds, as the swap returned.
    double at = 0;
    /// The rows move: from the first touch to the gold rain.
    bool isPlaying = false;
    /// The field's own clock, for the verbose report.
    double playTime = 0;
    /// Stars of the run so far: each changes the scene.
    int stars = 0;
    struct Row {
        float height;
        float multiple;
    };
    /// By row index.
    std::map<int, Row> rows;
};

class ShownField {
public:
    /// The frame's own event, called after the frame was presented; it may take time of its own.
    using Event = std::function<void(ShownField&, const BareField&)>;

    explicit ShownField(bool isLoaded);
    /// Beside `load`, which may be none.
    explicit ShownField(std::unique_ptr<BusyCores> load);
    ~ShownField();

    /// Plays the first lap and records what the sound server played.
    void play(const Event& event = {});

    /// When the tile of row `index` was seen at the line, in steady seconds.
    std::optional<double> seenAt(int index) const;
    const std::vector<Presented>& frames() const { return mFrames; }
    const Recording& recording() const { return mRecording; }
    Stage& stage() { return mStage; }
    Autoplayer* hand() { return mStage.player; }
    int songId() const { return mStage.songId; }

private:
    void observe(const DrawList& shown, double at, const BareField& field);
    /// How far the rows moved from frame `i - 1` to frame `i`, for a row of multiple 1.
    std::optional<float> fallBetween(std::size_t i) const;

    std::unique_ptr<BusyCores> mLoad;
    // The sink and the screen first: SDL must find them when the window and the sound device are opened.
    NullSink mSink;
    VirtualScreen mScreen;
    Stage mStage;
    Window mWindow;
    std::vector<Presented> mFrames;
    Recording mRecording;
};
