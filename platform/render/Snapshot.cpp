/*
 * Collects what the scene or one node draws into a draw list, then has the renderer of whichever
 * surface can be had draw that into an image.
 */
#include "render/Snapshot.h"

#include <algorithm>
#include <filesystem>

#include "render/Surface.h"
#include "scene/Director.h"

namespace {

Image drawOffScreen(const DrawList& list, Color background) {
    Surface* surface = Surface::any();
    if (!surface) return {};
    return surface->getRenderer().drawToImage(list, list.getView() * list.getPixelsPerUnit(), background);
}

}  // namespace

Image Snapshot::ofScene() {
    const Size frame = Director::get().getFrameSize();
    const Size view = winSize();
    // The smaller ratio keeps the whole view within the frame: a 960x640 frame and a 480x360 view
    // give min(2, 1.78), so 1.78.
    DrawList list(view, std::min(frame.width / view.width, frame.height / view.height));
    Director::get().collect(list);
    return drawOffScreen(list, Color::Black);
}

bool Snapshot::save(const std::string& path) {
    std::error_code error;
    return ofScene().savePng(std::filesystem::absolute(path, error));
}

Image Snapshot::ofNode(Node& node, Size size) {
    DrawList list(size);
    node.visit(list, {});
    return drawOffScreen(list, {0, 0, 0, 0});
}
