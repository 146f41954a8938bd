// A scrambled asset is the plain file, each byte XORed with the key's low byte, followed by "dataencrypto".
// A file without that ending is plain and stays as it is.
#pragma once

#include <cstdint>
#include <string>

void vkr_DataDecodeFun(const std::string& path, unsigned char* data, std::uint64_t* size, int key);

/// Also puts a zero byte after the decoded content.
void vkr_DataDecodeFun_plist(const std::string& path, unsigned char* data, std::uint64_t* size, int key);
