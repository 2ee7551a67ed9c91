// Pictures as files for the SDL renderer: PNGs written (screenshots, the icon) and pictures
// read as textures. SDL_image is opened on the first picture read or written: linked in, it
// brings the TIFF, JPEG and WebP libraries into every start (most of a megabyte resident)
// for screenshots alone.
#pragma once
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::backends {

// False (SDL's error set) when it could not be written.
bool SavePng(SDL_Surface* s, const std::string& file);
// The surface shrunk k times (each k x k block averaged over premultiplied colour, so
// transparent pixels lend no colour to an edge), as a PNG.
bool SaveDownsampledPng(SDL_Surface* s, int k, const std::string& file);
// A picture file as a texture of the renderer; null (SDL's error set) when it cannot be read.
SDL_Texture* LoadPictureTexture(SDL_Renderer* r, const std::string& file);

}  // namespace engine::backends
