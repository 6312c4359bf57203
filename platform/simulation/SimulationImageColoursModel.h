// What a simulated bitmap's samples mean: the layouts the platform holds, each
// pixel read as a colour in sRGB, and colours written back in a colour space.
// The drawing, the conversions and the TIFF pages all read pixels here.
#ifndef SIMULATION_IMAGE_COLOURS_MODEL_H
#define SIMULATION_IMAGE_COLOURS_MODEL_H

#include "CocoaSimulation.h"

#include <cstdint>
#include <string>

namespace sim::images {

// Straight (not premultiplied) RGBA in sRGB, each from 0 to 1.
struct Colour
{
    double red;
    double green;
    double blue;
    double alpha;
};

// Why the platform would hold no bitmap of this layout (its size, samples,
// colour space and flags); empty when it would.
std::string layoutError(const CocoaSimulation::BitmapRepresentation &layout);

// Whether a colour space takes that many colour samples: gray 1, RGB 3, the
// device's spaces 1, 3 or 4 (CMYK).
bool takesColourSamples(CocoaSimulation::ColorSpace space, long colours);

// The pixel at x, y (from the top left) of pixels in that layout, which
// layoutError() accepts.
Colour colourAt(const CocoaSimulation::BitmapRepresentation &layout, const std::uint8_t *pixels, long x, long y);

// An sRGB colour's values in a colour space of three colour samples.
Colour inColorSpace(Colour colour, CocoaSimulation::ColorSpace space);

// 0 to 1 as an integer sample of that many bits, rounded.
std::uint32_t quantised(double value, long bits);

} // namespace sim::images

#endif // SIMULATION_IMAGE_COLOURS_MODEL_H
