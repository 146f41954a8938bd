#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Log.h"
#include "io/Files.h"

/// What a parser throws; it never gets past loadCached.
struct Malformed : std::runtime_error {
    template <class... Args>
    explicit Malformed(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// `File::parse(path, text)`, run once for each path. A missing or malformed file is reported and gives null.
template <class File>
std::shared_ptr<const File> loadCached(std::string_view path) {
    static auto* cache = new std::map<std::string, std::shared_ptr<const File>, std::less<>>;
    if (const auto found = cache->find(path); found != cache->end()) return found->second;

    std::shared_ptr<const File> file;
    try {
        const auto text = Files::read(path, Files::kTextLimit);
        if (!text) throw Malformed("missing");
        file = std::make_shared<const File>(File::parse(path, *text));
    } catch (const Malformed& problem) {
        Log::badAsset(path, problem.what());
    }
    return cache->emplace(path, file).first->second;
}
