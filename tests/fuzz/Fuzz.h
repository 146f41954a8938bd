// To add a target, define fuzz() in targets/NAME.cpp and put one well-formed input in seeds/NAME. scripts/fuzz runs it.
// There is no window, no asset and no save on disk.
#pragma once

#include <string_view>

/// Each call is a frame: what it made with make<T>() is released afterwards.
void fuzz(std::string_view input);

/// Makes the input a finding unless the rule holds.
void require(bool holds, const char* rule);
