// Keeps only the most used of the textures that it is told about in the texture cache.
#pragma once

#include <string>

/// Counts a use. A new texture beyond the limit pushes the least used one out.
void _pushToMySpriteVector(const std::string& key);
/// Sets the limit by the device's memory: 5, 10 or 15 textures.
void _setPhoneMomoryMax(int megabytes);
/// Drops every tracked texture from the cache.
void _clearMySpriteVector();
