// Image data as the platform's TIFFRepresentation gives it, written with libtiff.
#ifndef SIMULATION_TIFF_IMAGE_MODEL_H
#define SIMULATION_TIFF_IMAGE_MODEL_H

#include <cstdint>
#include <string>

namespace sim {

// A TIFF image of width x height pixels, every one of colour argb
// (0xAARRGGBB), as 8-bit RGBA; empty for an empty size or when libtiff
// cannot write it.
std::string tiffImage(int width, int height, std::uint32_t argb);

} // namespace sim

#endif // SIMULATION_TIFF_IMAGE_MODEL_H
