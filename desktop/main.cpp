#include <cstdio>
#include <cstdlib>

#include "QuitSignals.h"
#include "Runtime.h"
#include "Window.h"

int main(int argc, char** argv) {
    // Before the save opens: a quit asked for while the game starts is a quit once it has started.
    QuitSignals::catchThem();
    try {
        Runtime runtime(Settings::load(argc, argv));
        Window window(runtime);
        if (!runtime.launch(window.getOpeningSize())) throw std::runtime_error("the game could not start");
        window.run();
        return EXIT_SUCCESS;
    } catch (const Settings::Exit& exit) {
        if (exit.status == 0) {
            fmt::print("{}\n", exit.what());
        } else {
            fmt::print(stderr, "tonvale: {}\n", exit.what());
        }
        return exit.status;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tonvale: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
