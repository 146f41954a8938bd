/*
 * Opens a window, shown or hidden, with an OpenGL ES 2 context and the renderer that draws in it.
 * The surface created last is the current one until it is destroyed. Where none exists, any()
 * makes a hidden one on SDL's offscreen driver. Preparing the renderer's states is spread over
 * repeated calls, and a rehearsal limits how many of them each call may reach.
 */
#include "render/Surface.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "core/Log.h"
#include "render/SurfaceRehearsal.h"

namespace {

Surface* currentSurface = nullptr;
constexpr const char* kSoftwareNames[] = {"llvmpipe", "softpipe", "swrast", "software", "swiftshader"};

std::string rendererName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "an unnamed renderer";
}

/// The software rasterisers of the usual drivers say so in their names.
bool namesSoftware(std::string renderer) {
    // std::tolower is undefined for negative values, hence the unsigned char. "SwiftShader"
    // becomes "swiftshader", which the lower-case words can match.
    std::ranges::transform(renderer, renderer.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(kSoftwareNames, [&](const char* word) { return renderer.find(word) != renderer.npos; });
}

}  // namespace

Surface::Surface() = default;

std::unique_ptr<Surface> Surface::open(const std::string& title, Size size) {
    std::unique_ptr<Surface> surface(new Surface);
    return surface->create(title, size, true) ? std::move(surface) : nullptr;
}

Surface* Surface::current() {
    return currentSurface;
}

Surface* Surface::any() {
    if (currentSurface) return currentSurface;
    // SDL reads the driver hint when video starts, so it has to be set before create(). Without
    // the override priority, a driver named in the environment would win.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events here, so a signal turned into one would be ignored.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<Surface> surface(new Surface);
    // Never deleted: create() has made it the current surface, so later calls return it at once.
    return surface->create("", {16, 16}, false) ? surface.release() : nullptr;
}

bool Surface::create(const std::string& title, Size size, bool shown) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        // Attributes count only if set before the window is created. The stencil's bits are what
        // clipping to shapes within shapes marks and tests.
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
        mWindow =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(size.width), static_cast<int>(size.height), SDL_WINDOW_OPENGL | flags);
    }
    // A failure of any step above ends here with a null context, so one message reports them all.
    if (mWindow) mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext) {
        Log::error("Cannot draw with OpenGL ES 2: {}", SDL_GetError());
        return false;
    }
    mRenderer = std::make_unique<Renderer>();
    mShown = shown;
    const std::string renderer = rendererName();
    mSoftware = namesSoftware(renderer);
    Log::info("Drawing with {}{}", renderer, mSoftware ? ", a software rasteriser" : "");
    currentSurface = this;
    return true;
}

// GL objects can be deleted only while their context exists, so the renderer goes before the
// context, and the context before its window. A create() that failed leaves some of these null.
Surface::~Surface() {
    if (currentSurface == this) currentSurface = nullptr;
    mRehearsal.reset();
    mRenderer.reset();
    if (mContext) SDL_GL_DeleteContext(mContext);
    if (mWindow) SDL_DestroyWindow(mWindow);
}

bool Surface::prepareStates(std::chrono::nanoseconds budget) {
    // The flag outlives the rehearsal, which is dropped once over; testing the pointer instead
    // would start another.
    if (!std::exchange(mHasRehearsed, true)) {
        mRehearsal = std::make_unique<Rehearsal>(mRenderer->getStates().size());
    }
    // Counted before the rehearsal may be dropped below. With 10 of 40 states ready, the renderer
    // stops at 10 and returns true, so more calls are needed; with no rehearsal, SIZE_MAX leaves
    // only the budget to stop it.
    const std::size_t ready = mRehearsal ? mRehearsal->countReady() : SIZE_MAX;
    if (mRehearsal && mRehearsal->isOver()) mRehearsal.reset();
    return mRenderer->prepareStates(budget, ready);
}
