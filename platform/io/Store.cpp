/*
 * Holds one table of text values for the whole process, beside the set of keys changed since the
 * last successful save. Typed setters turn their value into text and end in setString, which marks
 * the key; getters parse the text they find. commit hands table and set to the SaveFile and clears
 * the set only on success. open starts with close, and close with commit, so pending writes go to
 * the old save before the table is replaced. No lock guards the state, so calls must not overlap.
 */
#include "io/Store.h"

#include <fmt/format.h>

#include "core/Log.h"
#include "core/Text.h"
#include "io/SaveFile.h"

namespace Store {
namespace {

struct State {
    SaveFile::Values values;
    // Holds removed keys too: one that is here but not in `values` has been deleted since the last
    // save.
    std::set<std::string> changed;
    std::unique_ptr<SaveFile> file;
    bool wiped = false;
    Trouble trouble = Trouble::none;
};

State& state() {
    // Never deleted, so the store still works while other static objects are being destroyed.
    static auto* instance = new State;
    return *instance;
}

const std::string* find(std::string_view key) {
    const auto found = state().values.find(key);
    return found == state().values.end() ? nullptr : &found->second;
}

/// Says once why the save is no longer written; play goes on from memory.
void tellReadOnly(const SaveFile& file, Trouble trouble) {
    Log::error("the save cannot be written: {}; the game is played without saving, and the file is left as it is",
               file.readOnlyReason());
    state().trouble = trouble;
}

bool isReadOnly(Trouble trouble) {
    return trouble == Trouble::readOnly || trouble == Trouble::replaced;
}

}  // namespace

bool has(std::string_view key) {
    return find(key) != nullptr;
}

std::vector<std::string> keys() {
    std::vector<std::string> all;
    for (const auto& [key, value] : state().values) all.push_back(key);
    return all;
}

bool getBool(std::string_view key, bool fallback) {
    const std::string* text = find(key);
    return text ? *text == "true" || Text::toInt(*text) != 0 : fallback;
}

int getInt(std::string_view key, int fallback) {
    const std::string* text = find(key);
    if (!text) return fallback;
    // A value set by setBool(true) is the text "true", which reads as 1 here.
    return *text == "true" ? 1 : Text::toInt(*text);
}

std::int64_t getInt64(std::string_view key, std::int64_t fallback) {
    const std::string* text = find(key);
    return text ? Text::toInt64(*text) : fallback;
}

float getFloat(std::string_view key, float fallback) {
    return static_cast<float>(getDouble(key, fallback));
}

double getDouble(std::string_view key, double fallback) {
    const std::string* text = find(key);
    return text ? Text::toDouble(*text) : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    const std::string* text = find(key);
    return text ? *text : std::string(fallback);
}

void setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void setInt(std::string_view key, std::int64_t value) {
    setString(key, fmt::to_string(value));
}

void setFloat(std::string_view key, float value) {
    // fmt writes the shortest text that reads back as the same float: 0.1f gives "0.1", where
    // widening it to double first would give 0.10000000149011612.
    setString(key, fmt::to_string(value));
}

void setDouble(std::string_view key, double value) {
    setString(key, fmt::to_string(value));
}

void setString(std::string_view key, std::string_view value) {
    const std::string* old = find(key);
    // Writing an equal value marks nothing, so repeating it leaves commit with nothing to do.
    if (state().wiped || (old && *old == value)) return;
    state().values[std::string(key)] = value;
    state().changed.emplace(key);
}

void remove(std::string_view key) {
    if (state().values.erase(std::string(key)) > 0) state().changed.emplace(key);
}

void wipe() {
    // keys() returns a copy, so remove can erase from the table during the loop. The removals stay
    // marked, and the next commit writes them.
    for (const std::string& key : keys()) remove(key);
    state().wiped = true;
}

void open(const std::string& folder) {
    close();
    auto file = std::make_unique<SaveFile>(folder);
    state().values = file->load();
    if (!file->readOnlyReason().empty()) tellReadOnly(*file, Trouble::readOnly);
    state().file = std::move(file);
}

bool commit() {
    State& store = state();
    // Without a file, or with nothing changed, there is nothing to lose, so even a read-only save
    // gives true here.
    if (!store.file || store.changed.empty()) return true;
    if (isReadOnly(store.trouble)) return false;
    const std::string failure = store.file->save(store.values, store.changed);
    if (failure.empty()) {
        if (store.trouble != Trouble::none) Log::info("progress is saved again");
        store.changed.clear();
        store.trouble = Trouble::none;
        return true;
    }
    if (store.file->wasReplaced()) {
        tellReadOnly(*store.file, Trouble::replaced);
        return false;
    }
    // Only the first of a row of failures is logged; `trouble` stays set until a commit succeeds.
    if (store.trouble == Trouble::none) {
        Log::error("progress cannot be saved ({}); what was saved before is safe, and saving is tried again", failure);
    }
    store.trouble = store.file->isFull() ? Trouble::diskFull : Trouble::failing;
    return false;
}

Trouble trouble() {
    return state().trouble;
}

bool close() {
    bool saved = commit();
    if (SaveFile* file = state().file.get(); file && !file->wasReplaced() && !file->close()) {
        tellReadOnly(*file, Trouble::replaced);
        saved = false;
    }
    // Drops the file, the pending changes, `wiped` and `trouble` together; the return value and
    // the log are what remains of a failure.
    state() = {};
    return saved;
}

}  // namespace Store
