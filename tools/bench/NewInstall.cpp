#include "NewInstall.h"

#include <algorithm>

namespace {

/// Room around the window, as on a desktop.
constexpr Size kLeastScreen{800, 1400};

}  // namespace

NewInstall::NewInstall(Size window)
    : screen({std::max(window.width, kLeastScreen.width), std::max(window.height, kLeastScreen.height)}),
      runtime(Settings{.dataDir = save.path(), .size = window}),
      driver(runtime),
      window(runtime) {}
