// What the process gives back of the memory that it frees. The allocator keeps what is freed for the next allocation,
// and under a software rasteriser the textures lie in that memory too: a screen that goes leaves tens of megabytes
// free but held, in holes between what stays, and every thread that allocates (the rasteriser's, the sound's, the
// device's) would have an area of its own holding its own.
//  - Blocks of a picture's size are mapped on their own and go back to the system as soon as they are freed.
//  - The rest goes back when a screen has gone: at once, before the next screen takes its own, once the graphics
//    library has let go of what the last frame was drawn with, and again at the start of the next frame, once the frame
//    last shown has let go of what the screen drew and the texture cache has dropped what nobody uses beyond its
//    budget. Giving back takes about a millisecond for every five megabytes given, and a screen goes in a frame that
//    makes the next one; never in play.
#pragma once

namespace Memory {

/// Before the first thread starts.
void configure();
/// A screen has gone, and what held its pictures has let them go.
void screenGone();
/// Called at the start of each frame; nothing unless a screen has gone since the last call.
void giveBackIfAsked();

}  // namespace Memory
