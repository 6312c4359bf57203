// Image data as the platform's TIFFRepresentation gives it, written with libtiff.
#ifndef SIMULATION_TIFF_IMAGE_MODEL_H
#define SIMULATION_TIFF_IMAGE_MODEL_H

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// A TIFF image of width x height pixels, every one of colour argb
// (0xAARRGGBB), as 8-bit RGBA; empty for an empty size or when libtiff
// cannot write it.
std::string tiffImage(int width, int height, std::uint32_t argb);

// One page of 8-bit RGBA rows with straight alpha, top row first.
struct TiffPage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// TIFF data with these pages, as 8-bit RGBA; empty when there are none or
// libtiff cannot write them.
std::string tiffImageOfPages(const std::vector<TiffPage> &pages);
// The pages of TIFF data, as libtiff reads them: RGBA with premultiplied
// alpha; none for data that is no TIFF.
std::vector<TiffPage> tiffPagesOf(const std::string &tiff);

} // namespace sim

#endif // SIMULATION_TIFF_IMAGE_MODEL_H
