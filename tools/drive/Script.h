// A drive script: one command a line (see Commands.cpp), words in double quotes where they hold spaces, # comments.
#pragma once

#include <string>
#include <vector>

struct ScriptLine {
    /// "file:line"
    std::string place;
    std::vector<std::string> words;
};

/// "-" is standard input. `include FILE` is replaced by that script, named relative to the including one.
/// Throws std::runtime_error.
std::vector<ScriptLine> readScript(const std::string& path);
