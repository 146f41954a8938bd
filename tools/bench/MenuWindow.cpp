/*
 * Runs the game in a window and plays on it by script and by mouse. Commands go through the
 * driver; the left button's presses, drags and releases are turned from the game's units into
 * window pixels and pushed on SDL's event queue. Commands and timed tasks are given first, because
 * the run blocks until the window has stopped.
 */
#include "MenuWindow.h"

#include <cstdlib>
#include <stdexcept>

#include <SDL.h>

#include "Commands.h"
#include "gui/Motion.h"
#include "scene/Director.h"

namespace {

constexpr Size kWindow{720, 1280};

/// Where a point of the game lies in the window, from its top left; the window has the game's aspect.
std::pair<int, int> inWindow(Vec2 point) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
    const Size game = winSize();
    // The game's y grows upward and the window's downward, hence the flip: in a game of 360 by
    // 640, the point (90, 480) falls on pixel (180, 320) of a 720 by 1280 window.
    return {static_cast<int>(point.x * width / game.width),
            static_cast<int>((game.height - point.y) * height / game.height)};
}

void pushButton(Vec2 point, bool isPressed) {
    const auto [x, y] = inWindow(point);
    SDL_Event event{};
    event.type = isPressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = isPressed ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

Settings settingsIn(const TemporaryFolder& save) {
    // No sound device: what the figures look at is the screen.
    setenv("SDL_AUDIODRIVER", "dummy", false);
    return Settings{.dataDir = save.path(), .size = kWindow};
}

}  // namespace

MenuWindow::MenuWindow(const std::vector<std::pair<std::string, std::string>>& keys)
    : mRuntime(settingsIn(mSave)), mWindow(mRuntime), mDriver(mRuntime) {
    for (const auto& [key, value] : keys) command({"set", key, value});
}

void MenuWindow::command(const std::vector<std::string>& words) {
    runCommand(mDriver, words);
}

void MenuWindow::after(double seconds, Callback<> task) {
    runAfter(runningScene(), static_cast<float>(seconds), std::move(task));
}

void MenuWindow::press(Vec2 point) {
    pushButton(point, true);
}

void MenuWindow::moveTo(Vec2 point) {
    const auto [x, y] = inWindow(point);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    // The mask says that the left button is held, which makes the motion a drag.
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

void MenuWindow::release(Vec2 point) {
    pushButton(point, false);
}

void MenuWindow::run(double seconds) {
    const double start = steadySeconds();
    mWindow.run();
    // With 5 seconds asked for, a window that closes after 3 throws.
    if (steadySeconds() - start < seconds) throw std::runtime_error("the window stopped early");
}
