#pragma once

#include <string>
#include <vector>

class Driver;

/// Thrown when the game quits during `monkey`: the rest of the inputs go to a new launch on the same save.
struct MonkeyRelaunch {
    int inputsLeft;
};

/// Runs one line of a script; the first command that needs the game launches it. Throws Driver::Failure, and
/// MonkeyRelaunch.
void runCommand(Driver& driver, const std::vector<std::string>& words);

/// One line for each command.
std::string describeCommands();
