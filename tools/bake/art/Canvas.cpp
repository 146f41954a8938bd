/*
 * Renders SVG drawings to pixels with librsvg and cairo, paints canvases onto each other, and
 * writes the result as PNG or JPEG. A Drawing is always rendered to a canvas of its own first, and
 * draw() then copies that onto the target. Failures reported by the libraries' GError become Error
 * exceptions with a location, while smart pointers release the C objects on the way out.
 */
#include "art/Canvas.h"

#include <librsvg/rsvg.h>

namespace bake {
namespace {

template <typename T>
using Object = std::unique_ptr<T, decltype(&g_object_unref)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void throwIfFailed(GError* error, const Location& where) {
    if (error) {
        // The text is copied before the GError that owns it is freed. A null pointer means
        // success.
        const std::string message = error->message;
        g_error_free(error);
        throw Error(where, message);
    }
}

}  // namespace

Canvas::Canvas(int width, int height)
    : mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

Canvas::Canvas(const Drawing& drawing) : Canvas(drawing.width, drawing.height) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(drawing.svg.data());
    const Object<RsvgHandle> handle(rsvg_handle_new_from_data(bytes, drawing.svg.size(), &error), g_object_unref);
    // Has to come before the handle is used, as it is null after a failure. It also ensures that
    // `error` is still null for the next call, which GLib requires.
    throwIfFailed(error, drawing.where);

    const Context context(cairo_create(mSurface.get()), cairo_destroy);
    // The drawing is fitted to the whole surface, whatever size the SVG itself states.
    const RsvgRectangle viewport{0, 0, static_cast<double>(drawing.width), static_cast<double>(drawing.height)};
    rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
    throwIfFailed(error, drawing.where);
}

void Canvas::draw(const Drawing& drawing, int x, int y) {
    draw(Canvas(drawing), x, y, 1);
}

void Canvas::draw(const Canvas& other, int x, int y, double scale) {
    const Context context(cairo_create(mSurface.get()), cairo_destroy);
    // Moving before scaling keeps x and y in pixels of this canvas: at x 10 and scale 0.5, column
    // 20 of the other lands at 10 + 10 = 20.
    cairo_translate(context.get(), x, y);
    cairo_scale(context.get(), scale, scale);
    cairo_set_source_surface(context.get(), other.mSurface.get(), 0, 0);
    // Paints over what is there, so transparent pixels of the other canvas leave this one as it
    // was.
    cairo_paint(context.get());
}

void Canvas::save(const fs::path& file) const {
    if (file.extension() == ".jpg") {
        saveJpeg(file);
    } else if (cairo_surface_write_to_png(mSurface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw Error({file.string()}, "cannot be written");
    }
}

void Canvas::saveJpeg(const fs::path& file) const {
    // cairo wants pending drawing finished before the pixels are read directly.
    cairo_surface_flush(mSurface.get());
    const int width = cairo_image_surface_get_width(mSurface.get());
    const int height = cairo_image_surface_get_height(mSurface.get());
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(mSurface.get()));
    std::vector<guchar> rgb;
    // One running index is enough because rows of this 32-bit format have no padding.
    for (int index = 0; index < width * height; ++index) {
        for (const int shift : {16, 8, 0}) {
            // Pixels are whole 32-bit numbers with alpha on top, so 0xFF336699 gives 33, 66 and 99
            // on any byte order. Alpha is dropped; as cairo stores colours multiplied by it,
            // transparent areas turn black.
            rgb.push_back(static_cast<guchar>(pixels[index] >> shift));
        }
    }
    // The pixbuf uses the bytes of `rgb` without copying them, and the null release function
    // leaves them to the vector, which must live until the image is saved.
    const Object<GdkPixbuf> image(
        gdk_pixbuf_new_from_data(rgb.data(), GDK_COLORSPACE_RGB, false, 8, width, height, 3 * width, nullptr, nullptr),
        g_object_unref);
    GError* error = nullptr;
    gdk_pixbuf_save(image.get(), file.c_str(), "jpeg", &error, "quality", "96", nullptr);
    throwIfFailed(error, {file.string()});
}

}  // namespace bake
