// The text in which the cloud save keeps the player's progress: "key:value*" for each item (docs/network.md).
#pragma once

#include <string>
#include <string_view>

namespace CloudText {

std::string write();

/// Skips malformed and unknown items, and takes away nothing that the text does not mention. Songs and guns that the
/// catalogue lacks are kept under their keys, up to SyncedProgress::UnknownItems::kMostKept of them.
void apply(std::string_view text);

}  // namespace CloudText
