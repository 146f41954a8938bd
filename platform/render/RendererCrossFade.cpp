// A cross-fade of two whole pictures, one fading out under the other fading in, costs a software rasteriser a screen of
// sampling for each of them. Mixed here texel by texel, as blending them would mix them, it costs one. A picture held
// for a mix keeps its pixels, and the renderer the mix's texture, so the mix begins in the fade's first frame; pictures
// that nobody holds are drawn as they are. The mix is premultiplied and holds what blending the two would put on any
// background, so it lies on what is beneath as they did, within a step of rounding.
#include "render/Renderer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "render/UploadedTexture.h"

namespace {

/// A batch that is one quad in one colour: what a sprite that fades draws.
std::optional<Color> colorOfQuad(const DrawList::Batch& batch, std::span<const DrawList::Vertex> vertices) {
    if (batch.vertexCount != 6) return {};
    const std::span quad = vertices.subspan(static_cast<std::size_t>(batch.firstVertex), 6);
    const Color color = quad.front().color;
    if (!std::ranges::all_of(quad, [color](const DrawList::Vertex& vertex) { return vertex.color == color; }))
        return {};
    return color;
}

bool isPlainPicture(const DrawList::Batch& batch) {
    const DrawList::Clip& clip = batch.clip;
    return batch.texture && !batch.grey && !batch.shrunk && !batch.clearsWrittenBit && clip.writtenBit == 0 &&
           clip.testedBits == 0 && clip.alphaThreshold >= 1;
}

/// Rows of the mix that go to the texture at a time: few enough that they stay in the processor's cache.
constexpr int kRowsAtATime = 64;

/// Of each channel, in 256ths.
using Weights = std::array<std::uint16_t, 4>;

std::uint16_t mixOne(std::uint8_t upper, std::uint8_t lower, std::uint16_t upperWeight, std::uint16_t lowerWeight) {
    return static_cast<std::uint16_t>((upper * upperWeight + lower * lowerWeight + 128) >> 8);
}

/// `upper` times its weights plus `lower` times its own, byte by byte; a fade of white sprites weighs every channel
/// alike, and is the quick case.
void mix(const std::uint8_t* upper, const std::uint8_t* lower, std::uint8_t* into, std::size_t bytes,
         const Weights& upperWeights, const Weights& lowerWeights) {
    const bool alike = std::ranges::all_of(upperWeights, [&](auto weight) { return weight == upperWeights[0]; }) &&
                       std::ranges::all_of(lowerWeights, [&](auto weight) { return weight == lowerWeights[0]; });
    std::size_t byte = 0;
    if (alike) {
        // Sixteen bytes at a time.
        using Bytes = std::uint8_t __attribute__((vector_size(16)));
        using Sums = std::uint16_t __attribute__((vector_size(32)));
        const std::uint16_t upperWeight = upperWeights[0], lowerWeight = lowerWeights[0];
        for (; byte + sizeof(Bytes) <= bytes; byte += sizeof(Bytes)) {
            Bytes above, below;
            std::memcpy(&above, upper + byte, sizeof above);
            std::memcpy(&below, lower + byte, sizeof below);
            const Sums sums = __builtin_convertvector(above, Sums) * upperWeight +
                              __builtin_convertvector(below, Sums) * lowerWeight + 128;
            const Bytes result = __builtin_convertvector(sums >> 8, Bytes);
            std::memcpy(into + byte, &result, sizeof result);
        }
        for (; byte < bytes; ++byte) {
            into[byte] = static_cast<std::uint8_t>(mixOne(upper[byte], lower[byte], upperWeight, lowerWeight));
        }
        return;
    }
    for (; byte + 4 <= bytes; byte += 4) {
        for (std::size_t channel = 0; channel < 4; ++channel) {
            into[byte + channel] = static_cast<std::uint8_t>(
                mixOne(upper[byte + channel], lower[byte + channel], upperWeights[channel], lowerWeights[channel]));
        }
    }
}

}  // namespace

/// Keeps a picture's pixels, and the renderer's room for a mix, for as long as it lives.
class Renderer::MixHold : public Ref {
public:
    MixHold(Renderer& renderer, Texture& texture) : mRenderer(renderer), mLife(renderer.mLife), mTexture(&texture) {
        ++mTexture->mMixHolds;
        mRenderer.mMixHolds.push_back(this);
    }

    ~MixHold() override {
        if (--mTexture->mMixHolds == 0 && mTexture->mUploaded) mTexture->mUploaded->pixels = Image();
        if (mLife.expired()) return;
        std::erase(mRenderer.mMixHolds, this);
        if (mRenderer.mMixHolds.empty()) mRenderer.dropFadeTexture();
    }

    const Texture& texture() const { return *mTexture; }

private:
    Renderer& mRenderer;
    std::weak_ptr<char> mLife;
    RefPtr<Texture> mTexture;
};

RefPtr<Ref> Renderer::prepareForMix(Texture& texture) {
    // Held first, so that an upload keeps the pixels. A picture that cross-fades fills the view, so it needs no smaller
    // versions.
    RefPtr<Ref> hold = makeRef<MixHold>(*this, texture);
    UploadedTexture& uploaded = upload(texture);
    if (!uploaded.opaque) return &texture;
    // Uploaded before anyone held it, it gave its pixels up.
    if (uploaded.pixels.isEmpty()) {
        Image pixels = texture.mMakePixels();
        if (pixels.width == uploaded.width && pixels.height == uploaded.height) uploaded.pixels = std::move(pixels);
    }
    if (!uploaded.pixels.isEmpty()) makeFadeTexture(uploaded);
    return hold;
}

std::size_t Renderer::getMixBytes() const {
    std::set<const UploadedTexture*> pictures;
    for (const MixHold* hold : mMixHolds) {
        if (hold->texture().mUploaded) pictures.insert(hold->texture().mUploaded.get());
    }
    std::size_t bytes = static_cast<std::size_t>(mFadeTextureSize.width * mFadeTextureSize.height) * 4;
    for (const UploadedTexture* picture : pictures) bytes += picture->pixels.pixels.size();
    return bytes;
}

std::optional<std::size_t> Renderer::findCrossFade(const DrawList& list,
                                                   std::vector<DrawList::Batch>::const_iterator first) {
    const std::vector<DrawList::Batch>& batches = list.getBatches();
    const std::span vertices = list.getVertices();
    for (auto lower = first; lower != batches.end() && lower + 1 != batches.end(); ++lower) {
        const DrawList::Batch& upper = lower[1];
        if (!lower->coversView || !isPlainPicture(*lower) || !isPlainPicture(upper) || lower->clip != upper.clip ||
            !colorOfQuad(*lower, vertices) || !colorOfQuad(upper, vertices)) {
            continue;
        }
        const UploadedTexture& below = upload(*lower->texture);
        const UploadedTexture& above = upload(*upper.texture);
        if (below.pixels.isEmpty() || above.pixels.isEmpty() || below.width != above.width ||
            below.height != above.height) {
            continue;
        }
        const auto quadOf = [&](const DrawList::Batch& batch) {
            return vertices.subspan(static_cast<std::size_t>(batch.firstVertex), 6);
        };
        const bool samePlace = std::ranges::equal(quadOf(*lower), quadOf(upper), [](const auto& one, const auto& two) {
            return one.position == two.position && one.texel == two.texel;
        });
        if (samePlace) return static_cast<std::size_t>(lower - first);
    }
    mFade = {};
    return {};
}

void Renderer::makeFadeTexture(const UploadedTexture& like) {
    if (mFadeTexture != 0 && mFadeTextureSize == Size(like.width, like.height)) return;
    glDeleteTextures(1, &mFadeTexture);
    glGenTextures(1, &mFadeTexture);
    glBindTexture(GL_TEXTURE_2D, mFadeTexture);
    // Filled with the picture, so that its memory is taken now and not by the first mix.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, like.width, like.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 like.pixels.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    mFadeTextureSize = Size(like.width, like.height);
    mFadeRows.assign(std::size_t{4} * like.width * kRowsAtATime, 0);
    mFade.isMixed = false;
}

void Renderer::dropFadeTexture() {
    glDeleteTextures(1, &mFadeTexture);
    mFadeTexture = 0;
    mFadeTextureSize = {};
    mFadeRows = {};
    mFade = {};
}

void Renderer::mixCrossFade(const DrawList::Batch& lower, const DrawList::Batch& upper, const DrawList& list) {
    const std::shared_ptr<UploadedTexture> below = lower.texture->mUploaded;
    const std::shared_ptr<UploadedTexture> above = upper.texture->mUploaded;
    const Color lowerColor = list.getVertices()[static_cast<std::size_t>(lower.firstVertex)].color;
    const Color upperColor = list.getVertices()[static_cast<std::size_t>(upper.firstVertex)].color;
    const int width = below->width;
    const int height = below->height;
    if (mFade.lower != below || mFade.upper != above) mFade = CrossFade{.lower = below, .upper = above};
    makeFadeTexture(*below);
    if (mFade.isMixed && mFade.lowerColor == lowerColor && mFade.upperColor == upperColor) return;
    mFade.lowerColor = lowerColor;
    mFade.upperColor = upperColor;

    // The colours are premultiplied: the upper picture adds its own, and lets through the lower one's as much as its
    // alpha leaves. Weights in 256ths keep the sums in 16 bits, which the compiler can do many at a time.
    const std::array<int, 4> upperChannels{upperColor.r, upperColor.g, upperColor.b, upperColor.a};
    const std::array<int, 4> lowerChannels{lowerColor.r, lowerColor.g, lowerColor.b, lowerColor.a};
    Weights upperWeights{}, lowerWeights{};
    for (std::size_t channel = 0; channel < 4; ++channel) {
        upperWeights[channel] = static_cast<std::uint16_t>((upperChannels[channel] * 256 + 127) / 255);
        lowerWeights[channel] = static_cast<std::uint16_t>(std::min<int>(
            256 - upperWeights[channel], (lowerChannels[channel] * (255 - upperColor.a) * 256 + 32512) / 65025));
    }
    glBindTexture(GL_TEXTURE_2D, mFadeTexture);
    const std::size_t rowBytes = std::size_t{4} * width;
    for (int row = 0; row < height; row += kRowsAtATime) {
        const int rows = std::min(kRowsAtATime, height - row);
        const std::size_t offset = rowBytes * row;
        mix(above->pixels.pixels.data() + offset, below->pixels.pixels.data() + offset, mFadeRows.data(),
            rowBytes * rows, upperWeights, lowerWeights);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, mFadeRows.data());
    }
    // Both pictures are opaque, so the mix has one alpha everywhere.
    mFade.isOpaqueMix = mixOne(255, 255, upperWeights[3], lowerWeights[3]) == 255;
    mFade.isMixed = true;
}

void Renderer::drawCrossFade(Range range, Size view) {
    useTexturedProgram(view);
    glBindTexture(GL_TEXTURE_2D, mFadeTexture);
    mFade.isOpaqueMix ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, range.first, range.count);
}
