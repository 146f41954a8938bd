// A window with a graphics context and its renderer. There is one at a time.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "render/Renderer.h"

struct SDL_Window;

class Surface {
public:
    /// A resizable window in the middle of the screen. Null, with the reason logged, when there can be none.
    static std::unique_ptr<Surface> open(const std::string& title, Size size);
    /// Null until one has been opened.
    static Surface* current();
    /// The current one, else a hidden one that needs no display and lasts as long as the process.
    static Surface* any();
    ~Surface();

    bool isShown() const { return mShown; }
    /// Whether its pictures are drawn by the processor, where every frame costs the machine's cores.
    bool isSoftware() const { return mSoftware; }
    SDL_Window* getWindow() const { return mWindow; }
    Renderer& getRenderer() const { return *mRenderer; }

    /// Draws in the states that pictures are drawn in (Renderer::prepareStates), taking about `budget` of each call,
    /// where no frame waits for the graphics library to compile them: at the first call a context of its own draws in
    /// each first, on a thread of its own (SurfaceRehearsal.cpp), and this one follows it. False once all are drawn in.
    bool prepareStates(std::chrono::nanoseconds budget);

private:
    class Rehearsal;

    Surface();
    bool create(const std::string& title, Size size, bool shown);

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    std::unique_ptr<Renderer> mRenderer;
    std::unique_ptr<Rehearsal> mRehearsal;
    bool mHasRehearsed = false;
    bool mShown = false;
    bool mSoftware = false;
};
