// What the simulated images share with the kit's controls: bitmap
// representations with their pixels, images holding them, colour spaces,
// and the application's icon.
#ifndef SIMULATION_IMAGES_MODEL_H
#define SIMULATION_IMAGES_MODEL_H

#include "CocoaImages.h"
#include "CocoaSimulation.h"
#include "SimulationRuntimeModel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace sim::images {

using Pixels = std::vector<std::uint8_t>;

// A bitmap representation: uninitialised from alloc until init gives it a
// layout and zeroed pixels of its own. Its layout's own pixels stay empty:
// they are `pixels`, which a retagged copy shares, as the platform's does.
class BitmapRep final : public NSBitmapImageRep
{
public:
    bool initialised = false;
    CocoaSimulation::BitmapRepresentation layout;
    std::shared_ptr<Pixels> pixels = std::make_shared<Pixels>();
};

// A representation the platform would draw, with no pixels to read.
class DrawnRep final : public NSImageRep
{
public:
    explicit DrawnRep(const CocoaSimulation::BitmapRepresentation &layout) : layout(layout) { }

    CocoaSimulation::BitmapRepresentation layout;
};

// An image made with initWithSize:, holding a reference to each of its
// representations; one the kit made holds none, as the platform keeps them.
class Image final : public NSImage
{
public:
    ~Image() override;

    bool initialised = false;
    bool holdsReferences = true;
    SeamSize size = {0, 0};
    std::vector<NSImageRep *> representations;
};

// One of the platform's colour spaces; for the device spaces, the one of its
// number of colour samples.
class ColorSpaceObject final : public NSColorSpace
{
public:
    ColorSpaceObject(CocoaSimulation::ColorSpace space, long colours) : space(space), colours(colours) { }

    const CocoaSimulation::ColorSpace space;
    const long colours;
};

struct ImagesState
{
    NSImage *applicationIcon = nullptr;
    std::vector<ColorSpaceObject *> colorSpaces; // the platform's, made as they are asked for
};

inline ImagesState &imagesState() { return sim::serviceState<ImagesState>(); }

// The platform's colour space object for bitmaps of that many colour samples.
NSColorSpace *colorSpaceObject(CocoaSimulation::ColorSpace space, long colours);

// A new initialised bitmap of the layout, whose pixels it takes.
BitmapRep *newBitmap(const CocoaSimulation::BitmapRepresentation &layout, std::shared_ptr<Pixels> pixels);

// -[NSImage TIFFRepresentation] of an image of these: a page for each
// representation, as it is drawn, autoreleased.
NSData *tiffDataOf(const Image *image);

// The representation's description as the kit gives it, with its pixels.
CocoaSimulation::BitmapRepresentation describedRepresentation(const NSImageRep *representation);

} // namespace sim::images

#endif // SIMULATION_IMAGES_MODEL_H
