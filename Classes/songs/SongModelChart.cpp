// The chart file: {"chapters": [{"bpm": 120, "baseBeats": 32, "periods": [{"main": "c1[K],e1[K]", "second": ""}]}]}
#include "songs/SongModel.h"

#include <cmath>

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "app/MultiLanguageName.h"
#include "io/Json.h"
#include "songs/GCCsvHelper.h"
#include "songs/KeepForFrame.h"

namespace {

using Notes = std::vector<RefPtr<SongNoteModel>>;
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

/// 0 in place of a result that is negative or not finite.
float quotient(float dividend, float divisor) {
    // The comparison is also false for a NaN divisor, so a missing tempo or a base of 0 ends here
    // as 0.
    const float result = divisor > 0 ? dividend / divisor : 0;
    return std::isfinite(result) ? result : 0;
}

Notes readNotes(const std::string& list, SongPeriodModel& period) {
    // Reads through the back links, so the period needs its chapter, and the chapter its song and
    // base beats, before any note is read.
    const float baseBeats = period.getChapterModel()->getBaseBeats();
    const float unitsPerMinute = period.getChapterModel()->getSong()->getBPM() * baseBeats;

    std::vector<std::string> noteStrings;
    GCCsvHelper::rowSplit(noteStrings, list, ',');
    Notes notes;
    for (const std::string& text : noteStrings) {
        SongNoteModel* note = notes.emplace_back(SongNoteModel::create(text));
        const auto units = static_cast<float>(note->getNoteBeats());
        note->setPeriodModel(&period);
        // At 120 beats a minute and 32 units a beat there are 3840 units a minute, so a note of 32
        // units lasts 32 * 60 / 3840 = 0.5 seconds and is 32 * 2 / 32 = 2 tiles long.
        note->setPlayTime(quotient(units * 60, unitsPerMinute));
        note->setTileLength(quotient(units * 2, baseBeats));
    }
    return notes;
}

RefPtr<SongPeriodModel> readPeriod(const Json::Value& json, SongChapterModel& chapter) {
    auto period = makeRef<SongPeriodModel>();
    // Must come before both readNotes() calls, which take the base beats and the tempo through
    // this link.
    period->setChapterModel(&chapter);
    period->mainNotes = readNotes(json["main"].asString(), *period);
    period->secondNotes = readNotes(json["second"].asString(), *period);
    // Numbered once the list is complete, so the indices run from 0 without gaps. The second notes
    // get no index.
    for (int i = 0; i < period->getMainLength(); ++i) period->mainNotes[i]->setTileIndex(i);
    return period;
}

RefPtr<SongChapterModel> readChapter(const Json::Value& json, SongModel& song) {
    auto chapter = makeRef<SongChapterModel>();
    chapter->setSong(&song);
    chapter->setBPM(json["bpm"].asFloat());
    chapter->setBaseBeats(json["baseBeats"].asFloat());
    for (const Json::Value& entry : json["periods"].items()) {
        // A period without main notes is dropped together with its accompaniment, which keeps the
        // sequencer from meeting an empty period.
        if (auto period = readPeriod(entry, *chapter); period->getMainLength() > 0) chapter->periods.push_back(period);
    }
    return chapter;
}

void writeText(Writer& writer, const char* key, const std::string& text) {
    writer.Key(key);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

std::string joinNotes(const Notes& notes) {
    std::vector<std::string> noteStrings;
    for (const SongNoteModel* note : notes) noteStrings.push_back(note->toJson());
    return fmt::format("{}", fmt::join(noteStrings, ","));
}

void writePeriod(Writer& writer, const SongPeriodModel& period) {
    const std::string main = joinNotes(period.mainNotes);
    // Leaves the period out before its object is opened, so the array gets no empty entry. The
    // text is also empty when the sole main note has no sound names.
    if (main.empty()) return;
    writer.StartObject();
    writeText(writer, "main", main);
    writeText(writer, "second", joinNotes(period.secondNotes));
    writer.EndObject();
}

void writeChapter(Writer& writer, const SongChapterModel& chapter) {
    writer.StartObject();
    writer.Key("bpm");
    writer.Double(chapter.getBPM());
    // A base of 32 gives 128 / 32 = 4 and the text "4/4", and a base of 0 gives "0/0". Truncating
    // first matters because the format rounds: a base of 48 gives 2.67, written as 2 and not 3.
    writeText(writer, "beats", fmt::format("{0:.0f}/{0:.0f}", std::trunc(quotient(128, chapter.getBaseBeats()))));
    writer.Key("baseBeats");
    writer.Double(chapter.getBaseBeats());
    writer.Key("periods");
    writer.StartArray();
    for (const SongPeriodModel* period : chapter.periods) writePeriod(writer, *period);
    writer.EndArray();
    writer.EndObject();
}

}  // namespace

bool SongModel::parseChart(std::string_view json) {
    std::vector<RefPtr<SongChapterModel>> parsed;
    // The new chapters gather in a local list, so a text without a usable chapter returns before
    // any member has been touched.
    for (const Json::Value& entry : Json::parse(json)["chapters"].items()) {
        if (auto chapter = readChapter(entry, *this); chapter->getPeriodLength() > 0) parsed.push_back(chapter);
    }
    if (parsed.empty()) return false;

    // Hands the old chapters over first, because the assignment by itself would release them on
    // the spot while callers may still hold plain pointers to their notes.
    clearButKeepForFrame(chapters);
    chapters = std::move(parsed);
    // The index counted into the old list and could lie past the end of a shorter new one.
    mCurChapterIndex = 0;
    mIsSongLoaded = true;
    return true;
}

std::string SongModel::toJson() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("id");
    writer.Int(mID);
    writeText(writer, "name", getSongLanguage() ? getSongLanguage()->getNameEN() : "");
    writeText(writer, "author", mAuthor);
    writer.Key("chapters");
    writer.StartArray();
    for (const SongChapterModel* chapter : chapters) writeChapter(writer, *chapter);
    writer.EndArray();
    writer.EndObject();
    // Copies the text out by its size, since the buffer ends with this call.
    return {buffer.GetString(), buffer.GetSize()};
}
