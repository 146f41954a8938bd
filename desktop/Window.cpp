#include "Window.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "Letterbox.h"
#include "QuitSignals.h"
#include "Runtime.h"
#include "core/Scheduler.h"
#include "io/Audio.h"
#include "io/Files.h"
#include "render/Surface.h"
#include "scene/Director.h"

namespace {

constexpr std::chrono::nanoseconds kFramePeriod(1'000'000'000 / 60);
constexpr int kBackgroundWaitMillis = 100;
/// A frame that changes more than this share of the screen is drawn whole.
constexpr float kMostlyChanged = 0.6f;
constexpr const char* kIconPath = "icon.png";
/// The turn on a core that the threads making a frame ask for.
constexpr std::uint64_t kTurnNanoseconds = 300'000;

/// What the whole process has taken of the processors, its drawing threads included.
double processorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// SDL tries its video drivers in turn, and one that fails may complain on the terminal before the next is tried, so
/// the driver is picked from the session's own variables; SDL_VIDEODRIVER still wins.
void chooseVideoDriver() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER)) return;
    if (isSet("DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    } else if (isSet("WAYLAND_DISPLAY") && isSet("XDG_RUNTIME_DIR")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    } else {
        throw std::runtime_error("cannot open a window: there is no display (DISPLAY and WAYLAND_DISPLAY are unset)");
    }
}

/// A frame is made in a few short bursts (the update, the rasteriser's threads, the mixer's buffers), each due within
/// milliseconds, while a busy machine runs other threads for whole turns of some milliseconds. So this thread, and
/// every thread that it starts from here on (the sound's and the software rasteriser's among them), asks the scheduler
/// for short turns: it then takes a core as soon as it wakes rather than at the end of another thread's turn. The share
/// of the machine stays as it was, and any user may ask; a scheduler that does not know turns of its own ignores it.
void askForShortTurns() {
    // A game started as a batch or idle job stays one.
    if (sched_getscheduler(0) != SCHED_OTHER) return;
    struct Attributes {
        std::uint32_t size = sizeof(Attributes);
        std::uint32_t policy = SCHED_OTHER;
        std::uint64_t flags = 0;
        std::int32_t nice = 0;
        std::uint32_t priority = 0;
        std::uint64_t runtime = kTurnNanoseconds;
        std::uint64_t deadline = 0;
        std::uint64_t period = 0;
    } attributes;
    // This thread's nice value, which a player may have raised.
    attributes.nice = getpriority(PRIO_PROCESS, 0);
    syscall(SYS_sched_setattr, 0, &attributes, 0);
}

void startVideo() {
    chooseVideoDriver();
    SDL_SetHint(SDL_HINT_APP_NAME, "Tonvale");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    }
}

Size freeScreenArea() {
    SDL_Rect area;
    return SDL_GetDisplayUsableBounds(0, &area) == 0 ? Size(area.w, area.h) : Size(1280, 1024);
}

std::optional<Key> toKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return Key::Back;
    if (code == SDLK_BACKSPACE) return Key::Backspace;
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return Key::Enter;
    if (code == SDLK_MENU || code == SDLK_APPLICATION) return Key::Menu;
    return {};
}

void handleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = toKey(event.keysym.sym);
    if (!key || (event.repeat && key != Key::Backspace)) return;
    event.state == SDL_PRESSED ? Input::keyPressed(*key) : Input::keyReleased(*key);
}

}  // namespace

Window::Window(Runtime& runtime) : mRuntime(runtime) {
    askForShortTurns();
    startVideo();
    mOpeningSize = runtime.getSettings().size.value_or(Letterbox::chooseWindowSize(freeScreenArea()));
    mSurface = Surface::open("Tonvale", mOpeningSize);
    if (!mSurface) throw std::runtime_error("cannot open a window with OpenGL ES 2");
    mPace.emplace(mSurface->isSoftware());
    SDL_SetWindowMinimumSize(mSurface->getWindow(), 90, 160);
    // Where the driver can, a late frame is shown at once rather than held for a whole refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    setIcon();
    Audio::open();
    if (!Audio::getDriverName().empty()) fmt::print("tonvale: sound through {}\n", Audio::getDriverName());
    // The frame last shown holds the pictures of a scene that has gone, and the next one loads its own beside them.
    Director::get().setScreenGone([this] {
        mShownList.reset(winSize());
        mDrawList.reset(winSize());
        mHeldList.reset(winSize());
        mDecorationList.reset(winSize());
        mHasDecoration = false;
        mMustDraw = true;
    });
}

Window::~Window() {
    Director::get().setScreenGone(nullptr);
}

void Window::setIcon() {
    Image icon = Image::decode(Files::read(kIconPath, Files::kPictureLimit).value_or(""));
    if (icon.isEmpty()) return;
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                             icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(mSurface->getWindow(), pixels);
    SDL_FreeSurface(pixels);
}

void Window::run() {
    draw();
    mNextFrame = mLastFrame = std::chrono::steady_clock::now();
    while (!Director::get().hasEnded()) {
        waitForNextFrame();
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        if (mClosed || QuitSignals::haveCome()) return mRuntime.enterBackground();

        const Time now = std::chrono::steady_clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(mLastFrame, now);
        mRuntime.runFrame(mRuntime.isInBackground() ? 0 : elapsed.count());
        if (mRuntime.isInBackground() || !isDrawnThisFrame()) continue;
        const double cpuBefore = processorSeconds();
        const bool decorationDue = mPace->isDecorationDue(now);
        // The song clock leads the heard song by the time that a frame takes from its update to the screen.
        if (const std::optional<Time> shown = draw(decorationDue)) {
            Director::get().noteShown(std::chrono::duration<double>(*shown - now).count());
        }
        if (!mHeldDecoration) mPace->noteDrawn(now, processorSeconds() - cpuBefore);
    }
}

void Window::waitForNextFrame() {
    if (mRuntime.isInBackground()) {
        SDL_WaitEventTimeout(nullptr, kBackgroundWaitMillis);
    } else {
        // The frame before has been shown, so what would have held it back holds back only the next one, which has
        // time to spare for it where the screen changes less often than the display's rate.
        Scheduler::runPastFrame();
    }
    // A late frame starts a new rhythm; on a 60 Hz display that is the display's own.
    mNextFrame = std::max(mNextFrame + kFramePeriod, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(mNextFrame);
}

bool Window::isDrawnThisFrame() const {
    const Director& director = Director::get();
    return mPace->isDrawn({.inPlay = director.getIsInPlay(), .changed = director.hasChanged(), .touching = mTouching},
                          std::chrono::steady_clock::now());
}

std::optional<Window::Time> Window::draw(bool decorationDue) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(mSurface->getWindow(), &width, &height);
    const Size size(width, height);
    const Rect viewport = Letterbox(winSize(), size).getViewport();
    // Out of play a software rasteriser draws only what has changed, where the library keeps the picture from one
    // frame to the next, so that a light that sweeps over a button or a tile that falls in a corner can be drawn at
    // every frame; and of slow decoration only what comes due (FramePace.h). In play the whole field moves, and every
    // frame is drawn whole.
    const bool inParts = mBackBuffer == BackBuffer::Kept && mSurface->isSoftware() && !Director::get().getIsInPlay();
    mDrawList.reset(winSize(), viewport.size.height / winSize().height);
    mDrawList.tellDecorationApart(inParts);
    Director::get().collect(mDrawList);
    Director::get().noteDrawn();
    const bool whole = std::exchange(mMustDraw, false) || size != mShownSize;
    mHeldDecoration = false;
    if (!whole && mDrawList.showsSameAs(mShownList)) return {};
    Renderer& renderer = mSurface->getRenderer();
    // Once the pixel that tells whether the back buffer is kept has been found, it is drawn over with the rest.
    const bool marked = mBackBuffer == BackBuffer::Marked;
    if (marked) mBackBuffer = renderer.findsMarkedPixel(viewport) ? BackBuffer::Kept : BackBuffer::Lost;
    const DrawList* drawn = &mDrawList;
    if (whole || marked || !inParts) {
        renderer.draw(mDrawList, size, viewport, Color::Black);
        if (mBackBuffer == BackBuffer::Unknown && mSurface->isSoftware()) {
            renderer.markPixel(viewport);
            mBackBuffer = BackBuffer::Marked;
        }
    } else if (!(drawn = drawChanges(decorationDue, viewport, size))) {
        return {};
    }
    // The decoration that the screen now shows, for the frames that leave it as it is.
    if (drawn == &mDrawList) {
        mHasDecoration = inParts;
        if (inParts) mDecorationList = mDrawList;
    }
    SDL_GL_SwapWindow(mSurface->getWindow());
    const Time shown = std::chrono::steady_clock::now();
    if (mPresentObserver) mPresentObserver(*drawn, shown);
    std::swap(drawn == &mDrawList ? mDrawList : mHeldList, mShownList);
    mShownSize = size;
    return shown;
}

const DrawList* Window::drawChanges(bool decorationDue, const Rect& viewport, Size size) {
    // Until its next frame, slow decoration stays on the screen as the last frame of it drew it, and what else has
    // changed is drawn over it as it stands there, so that a tile that falls through a banner draws only around
    // itself, and no piece of decoration shows in two places at once. Decoration that has come or changed its picture
    // since is drawn as it is now, and what has gone is taken away.
    mHeldDecoration = !decorationDue && mHasDecoration;
    if (mHeldDecoration) mDrawList.withDecorationOf(mDecorationList, mHeldList);
    const DrawList& list = mHeldDecoration ? mHeldList : mDrawList;
    DrawList::Changes changes = list.changedAreas(mShownList);
    std::vector<Rect>& areas = changes.areas;
    areas.insert(areas.end(), changes.ambientAreas.begin(), changes.ambientAreas.end());
    if (areas.empty()) return nullptr;
    areas = DrawList::gathered(std::move(areas));
    // A list that glides changes nearly all of the screen, which is drawn whole, decoration and all.
    const Size view = mDrawList.getView();
    float changed = 0;
    for (const Rect& area : areas) changed += area.size.width * area.size.height;
    if (changed > kMostlyChanged * view.width * view.height) {
        mHeldDecoration = false;
        mSurface->getRenderer().draw(mDrawList, size, viewport, Color::Black);
        return &mDrawList;
    }
    mSurface->getRenderer().drawAreas(list, size, viewport, Color::Black, areas);
    return &list;
}

void Window::handle(const SDL_Event& event) {
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL ||
        event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT) {
        mPace->noteInput(std::chrono::steady_clock::now());
    }
    switch (event.type) {
        case SDL_QUIT: mClosed = true; break;
        case SDL_WINDOWEVENT:
            // The surface may have hidden windows of its own for a while (Surface::prepareStates), which keep SDL from
            // quitting when this one closes.
            if (event.window.windowID != SDL_GetWindowID(mSurface->getWindow())) break;
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) mClosed = true;
            handleWindowChange(event.window.event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event); break;
        case SDL_MOUSEMOTION:
            mPointer = toWorld(event.motion.x, event.motion.y);
            if (mTouching) Input::touchMoved(mPointer);
            break;
        case SDL_MOUSEWHEEL: Input::wheel(mPointer, event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT: Input::typeText(event.text.text); break;
    }
}

void Window::handleWindowChange(int change) {
    if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED) mMustDraw = true;
    if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN) {
        if (std::exchange(mTouching, false)) Input::touchCancelled();
        mRuntime.enterBackground();
    }
    const bool returns =
        change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_SHOWN;
    if (returns && mRuntime.isInBackground()) {
        mRuntime.enterForeground();
        mLastFrame = std::chrono::steady_clock::now();
    }
}

void Window::handleButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    mPointer = toWorld(event.button.x, event.button.y);
    if (event.button.state == SDL_RELEASED) {
        if (std::exchange(mTouching, false)) Input::touchEnded(mPointer);
    } else if (Rect({}, winSize()).contains(mPointer)) {
        mTouching = true;
        Input::touchBegan(mPointer);
    }
}

Vec2 Window::toWorld(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(mSurface->getWindow(), &width, &height);
    return Letterbox(winSize(), {width, height}).toWorld({x, y});
}
