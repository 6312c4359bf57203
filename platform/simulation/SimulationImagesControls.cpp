// The test kit's controls of the simulated images: reading an image's
// representations, making images for a test, and the application's icon.
#include "SimulationImagesModel.h"
#include "CocoaSimulation.h"

using CocoaSimulation::BitmapRepresentation;
using namespace sim::images;

namespace {

// The representation as the platform would hold it: rows with no padding
// when none is given, pixels to the full height.
BitmapRepresentation normalised(BitmapRepresentation layout)
{
    if (layout.bytesPerRow == 0)
        layout.bytesPerRow = (layout.pixelsWide * layout.bitsPerPixel + 7) / 8;
    if (layout.pointWidth == 0 && layout.pointHeight == 0) {
        layout.pointWidth = double(layout.pixelsWide);
        layout.pointHeight = double(layout.pixelsHigh);
    }
    if (!layout.drawnOnly)
        layout.pixels.resize(std::size_t(layout.bytesPerRow) * std::size_t(layout.pixelsHigh), 0);
    return layout;
}

NSImageRep *newRepresentation(const BitmapRepresentation &layout)
{
    if (layout.drawnOnly)
        return sim::create<DrawnRep>("NSImageRep", layout);
    BitmapRep *bitmap = sim::create<BitmapRep>("NSBitmapImageRep");
    bitmap->layout = layout;
    bitmap->initialised = true;
    return bitmap;
}

} // namespace

namespace CocoaSimulation {

std::vector<BitmapRepresentation> imageRepresentations(const NSImage *image)
{
    std::vector<BitmapRepresentation> described;
    if (const Image *i = sim::objectAs<const Image>(image)) {
        for (const NSImageRep *representation : i->representations)
            described.push_back(describedRepresentation(representation));
    }
    return described;
}

std::vector<double> imageSize(const NSImage *image)
{
    const Image *i = sim::objectAs<const Image>(image);
    return i ? std::vector<double>{i->size.width, i->size.height} : std::vector<double>{0, 0};
}

NSImage *createImage(double pointWidth, double pointHeight, const std::vector<BitmapRepresentation> &representations)
{
    Image *image = sim::createPlatformOwned<Image>("NSImage");
    image->initialised = true;
    image->holdsReferences = false;
    image->size = {pointWidth, pointHeight};
    for (const BitmapRepresentation &layout : representations) {
        NSImageRep *representation = newRepresentation(normalised(layout));
        sim::keepForPlatform(representation);
        image->representations.push_back(representation);
    }
    return image;
}

void setApplicationIconImage(NSImage *image) { imagesState().applicationIcon = image; }

} // namespace CocoaSimulation
