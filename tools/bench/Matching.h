// Finding a stretch of sound in a recording: by how alike the two are, as the cosine of their samples' angle, which no
// difference of loudness changes.
#pragma once

#include <string>
#include <utility>
#include <vector>

/// How alike `a` is to `b` from `offset` on, from -1 to 1.
double likeness(const std::vector<float>& a, const std::vector<float>& b, long offset);

/// Where in `haystack` `needle` lies best, searched from `from` to `to`, and how alike they are there; -1 where the
/// search reaches nothing.
std::pair<long, double> bestPlace(const std::vector<float>& needle, const std::vector<float>& haystack, long from,
                                  long to);

/// A sound file of the game's, decoded as the mixer plays it, in mono; needs the sound device open.
std::vector<float> decodeMono(const std::string& path);
