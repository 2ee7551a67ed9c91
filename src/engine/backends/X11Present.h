// Sends a software-drawn window's pixels to the X server through shared memory of our own,
// without waiting for the server. SDL's own update of a window's surface ends every frame
// with a round trip (XSync): the game then sleeps until the server has drawn, two context
// switches a frame for nothing it needs. Here the frame's requests go out in one flush and
// the game goes on; the shared picture is written again only once the server has read it
// (an event carrying a later request's serial says so; otherwise we wait, rarely).
//
// The shared picture mirrors what the window shows, so a rectangle the engine calls changed
// is compared with it row by row and only the box of pixels that really differ is sent (a
// rectangle whose pixels came out the same is not sent at all).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

struct SDL_Surface;
struct SDL_Window;

namespace engine::backends {

class X11Present {
public:
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // Null where the window is not an X11 one on this machine, the server has no shared
    // memory, or its pixels are not 32 bits (SDL's own update is used then).
    static std::unique_ptr<X11Present> For(SDL_Window* window);
    ~X11Present();
    X11Present(const X11Present&) = delete;
    X11Present& operator=(const X11Present&) = delete;

    // Sends the boxes of `frame` (the window's surface, drawn). `whole`: the window's
    // content is not known to match the mirror (a first frame, an exposure, a resize), so
    // every box is sent as it is. False when nothing could be sent (the caller shows the
    // frame another way).
    bool Show(SDL_Surface* frame, const Box* boxes, size_t n, bool whole);
    uint64_t pixelsSent() const { return pixelsSent_; }
    // Frames that had to wait for the server to finish reading the previous one.
    uint64_t waits() const { return waits_; }

private:
    X11Present() = default;
    bool Fit(int w, int h);  // the shared picture at the window's size
    void Release();
    struct Impl;
    std::unique_ptr<Impl> x_;
    uint64_t pixelsSent_ = 0, waits_ = 0;
};

// The box of pixels in `b` where `now` differs from `was` (both rows of 32-bit pixels with
// their own pitch in bytes), or a box of no pixels when none does.
X11Present::Box ChangedBox(const uint32_t* now, size_t nowPitch, const uint32_t* was, size_t wasPitch,
                           const X11Present::Box& b);
// The same box, and `mirror` (the picture the window shows) made equal to `now` in all of b.
X11Present::Box CopyChanged(const uint32_t* now, size_t nowPitch, uint32_t* mirror, size_t mirrorPitch, const X11Present::Box& b);

}  // namespace engine::backends
