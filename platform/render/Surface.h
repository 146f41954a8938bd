// A window with a graphics context and its renderer. There is one at a time.
#pragma once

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

private:
    Surface() = default;
    bool create(const std::string& title, Size size, bool shown);

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    std::unique_ptr<Renderer> mRenderer;
    bool mShown = false;
    bool mSoftware = false;
};
