/*
 * Builds UI objects from addresses. An address is split into package and component, the package
 * file comes from the cache, and a Builder turns the named element into an object, using a
 * registered extension as its base if there is one. Malformed content ends here as a log entry and
 * a null result.
 */
#include "ui/Package.h"

#include <map>

#include "anim/FileCache.h"
#include "anim/Values.h"
#include "ui/Builder.h"

namespace ui::Package {
namespace {

/// Components inside components; more than this means that one contains itself.
constexpr int kDeepestNesting = 24;

auto& extensions() {
    // Never freed, so it outlives every static object that might use it. The transparent
    // comparison lets find() take a string_view.
    static auto* makers = new std::map<std::string, Callback<Component*()>, std::less<>>;
    return *makers;
}

std::string pathOf(std::string_view package) {
    return fmt::format("ui/{}.xml", package);
}

struct Nesting {
    static inline int depth = 0;

    Nesting() { ++depth; }
    ~Nesting() { --depth; }
};

}  // namespace

bool add(std::string_view name) {
    return loadCached<PackageFile>(pathOf(name)) != nullptr;
}

Component* createFromUrl(std::string_view url) {
    const auto names = Values::split(url, "/");
    if (!url.starts_with(kScheme) || names.size() != 3) {
        Log::badAsset(url, "not the address of a component");
        return nullptr;
    }
    const std::string path = pathOf(names[1]);
    const auto file = loadCached<PackageFile>(path);
    if (!file) return nullptr;

    try {
        const Nesting nesting;
        // Level 24 still builds and level 25 throws. The catch below belongs to the same call, so
        // just the innermost component becomes null here.
        if (Nesting::depth > kDeepestNesting) throw Malformed("\"{}\" contains itself", names[2]);
        const Element* definition = file->find(names[2]);
        if (!definition) throw Malformed("no component \"{}\"", names[2]);
        // The key is the whole address, so an extension applies only when registered with exactly
        // the same text.
        const auto extension = extensions().find(url);
        return Builder(names[1]).build(*definition, extension == extensions().end() ? nullptr : extension->second());
    } catch (const Malformed& problem) {
        Log::badAsset(path, problem.what());
        return nullptr;
    }
}

void setExtension(std::string_view url, Callback<Component*()> maker) {
    extensions()[std::string(url)] = std::move(maker);
}

}  // namespace ui::Package
