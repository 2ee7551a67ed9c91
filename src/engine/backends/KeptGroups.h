// Groups of meshes that move as one (a held piece), kept as pictures in a software screen.
// A picture holds the group drawn over transparency, relative to a whole-pixel origin (the
// floor of its first vertex), as rows of segments: opaque pixels are copied, partly covered
// ones laid over what is there, the rest skipped. While the group comes again unchanged, or
// moved by whole pixels, only its picture is laid down.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <list>
#include <vector>

namespace engine::backends {

class KeptGroups {
public:
    struct Clip {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // Starts collecting a group's meshes (vertices in output pixels); `signature`, when not
    // 0, names the group's meshes in its own frame.
    void Begin(uint64_t signature);
    void Add(const SDL_Vertex* v, size_t nv, const int* idx, size_t ni);
    // The group collected since Begin laid down on `screen` (a 32-bit surface SpanInk takes)
    // inside `clip`, from a picture kept or a new one. False: it is no picture (too large, a
    // sideways gradient, far off), and the caller draws its meshes (DrainMeshes).
    bool End(SDL_Surface* screen, const Clip& clip, int outW, int outH);
    // The group collected, mesh by mesh in order, then forgotten.
    void DrainMeshes(const std::function<void(const SDL_Vertex*, size_t, const int*, size_t)>& draw);
    // Lays down the picture of the group of that signature with its first vertex at `at`
    // (output pixels, snapped), when one was drawn at that place within a pixel.
    bool LayDownKept(uint64_t signature, SDL_FPoint at, SDL_Surface* screen, const Clip& clip);
    // Nothing moves any more: the pictures go.
    void Forget() { pictures_.clear(); }

    uint64_t hits() const { return hits_; }
    uint64_t misses() const { return misses_; }
    uint64_t pixelsWritten() const { return pixels_; }
    static constexpr size_t kPictures = 8;

private:
    struct Mesh {
        size_t v0 = 0, nv = 0, i0 = 0, ni = 0;
    };
    struct Segment {
        int32_t x0 = 0, x1 = 0;  // columns of the picture
        bool opaque = true;
    };
    struct Picture {
        std::vector<uint32_t> key;       // every vertex relative to the origin, the triangles, the mesh breaks
        bool alphaScreen = false;        // made for a screen with an alpha channel
        int x = 0, y = 0, w = 0, h = 0;  // its box, relative to the origin
        std::vector<uint32_t> px;        // w * h, premultiplied, in the screen's format
        std::vector<Segment> segments;
        std::vector<uint32_t> rowStart;  // h + 1 entries into segments
        uint64_t signature = 0;          // the engine's name for the group, when it gave one
        float phaseX = 0, phaseY = 0;    // where in its pixel the first vertex lay
    };
    enum class Made { Picture, Empty, Refused };  // Empty: it covers no pixel centre
    Made MakePicture(int ox, int oy, bool alphaScreen, int outW, int outH);
    void LayDown(const Picture& p, int ox, int oy, SDL_Surface* screen, const Clip& clip);

    std::vector<SDL_Vertex> verts_;
    std::vector<int> idx_;
    std::vector<Mesh> meshes_;
    uint64_t signature_ = 0;       // of the group being collected
    std::list<Picture> pictures_;  // most recent first
    uint64_t hits_ = 0, misses_ = 0, pixels_ = 0;
};

}  // namespace engine::backends
