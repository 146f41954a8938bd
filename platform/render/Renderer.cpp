/*
 * Turns a DrawList into OpenGL ES 2 calls, for a whole frame, for chosen areas of one or for an
 * image in memory. draw() finds the topmost opaque batch that covers the view, starts there,
 * gathers the vertices from there on into one buffer, then sets clip, program, texture and
 * blending batch by batch. drawAreas() runs that same path once per area, passing the area through
 * mRedrawnArea and mRedrawnPixels, which clipping and layout read. Textures are uploaded when
 * first asked for, so even a question such as whether a batch is opaque can create one and change
 * the texture binding. Vertex layout, blend function and stencil operation are set once in the
 * constructor and relied on afterwards.
 */
#include "render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <GLES2/gl2.h>

#include "core/Log.h"
#include "render/Coverage.h"
#include "render/UploadedTexture.h"

namespace {

using Feature = Renderer::State::Feature;
// These numbers are bound to the shader's names before linking, so the vertex pointers that the
// constructor sets fit whichever program is in use.
enum Attribute { kPosition, kTexel, kColor };

// viewScale is 2 divided by the view's size, which takes 0 to the view's size onto -1 to 1: in a
// view 800 wide, x = 600 gives 600 * 2 / 800 - 1 = 0.5.
constexpr const char* kVertexShader = R"(
uniform vec2 viewScale;
attribute vec2 position;
attribute vec2 texel;
attribute vec4 color;
varying vec2 vTexel;
varying vec4 vColor;
void main() {
    gl_Position = vec4(position * viewScale - 1.0, 0.0, 1.0);
    vTexel = texel;
    vColor = color;
})";

// The text must start with its line break: linkProgram() puts it straight after the last #define,
// and a preprocessor directive has to stand on a line of its own.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float alphaThreshold;
varying vec2 vTexel;
varying vec4 vColor;
void main() {
    vec4 color = vColor;
#if TEXTURED
    color *= texture2D(picture, vTexel);
#endif
#if GREY
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#if ALPHA_TEST
    if (color.a <= alphaThreshold) discard;
#endif
    gl_FragColor = color;
})";

// The compile status is not asked for here; a shader that failed makes the link fail, which
// linkProgram() logs. Deleting an attached shader only flags it, so it lives until its program is
// deleted.
void attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// The feature bits go into the #defines as they are, since #if takes any nonzero number as true:
// features 5 gives TEXTURED 1, GREY 0 and ALPHA_TEST 4.
GLuint linkProgram(int features) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(
        program, GL_FRAGMENT_SHADER,
        fmt::format("#define TEXTURED {}\n#define GREY {}\n#define ALPHA_TEST {}{}", features & Feature::kTextured,
                    features & Feature::kGrey, features & Feature::kAlphaTest, kFragmentShader));
    // Locations bound after linking would have no effect until another link, so these calls come
    // first.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char problem[512] = {};
        glGetProgramInfoLog(program, sizeof problem, nullptr, problem);
        Log::error("The graphics driver refused a shader: {}", problem);
    }
    // Returned even when the link failed: the name is not zero, so useProgram() keeps it, and the
    // error is logged once rather than at each batch.
    return program;
}

// Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0. The
// pointer refers to the buffer bound to GL_ARRAY_BUFFER at the time of the call.
void describeAttribute(Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset));
}

// Leaves the new texture bound, which upload() needs for the smaller versions. The filter must be
// set because the default one samples mipmaps, and without them the texture would be incomplete.
// OpenGL ES 2 by itself also demands clamping for sides that are no power of two. Null pixels
// reserve the storage and leave its content undefined.
GLuint createTexture(int width, int height, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

// Rounds to the nearest pixel, so two clips that share an edge in the view also share it in
// pixels, with neither gap nor overlap.
int toPixel(float value) {
    return static_cast<int>(std::lround(value));
}

/// Whether a quad may touch `area`.
bool reaches(std::span<const DrawList::Vertex> corners, const Rect& area) {
    // Compares the bounding box of the corners, edges included, so a turned quad may be kept
    // although it misses the area; that costs time but loses nothing. The span must not be empty.
    Vec2 low = corners.front().position, high = low;
    for (const DrawList::Vertex& corner : corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return high.x >= area.minX() && low.x <= area.maxX() && high.y >= area.minY() && low.y <= area.maxY();
}

/// A picture with a stencil buffer, drawn into for as long as this lives.
class Framebuffer {
public:
    // Leaves the framebuffer bound, so what follows draws into it. The stencil is there for the
    // clips, which applyClip() tests and marks in it.
    Framebuffer(int width, int height) : mPicture(createTexture(width, height, nullptr)) {
        glGenRenderbuffers(1, &mStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, mStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glGenFramebuffers(1, &mName);
        glBindFramebuffer(GL_FRAMEBUFFER, mName);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mPicture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mStencil);
    }
    // Deleting the bound framebuffer puts framebuffer 0 in its place, whatever was bound before
    // the constructor ran.
    ~Framebuffer() {
        glDeleteFramebuffers(1, &mName);
        glDeleteRenderbuffers(1, &mStencil);
        glDeleteTextures(1, &mPicture);
    }

private:
    GLuint mPicture;
    GLuint mStencil = 0;
    GLuint mName = 0;
};

// Subtracting one flips the lowest set bit and all below it, so a single set bit leaves nothing:
// 64 & 63 is 0, while 96 & 95 is 64.
bool isPowerOfTwo(int side) {
    return side > 0 && (side & (side - 1)) == 0;
}

/// Each texel the mean of the four beneath it; an odd side's last row or column is left out, as the graphics library's
/// own box filter would.
Image halved(const Image& image) {
    Image half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    const auto texel = [&](int column, int row) {
        // The clamp matters when a side is 1: there is no second row or column then, and the first
        // is counted twice.
        const int x = std::min(column, image.width - 1), y = std::min(row, image.height - 1);
        return &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
    };
    std::uint8_t* into = half.pixels.data();
    for (int row = 0; row < half.height; ++row) {
        for (int column = 0; column < half.width; ++column, into += 4) {
            const std::uint8_t* corners[] = {texel(2 * column, 2 * row), texel(2 * column + 1, 2 * row),
                                             texel(2 * column, 2 * row + 1), texel(2 * column + 1, 2 * row + 1)};
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = corners[0][channel] + corners[1][channel] + corners[2][channel] + corners[3][channel];
                // Adding 2 rounds to nearest: a sum of 2 gives 1, a sum of 1 gives 0. The largest
                // sum, 1020, gives 255, so the byte cannot overflow.
                into[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

/// Into the bound texture, whose first level `image` is. The graphics library's own way is slow on a software
/// rasteriser: about a tenth of a second for each new size of picture, where this takes a few milliseconds.
void uploadSmallerVersions(const Image& image) {
    // Goes from level to level down to 1 x 1: 5 x 3 is followed by 2 x 1 and 1 x 1. Each level is
    // made from the one before, not from the full picture.
    Image level = halved(image);
    for (int index = 1;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
        // Tested after the upload because the 1 x 1 level belongs to the chain; a texture that
        // lacks a level is incomplete and cannot be sampled with a mipmap filter.
        if (level.width == 1 && level.height == 1) return;
        level = halved(level);
    }
}

// OpenGL reads rows from the bottom, whereas Image holds them from the top. The copy is needed
// because writing the first rows overwrites ones that are still to be read.
void turnUpsideDown(Image& image) {
    const std::size_t rowBytes = std::size_t{4} * image.width;
    const std::vector<std::uint8_t> rows = image.pixels;
    for (int row = 0; row < image.height; ++row) {
        std::copy_n(&rows[row * rowBytes], rowBytes, &image.pixels[(image.height - 1 - row) * rowBytes]);
    }
}

}  // namespace

// The vertex buffer stays bound, and draw() refills the same buffer, so the attribute pointers
// need no setting again.
Renderer::Renderer() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Without this extension OpenGL ES 2 allows mipmaps only for sides that are powers of two. The
    // answer holds for all pictures alike, and a null string counts as no.
    mCanMipmap = extensions && std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos;
    glGenBuffers(1, &mVertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    describeAttribute(kPosition, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
    describeAttribute(kTexel, 2, GL_FLOAT, offsetof(DrawList::Vertex, texel));
    describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
    // Source colours are already multiplied by their alpha, so they are added as they are.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Where the test passes, the reference value is written through the stencil mask. applyClip()
    // makes that mask 0 for batches that mark nothing, so they leave the stencil alone.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDisable(GL_DITHER);
}

// OpenGL ignores the name 0, so programs never linked and a mix texture never made need no check.
// Uploaded pictures are not deleted here; mLife ends with the renderer, and their context then
// counts as expired.
Renderer::~Renderer() {
    for (const Program& program : mPrograms) glDeleteProgram(program.name);
    glDeleteTextures(1, &mFadeTexture);
    glDeleteBuffers(1, &mVertexBuffer);
}

// Maps the clip from the view to framebuffer pixels: with a viewport starting at 100 and 1600
// wide, and a view 800 wide, x = 50 lands on 100 + 50 * 1600 / 800 = 200. While an area is
// redrawn, the result is cut down to it.
void Renderer::applyClip(const DrawList::Clip& clip, Size view, const Rect& viewport) {
    const auto column = [&](float x) { return toPixel(viewport.minX() + x * viewport.size.width / view.width); };
    const auto row = [&](float y) { return toPixel(viewport.minY() + y * viewport.size.height / view.height); };
    int left = column(clip.bounds.minX());
    int bottom = row(clip.bounds.minY());
    int right = column(clip.bounds.maxX());
    int top = row(clip.bounds.maxY());
    if (mRedrawnArea) {
        left = std::max(left, mRedrawnPixels[0]);
        bottom = std::max(bottom, mRedrawnPixels[1]);
        right = std::min(right, mRedrawnPixels[2]);
        top = std::min(top, mRedrawnPixels[3]);
    }
    setEnabled(GL_SCISSOR_TEST, mRedrawnArea || clip.bounds != Rect({}, view));
    // A clip that lies outside the redrawn area gives right below left. OpenGL refuses a negative
    // size and would keep the previous scissor, so the size is held at 0, which draws nothing.
    glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));

    const bool marks = clip.writtenBit != 0;
    setEnabled(GL_STENCIL_TEST, marks || clip.testedBits != 0);
    // A batch that marks a shape writes its bit to the stencil and no colour.
    glColorMask(!marks, !marks, !marks, !marks);
    glStencilMask(clip.writtenBit);
    // Marking passes everywhere and writes its bit. Otherwise a pixel passes when its tested bits
    // equal the expected ones: with tested bits 3 and expected bits 1, a stencil value of 1 passes
    // and 3 does not.
    glStencilFunc(marks ? GL_ALWAYS : GL_EQUAL, marks ? clip.writtenBit : clip.expectedBits, clip.testedBits);
}

UploadedTexture& Renderer::upload(Texture& texture) {
    // An upload from a renderer that has gone counts as none: its name means nothing in the
    // present context.
    if (texture.mUploaded && !texture.mUploaded->context.expired()) return *texture.mUploaded;
    return upload(texture, texture.mMakePixels(), false);
}

UploadedTexture& Renderer::upload(Texture& texture, Image image, bool withMipmaps) {
    // A picture without pixels becomes one transparent texel, so it still has a texture to bind
    // and is not decoded again at every use.
    if (image.isEmpty()) image = Image(1, 1);
    texture.mUploaded = std::make_shared<UploadedTexture>();
    UploadedTexture& uploaded = *texture.mUploaded;
    uploaded.context = mLife;
    uploaded.name = createTexture(image.width, image.height, image.pixels.data());
    uploaded.width = image.width;
    uploaded.height = image.height;
    uploaded.opaque = image.isOpaque();
    if (withMipmaps && mCanMipmap) {
        uploadSmallerVersions(image);
        uploaded.hasMipmaps = true;
    }
    if (!uploaded.opaque) {
        uploaded.coverage = Coverage::of(image);
    } else if (texture.mMixHolds > 0) {
        // Pixels are kept only for an opaque picture that is held for a mix. The move comes last
        // because everything above still reads the image.
        uploaded.pixels = std::move(image);
    }
    return uploaded;
}

void Renderer::prepare(Texture& texture) {
    if (!texture.mUploaded || texture.mUploaded->context.expired()) {
        upload(texture, texture.mMakePixels(), true);
    } else if (mCanMipmap && !texture.mUploaded->hasMipmaps) {
        makeMipmaps(texture);
    }
}

// Also called by bindTexture() in the middle of a frame, when a batch is drawn small and prepare()
// has not made the versions ahead.
void Renderer::makeMipmaps(Texture& texture) {
    UploadedTexture& uploaded = *texture.mUploaded;
    // A single texel, which a picture that cannot be decoded also is, is all its own smaller versions.
    if (std::exchange(uploaded.hasMipmaps, true) || (uploaded.width == 1 && uploaded.height == 1)) return;
    const Image decoded = uploaded.pixels.isEmpty() ? texture.mMakePixels() : Image();
    const Image& image = uploaded.pixels.isEmpty() ? decoded : uploaded.pixels;
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    // Decoding again may give another size, or an empty image, whose levels would not fit the
    // uploaded one. The library then makes them from the first level that it already holds.
    if (image.width == uploaded.width && image.height == uploaded.height) {
        uploadSmallerVersions(image);
    } else {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

bool Renderer::isOpaque(const DrawList::Batch& batch) {
    return batch.solid && (!batch.texture || upload(*batch.texture).opaque);
}

void Renderer::draw(const DrawList& list, Size target, const Rect& viewport, Color background) {
    const std::vector<DrawList::Batch>& batches = list.getBatches();
    // Searched from the top down, so the last opaque batch that fills the view is found and all
    // batches beneath it are skipped.
    const auto cover = std::find_if(batches.rbegin(), batches.rend(),
                                    [this](const auto& batch) { return batch.coversView && isOpaque(batch); });
    const bool covered = cover != batches.rend();
    // A reverse iterator's base() lies one past its element: with the cover at index 2, base() is
    // at 3 and first at 2.
    const auto first = covered ? cover.base() - 1 : batches.begin();
    // Mixed before this frame's drawing begins, so that nothing drawn waits for the mix's texture.
    const std::optional<std::size_t> fade = findCrossFade(list, first);
    // While areas are redrawn, the exchange leaves mHasMixed true, so the first area mixes and the
    // others reuse the result. For a whole frame it stays false, and every frame mixes its own.
    if (fade && !std::exchange(mHasMixed, mRedrawnArea.has_value())) mixCrossFade(first[*fade], first[*fade + 1], list);

    // Drawn whole, the frame covers the corner of the drawing states.
    if (!mRedrawnArea) mHasDrawnInCorner = false;
    DrawList::Clip clip{.bounds = Rect({}, list.getView())};
    // Set before the clear, which obeys the scissor and the colour mask but not the viewport: the
    // last batch of the previous frame may have left either one narrowed.
    applyClip(clip, list.getView(), viewport);
    glViewport(toPixel(viewport.minX()), toPixel(viewport.minY()), toPixel(viewport.size.width),
               toPixel(viewport.size.height));
    // Even beneath a covering batch the clear is needed when the viewport does not fill the
    // target, for the bars beside it.
    if (!covered || viewport != Rect({}, target)) {
        glClearColor(background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, background.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    const std::vector<Range> ranges = layOut(list, first);
    // The mix stands in for both pictures with their colours applied. The shader multiplies by the
    // vertex colour, so the upper batch's own would act on the mix a second time. This must
    // precede the copy into the buffer.
    if (fade) {
        const Range mixed = ranges[*fade + 1];
        for (int vertex = mixed.first; vertex < mixed.first + mixed.count; ++vertex) mVertices[vertex].color = {};
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mVertices.size() * sizeof(DrawList::Vertex)),
                 mVertices.data(), GL_STREAM_DRAW);
    for (auto batch = first; batch != batches.end(); ++batch) {
        const auto index = static_cast<std::size_t>(batch - first);
        // The clip is applied before the lower batch of a fade is skipped, so that `clip` keeps
        // matching what OpenGL has set.
        if (batch->clip != clip) applyClip(clip = batch->clip, list.getView(), viewport);
        if (fade && index == *fade) continue;
        if (fade && index == *fade + 1) {
            drawCrossFade(ranges[index], list.getView());
        } else {
            drawBatch(*batch, ranges[index], list.getView());
        }
    }
}

// Adds exactly one range per batch, an empty one too, because draw() finds a batch's range by its
// index from `first`. May upload textures to learn their coverage.
std::vector<Renderer::Range> Renderer::layOut(const DrawList& list,
                                              std::vector<DrawList::Batch>::const_iterator first) {
    const std::span vertices = list.getVertices();
    std::vector<Range> ranges;
    mVertices.clear();
    for (auto batch = first; batch != list.getBatches().end(); ++batch) {
        const int start = static_cast<int>(mVertices.size());
        const std::span own = vertices.subspan(static_cast<std::size_t>(batch->firstVertex),
                                               static_cast<std::size_t>(batch->vertexCount));
        // A shape's quads mark all that they cover, and a small picture's smaller versions reach across cells.
        const Coverage* coverage = batch->texture && batch->clip.writtenBit == 0 && !batch->shrunk
                                       ? &upload(*batch->texture).coverage
                                       : nullptr;
        const bool splits = coverage && !coverage->isWhole();
        // Six vertices make a quad. A batch that is not made of quads can be neither split nor
        // culled, so it is copied whole, as is one that needs neither.
        if (own.size() % 6 != 0 || (!splits && !mRedrawnArea)) {
            mVertices.insert(mVertices.end(), own.begin(), own.end());
            ranges.push_back({start, static_cast<int>(mVertices.size()) - start});
            continue;
        }
        for (std::size_t quad = 0; quad < own.size(); quad += 6) {
            const std::span corners = own.subspan(quad, 6);
            // A batch can lose all its quads here; drawBatch() still honours its stencil clear.
            if (mRedrawnArea && !reaches(corners, *mRedrawnArea)) continue;
            if (splits) {
                coverage->split(corners, mVertices);
            } else {
                mVertices.insert(mVertices.end(), corners.begin(), corners.end());
            }
        }
        ranges.push_back({start, static_cast<int>(mVertices.size()) - start});
    }
    return ranges;
}

void Renderer::drawAreas(const DrawList& list, Size target, const Rect& viewport, Color background,
                         const std::vector<Rect>& areas) {
    const Size view = list.getView();
    const float across = viewport.size.width / view.width, up = viewport.size.height / view.height;
    // A pixel more on each side, for the rounding of edges that lie between pixels.
    const float margin = 2 / std::min(across, up);
    std::vector<Rect> drawn = areas;
    // The corner that drawing states were drawn in since the last frame is drawn again too; it may lie in a bar beside
    // the view, which only the background covers.
    if (std::exchange(mHasDrawnInCorner, false)) {
        glEnable(GL_SCISSOR_TEST);
        // The scissor counts in framebuffer pixels, so this is the corner of the whole target, not
        // of the viewport.
        glScissor(0, 0, kStatesCorner, kStatesCorner);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, background.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // The same corner taken back into the view: with the viewport starting at 100 and 2 pixels
        // to a unit, it spans -50 to -48, which lies in the bar and needs no drawing of the list.
        const Rect corner(-viewport.minX() / across, -viewport.minY() / up, kStatesCorner / across, kStatesCorner / up);
        if (corner.intersects(Rect({}, view))) drawn.push_back(corner);
    }
    for (const Rect& area : drawn) {
        // Rounding outwards and one pixel more widen the area by less than 2 pixels a side, which
        // the margin of 2 pixels covers. At 2 pixels to a unit, an edge at 10.3 gives pixel 19, or
        // 9.5 in the view, while quads are kept from 9.3 on; none that shows within the scissor is
        // dropped.
        mRedrawnPixels = {static_cast<int>(std::floor(viewport.minX() + area.minX() * across)) - 1,
                          static_cast<int>(std::floor(viewport.minY() + area.minY() * up)) - 1,
                          static_cast<int>(std::ceil(viewport.minX() + area.maxX() * across)) + 1,
                          static_cast<int>(std::ceil(viewport.minY() + area.maxY() * up)) + 1};
        mRedrawnArea = Rect(area.minX() - margin, area.minY() - margin, area.size.width + 2 * margin,
                            area.size.height + 2 * margin);
        // Every pass begins with a clear or an opaque cover inside its own scissor, so areas that
        // overlap do not blend twice.
        draw(list, target, viewport, background);
    }
    // Left set, these would confine the next whole frame to the last area and keep it from mixing
    // its own cross-fade.
    mRedrawnArea.reset();
    mHasMixed = false;
}

namespace {

/// Unlike anything that a library leaves in a buffer that it does not keep.
constexpr std::array<std::uint8_t, 4> kMark{17, 201, 93, 255};

/// The viewport's top right pixel.
std::pair<int, int> markedPixel(const Rect& viewport) {
    // The right and top edges are exclusive: a viewport from 0 to 800 ends with pixel 799.
    return {toPixel(viewport.maxX()) - 1, toPixel(viewport.maxY()) - 1};
}

}  // namespace

// A clear confined to one pixel needs no program or vertices. The colour mask is opened first,
// since a batch that marks the stencil leaves it closed.
void Renderer::markPixel(const Rect& viewport) {
    const auto [x, y] = markedPixel(viewport);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, 1, 1);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(kMark[0] / 255.0f, kMark[1] / 255.0f, kMark[2] / 255.0f, kMark[3] / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

bool Renderer::findsMarkedPixel(const Rect& viewport) {
    const auto [x, y] = markedPixel(viewport);
    std::array<std::uint8_t, 4> pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    // The match must be exact, so a buffer with fewer bits to a channel may answer false even
    // though it kept its picture: five bits turn a red of 17 into 16. An alpha of 255 is also what
    // a buffer without alpha reads back as.
    return pixel == kMark;
}

void Renderer::finish() {
    glFinish();
}

void Renderer::letGoOfLastFrame() {
    // Drawing anything begins the rasteriser's next frame, so the stencil of one pixel is cleared, in the corner that
    // the drawing states are made ready in (RendererStates.cpp); every frame leaves the stencil clear.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    // A clear obeys the stencil mask, which is 0 after a batch that marks nothing.
    glStencilMask(0xff);
    glClear(GL_STENCIL_BUFFER_BIT);
    glFinish();
}

// Tells ahead what drawBatch() will set, and drawBatch() takes its settings from it, so the two
// agree. Grey is dropped for a marking batch, which writes no colour, and a threshold of 1 or more
// means no alpha test.
Renderer::State Renderer::stateOf(const DrawList::Batch& batch) {
    const DrawList::Clip& clip = batch.clip;
    const bool marks = clip.writtenBit != 0;
    State state{.features = (batch.texture ? State::kTextured : 0) | (batch.grey && !marks ? State::kGrey : 0) |
                            (clip.alphaThreshold < 1 ? State::kAlphaTest : 0),
                .isBlended = !marks && !isOpaque(batch),
                .testedBits = clip.testedBits,
                .writtenBit = clip.writtenBit};
    if (batch.texture) {
        const UploadedTexture& texture = upload(*batch.texture);
        // A shrunk batch counts as having smaller versions before they exist, because
        // bindTexture() makes them before the draw.
        state.sampling = {.isWidthPowerOfTwo = isPowerOfTwo(texture.width),
                          .isHeightPowerOfTwo = isPowerOfTwo(texture.height),
                          .hasSmallerVersions = mCanMipmap && (texture.hasMipmaps || batch.shrunk),
                          .isShrunk = batch.shrunk && mCanMipmap};
    }
    return state;
}

void Renderer::drawBatch(const DrawList::Batch& batch, Range range, Size view) {
    // Comes before the check for an empty range, since later batches rely on the bit being clear
    // even if this one lost its quads. The mask and scissor from applyClip() limit the clear to
    // this batch's bit and bounds.
    if (batch.clearsWrittenBit) glClear(GL_STENCIL_BUFFER_BIT);
    if (range.count == 0) return;
    // The clip has set the stencil's use already.
    const State state = stateOf(batch);
    useProgram(state.features, batch.clip.alphaThreshold, view);
    if (batch.texture) bindTexture(*batch.texture, state.sampling->isShrunk);
    setEnabled(GL_BLEND, state.isBlended);
    glDrawArrays(GL_TRIANGLES, range.first, range.count);
}

void Renderer::useTexturedProgram(Size view) {
    useProgram(Feature::kTextured, 1, view);
}

void Renderer::useProgram(int features, float alphaThreshold, Size view) {
    const bool alphaTest = (features & Feature::kAlphaTest) != 0;
    // The features are the index, from 0 to 7, so each combination has one program, linked when
    // first needed.
    Program& program = mPrograms[features];
    if (program.name == 0) {
        program.name = linkProgram(features);
        program.viewScale = glGetUniformLocation(program.name, "viewScale");
        program.alphaThreshold = glGetUniformLocation(program.name, "alphaThreshold");
    }
    glUseProgram(program.name);
    // Uniforms belong to the program in use, so they are set after glUseProgram(), and every time,
    // as the view may have changed since this program last ran.
    glUniform2f(program.viewScale, 2 / view.width, 2 / view.height);
    if (alphaTest) glUniform1f(program.alphaThreshold, alphaThreshold);
}

void Renderer::bindTexture(Texture& picture, bool isShrunk) {
    UploadedTexture& texture = upload(picture);
    // Mipmaps cost time and sharpness, so only pictures that would shimmer without them get them.
    if (isShrunk && !texture.hasMipmaps) makeMipmaps(picture);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    // The filter is a property of the texture, not of the draw, so the last choice is remembered
    // and set again only when it changes. The texture must already be bound.
    if (std::exchange(texture.usesMipmaps, isShrunk) == isShrunk) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isShrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

Image Renderer::drawToImage(const DrawList& list, Size size, Color background) {
    return drawToImage(list, size, background, list);
}

// The view is stretched to the whole image. The framebuffer lives until the return, so the pixels
// are read while it is still bound.
Image Renderer::drawToImage(const DrawList& list, Size size, Color background, const DrawList& earlier) {
    const int width = toPixel(size.width);
    const int height = toPixel(size.height);
    if (std::min(width, height) < 1 || std::max(width, height) > Image::kMaxSide) return {};
    const Framebuffer framebuffer(width, height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::error("The graphics driver cannot draw {} x {} pixels off screen", width, height);
        return {};
    }
    const Rect viewport(0, 0, static_cast<float>(width), static_cast<float>(height));
    draw(earlier, {width, height}, viewport, background);
    // The shorter overload passes the same list twice; comparing addresses then spares the search
    // for changes and the second drawing.
    if (&earlier != &list) {
        DrawList::Changes changes = list.changedAreas(earlier);
        std::vector<Rect>& areas = changes.areas;
        areas.insert(areas.end(), changes.ambientAreas.begin(), changes.ambientAreas.end());
        drawAreas(list, {width, height}, viewport, background, DrawList::gathered(std::move(areas)));
    }
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    turnUpsideDown(image);
    return image;
}
