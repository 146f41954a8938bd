#include "ShownField.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "gameplay/BlockRow.h"
#include "gui/Motion.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

namespace {

using namespace std::chrono_literals;

/// A quad of the drawn list is a row's tile when it has the tile's picture and columns, and lies this near.
constexpr float kSameColumn = 0.5f;
constexpr float kNearRow = 60;
constexpr int kQuadVertices = 6;
/// A row that is no longer drawn is followed by the others' fall for this long at most.
constexpr double kCarrySeconds = 0.2;

double secondsOf(std::chrono::steady_clock::time_point at) {
    return std::chrono::duration<double>(at.time_since_epoch()).count();
}

/// The bottom edge of the quad in `shown` that draws `picture` where it stands now, or near it.
std::optional<float> drawnBottom(const DrawList& shown, const Sprite& picture) {
    const Rect expected = picture.getWorldBounds();
    const auto vertices = shown.getVertices();
    std::optional<float> best;
    for (const DrawList::Batch& batch : shown.getBatches()) {
        if (batch.texture.get() != picture.getTexture() || batch.clip.writtenBit != 0) continue;
        for (int first = batch.firstVertex; first + kQuadVertices <= batch.firstVertex + batch.vertexCount;
             first += kQuadVertices) {
            float minX = HUGE_VALF, maxX = -HUGE_VALF, minY = HUGE_VALF;
            for (int k = first; k < first + kQuadVertices; ++k) {
                minX = std::min(minX, vertices[k].position.x);
                maxX = std::max(maxX, vertices[k].position.x);
                minY = std::min(minY, vertices[k].position.y);
            }
            if (std::abs(minX - expected.minX()) > kSameColumn || std::abs(maxX - expected.maxX()) > kSameColumn) {
                continue;
            }
            const float distance = std::abs(minY - expected.minY());
            if (distance <= kNearRow && (!best || distance < std::abs(*best - expected.minY()))) best = minY;
        }
    }
    return best;
}

}  // namespace

ShownField::ShownField(bool isLoaded) : ShownField(isLoaded ? std::make_unique<BusyCores>() : nullptr) {}

ShownField::ShownField(std::unique_ptr<BusyCores> load) : mLoad(std::move(load)), mWindow(mStage.runtime) {}

ShownField::~ShownField() = default;

void ShownField::observe(const DrawList& shown, double at, const BareField& field) {
    Presented& frame = mFrames.emplace_back();
    frame.at = at;
    frame.playTime = field->getPlayTime();
    frame.isPlaying = field->getPlayTime() > 0 && !field->getIsInRewardStage();
    frame.stars = field->getStarCount();
    for (const BlockRow* row : field->getRows()) {
        const BlockNode* tile = row->getIsPlayed() ? nullptr : row->getTile();
        const Sprite* inner = tile ? tile->getInnerPicture() : nullptr;
        if (!inner) continue;
        // A long tile's inner picture is its invisible hit box, and its head is drawn inside it.
        std::vector<const Sprite*> pictures{inner};
        for (const Node* child : inner->getChildren()) {
            if (const auto* picture = dynamic_cast<const Sprite*>(child)) pictures.push_back(picture);
        }
        for (const Sprite* picture : pictures) {
            const std::optional<float> bottom = picture->getTexture() ? drawnBottom(shown, *picture) : std::nullopt;
            if (!bottom) continue;
            // The row's bottom edge lies where the node says, moved by as much as the drawn picture is from the node.
            const float height =
                row->getPositionY() - field->getLineHeight() + (*bottom - picture->getWorldBounds().minY());
            frame.rows.emplace(row->getBlockRowIndex(), Presented::Row{height, row->getBlocksFromMultiple()});
            break;
        }
    }
}

void ShownField::play(const Event& event) {
    BareField::select(mStage.songId, kNormal);
    const BareField field;
    Autoplayer hand;
    mStage.player = &hand;
    std::string failure;
    mWindow.observePresents([&](const DrawList& shown, std::chrono::steady_clock::time_point at) {
        observe(shown, secondsOf(at), field);
        if (hand.isOver()) failure = field->getIsGameOver() ? "the run was lost" : "the field has closed";
        if (!failure.empty() || field->getIsInRewardStage()) return Director::get().end();
        if (event) event(*this, field);
        hand.act();
    });
    // However the field goes, the window closes.
    runAfter(runningScene(), Autoplayer::kLongestRun, [&failure] {
        failure = "the song did not end";
        Director::get().end();
    });
    mSink.startRecording();
    // The recording's first reads come in a burst, before it settles.
    std::this_thread::sleep_for(std::chrono::duration<double>(Recording::kSettleSeconds + 0.5));
    mWindow.run();
    mWindow.observePresents({});
    mStage.player = nullptr;
    std::this_thread::sleep_for(300ms);
    mRecording = mSink.stopRecording();
    if (!failure.empty()) throw std::runtime_error(failure);
}

std::optional<float> ShownField::fallBetween(std::size_t i) const {
    for (const auto& [index, row] : mFrames[i].rows) {
        const auto before = mFrames[i - 1].rows.find(index);
        if (before != mFrames[i - 1].rows.end() && row.multiple > 0) {
            return (before->second.height - row.height) / row.multiple;
        }
    }
    return {};
}

std::optional<double> ShownField::seenAt(int index) const {
    for (std::size_t i = 1; i < mFrames.size(); ++i) {
        const auto shown = mFrames[i - 1].rows.find(index);
        if (shown == mFrames[i - 1].rows.end() || shown->second.height <= 0) continue;
        if (const auto next = mFrames[i].rows.find(index); next != mFrames[i].rows.end() && next->second.height > 0) {
            continue;
        }
        // Frame i is the first that does not show the row above the line. Where it is not drawn at all (it was shot,
        // which may be a little before the line), it moves on with the others until a frame has it at the line.
        Presented::Row row = shown->second;
        for (std::size_t k = i; k < mFrames.size() && mFrames[k].at - mFrames[i].at <= kCarrySeconds; ++k) {
            const float before = row.height;
            if (const auto drawn = mFrames[k].rows.find(index); drawn != mFrames[k].rows.end()) {
                row = drawn->second;
            } else if (const std::optional<float> fall = fallBetween(k)) {
                row.height -= *fall * row.multiple;
            } else {
                return {};
            }
            if (row.height > 0) continue;
            return mFrames[k - 1].at + (mFrames[k].at - mFrames[k - 1].at) * before / (before - row.height);
        }
        return {};
    }
    return {};
}
