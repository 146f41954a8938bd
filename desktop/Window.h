// The screen and the player's hands.
//  - The left button or a finger is the touch, the wheel scrolls, Escape is the back key.
//  - Minimising sends the game to the background, and so does closing or a quit signal (QuitSignals.h), as a phone
//    would before it ends a program.
//  - The game is told the real time between frames, however long, except for the time spent minimised, and how long
//    each drawn frame took from its updates to the swap.
//  - A frame that shows what the last one showed is not drawn. In play, for half a second after each input, and
//    whenever the screen has changed beyond its ambient decoration (a glide, a spin, a dialog), every frame is. Only
//    a screen whose sole motion is ambient is drawn less often, by a software rasteriser (FramePace.h). Out of play
//    such a rasteriser draws only where the screen has changed, where the library keeps the picture between frames,
//    and leaves slow decoration where the last frame of decoration drew it until the next.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "FramePace.h"
#include "render/DrawList.h"

class Runtime;
class Surface;
union SDL_Event;

class Window {
public:
    /// Throws a std::runtime_error with one clear line.
    explicit Window(Runtime& runtime);
    ~Window();

    /// The size that it was opened with, whatever a window manager has made of it.
    Size getOpeningSize() const { return mOpeningSize; }
    /// Runs frames until the window is closed or the game quits.
    void run();

    /// Told of each frame that reaches the screen, with what it shows, as soon as the swap has returned.
    using PresentObserver = std::function<void(const DrawList& shown, std::chrono::steady_clock::time_point at)>;
    void observePresents(PresentObserver observer) { mPresentObserver = std::move(observer); }

private:
    using Time = std::chrono::steady_clock::time_point;

    void setIcon();
    /// When the swap returned; empty when the screen already showed it, or when only slow decoration has changed and
    /// is not due.
    std::optional<Time> draw(bool decorationDue = true);
    /// What has changed since the last frame, and slow decoration where it is due; the list drawn, or null when that is
    /// nothing.
    const DrawList* drawChanges(bool decorationDue, const Rect& viewport, Size size);
    bool isDrawnThisFrame() const;
    void waitForNextFrame();

    void handle(const SDL_Event& event);
    void handleWindowChange(int change);
    void handleButton(const SDL_Event& event);
    Vec2 toWorld(int x, int y) const;

    Runtime& mRuntime;
    Size mOpeningSize;
    std::unique_ptr<Surface> mSurface;
    DrawList mDrawList;
    /// What the screen shows now.
    DrawList mShownList;
    Size mShownSize;
    /// The window must be drawn whatever the lists say: it has been uncovered or resized.
    bool mMustDraw = true;
    std::optional<FramePace> mPace;
    /// Whether the library keeps the back buffer from one frame to the next, which a pixel marked at the first frame
    /// tells.
    enum class BackBuffer { Unknown, Marked, Kept, Lost };
    BackBuffer mBackBuffer = BackBuffer::Unknown;
    /// The last list drawn with its slow decoration where it stood, which the screen still shows while mHasDecoration.
    DrawList mDecorationList;
    bool mHasDecoration = false;
    /// The frame's list with the decoration of mDecorationList in place of its own.
    DrawList mHeldList;
    /// Whether the last frame left its decoration as the screen showed it.
    bool mHeldDecoration = false;
    Time mLastFrame;
    Time mNextFrame;
    Vec2 mPointer;
    bool mTouching = false;
    bool mClosed = false;
    PresentObserver mPresentObserver;
};
