#pragma once

#include <string>
#include <vector>

class Driver;

/// Runs one line of a script; the first command that needs the game launches it. Throws Driver::Failure.
void runCommand(Driver& driver, const std::vector<std::string>& words);

/// One line for each command.
std::string describeCommands();
