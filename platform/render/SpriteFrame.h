// A sheet is a property list that names frames. Each is a picture file of its own, or "x y width height" (from the top
// left) in the sheet's picture, which is the sheet's path ending in ".png" unless the caller names another:
//
//   <plist><dict>
//     <key>key_a.png</key>  <string>0 0 64 64</string>
//     <key>flash.png</key>  <string>img/flash.png</string>
//   </dict></plist>
#pragma once

#include <string>
#include <string_view>

#include "render/Texture.h"

/// A rectangle of a texture.
class SpriteFrame : public Ref {
public:
    /// The cached frame of that name, else the whole picture file; null, and reported, when there is neither.
    static SpriteFrame* load(std::string_view name);
    /// Both give null for a null texture. `rect` is in pixels from the top left.
    static SpriteFrame* create(Texture* texture);
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    SpriteFrame(Texture& texture, const Rect& rect, std::string name);

    Texture* getTexture() const { return mTexture; }
    const Rect& getRect() const { return mRect; }
    Size getSize() const { return mRect.size; }
    /// Its name in a sheet, else the picture's path.
    const std::string& getName() const { return mName; }

private:
    RefPtr<Texture> mTexture;
    Rect mRect;
    std::string mName;
};

namespace SpriteFrameCache {

/// Frames replace those of the same name. False, and reported, when the sheet is missing or malformed.
bool addSheet(std::string_view path, std::string_view picturePath = {});
void removeSheet(std::string_view path);
/// Null, quietly, when there is no such frame.
SpriteFrame* find(std::string_view name);
void remove(std::string_view name);

}  // namespace SpriteFrameCache
