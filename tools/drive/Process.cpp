/*
 * Forks children, either to run work and hand back its exit status or to pause the parent from
 * outside, and ties a scratch folder to the life of an object.
 */
#include "Process.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

int runInChildProcess(const std::function<int()>& work) {
    // Output still buffered would be copied by fork and could be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        int result = EXIT_FAILURE;
        try {
            result = work();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        // exit(), so that the leak check and the coverage counters have their turn.
        std::exit(result);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void stopThisProcess(std::chrono::milliseconds length) {
    const pid_t self = getpid();
    const pid_t stopper = fork();
    if (stopper < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (stopper == 0) {
        // A stopped process cannot wake itself, so the child sends both signals.
        kill(self, SIGSTOP);
        std::this_thread::sleep_for(length);
        kill(self, SIGCONT);
        // Unlike exit(), this leaves alone the buffers and exit handlers copied from the parent.
        _exit(0);
    }
    while (waitpid(stopper, nullptr, 0) < 0 && errno == EINTR) {
    }
}

TemporaryFolder::TemporaryFolder() : mPath(std::filesystem::temp_directory_path() / "tonvale-XXXXXX") {
    if (!mkdtemp(mPath.data())) throw std::system_error(errno, std::generic_category(), mPath);
    // Added only now, as mkdtemp needs the Xs at the very end.
    mPath += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}
