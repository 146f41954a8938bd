#include "music/Stems.h"

#include <fmt/format.h>

#include "jobs/Runner.h"
#include "music/Arranger.h"
#include "music/SoundFile.h"
#include "music/Studio.h"

namespace bake {

void writeLeads(const fs::path& sources, const fs::path& folder) {
    const fs::path music = sources / "music";
    const Styles styles = readStyles(music / "styles.txt");
    const std::vector<fs::path> paths = listFiles(music / "songs", ".score");
    fs::create_directories(folder);
    std::vector<std::string> errors(paths.size());
    inParallel(paths.size(), [&](size_t index) {
        try {
            const Score score = readScore(paths[index], styles);
            const Performance performance = arrange(score, layOut(score));
            writeSound(folder / fmt::format("{}.wav", score.id), recordPart(performance, "lead", score.where));
        } catch (const std::exception& error) {
            errors[index] = error.what();
        }
    });
    for (const std::string& error : errors) {
        if (!error.empty()) {
            throw std::runtime_error(error);
        }
    }
}

}  // namespace bake
