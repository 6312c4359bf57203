// What the simulated images share with the kit's controls: bitmap
// representations with their pixels, images holding them, and the
// application's icon.
#ifndef SIMULATION_IMAGES_MODEL_H
#define SIMULATION_IMAGES_MODEL_H

#include "CocoaImages.h"
#include "CocoaSimulation.h"
#include "SimulationRuntimeModel.h"

#include <vector>

namespace sim::images {

// A bitmap representation: uninitialised from alloc until init gives it a
// layout and zeroed pixels of its own.
class BitmapRep final : public NSBitmapImageRep
{
public:
    bool initialised = false;
    CocoaSimulation::BitmapRepresentation layout;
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

struct ImagesState
{
    NSImage *applicationIcon = nullptr;
};

inline ImagesState &imagesState() { return sim::serviceState<ImagesState>(); }

// -[NSImage TIFFRepresentation] of an image of these: a page for each drawn
// representation, as it is drawn, autoreleased.
NSData *drawnTiffData(const Image *image);

// The representation's description as the kit gives it.
CocoaSimulation::BitmapRepresentation describedRepresentation(const NSImageRep *representation);

} // namespace sim::images

#endif // SIMULATION_IMAGES_MODEL_H
