// The test kit's controls of the simulated images: reading an image's
// representations, making images for a test, and the application's icon.
#include "SimulationImagesModel.h"
#include "CocoaSimulation.h"

#include <algorithm>

using CocoaSimulation::BitmapRepresentation;
using namespace sim::images;

namespace {

// The representation as the platform would hold it: rows with no padding
// when none is given, pixels to the full height of every plane.
BitmapRepresentation normalised(BitmapRepresentation layout)
{
    // A row of a planar layout holds one sample per pixel, since each sample has a plane of its
    // own; a meshed row holds whole pixels.
    const long rowBits = (layout.isPlanar ? layout.bitsPerSample : layout.bitsPerPixel) * layout.pixelsWide;
    // Rounds up to whole bytes: 10 pixels of 1 bit make 10 bits, and (10 + 7) / 8 gives 2 bytes.
    if (layout.bytesPerRow == 0)
        layout.bytesPerRow = (rowBits + 7) / 8;
    // One point to a pixel, but only when neither dimension is given; a layout with just one of
    // them set keeps both as they are.
    if (layout.pointWidth == 0 && layout.pointHeight == 0) {
        layout.pointWidth = double(layout.pixelsWide);
        layout.pointHeight = double(layout.pixelsHigh);
    }
    const long planes = layout.isPlanar ? std::max(layout.samplesPerPixel, 1L) : 1;
    // Short pixels are padded with zeros and longer ones cut to fit. Negative sizes are clamped to
    // 0 before the cast, which would otherwise turn them into huge counts. A drawn layout's pixels
    // stay as given, since tiffDataOf puts them in a page unchanged.
    if (!layout.drawnOnly)
        layout.pixels.resize(std::size_t(std::max(layout.bytesPerRow, 0L)) * std::size_t(std::max(layout.pixelsHigh, 0L))
                                 * std::size_t(planes),
                             0);
    return layout;
}

NSImageRep *newRepresentation(BitmapRepresentation layout)
{
    if (layout.drawnOnly)
        return sim::create<DrawnRep>("NSImageRep", layout);
    auto pixels = std::make_shared<Pixels>(std::move(layout.pixels));
    return newBitmap(layout, std::move(pixels));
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
    // The representations are handed to keepForPlatform below, so ~Image must not drop references
    // for them.
    image->holdsReferences = false;
    image->size = {pointWidth, pointHeight};
    for (const BitmapRepresentation &layout : representations) {
        NSImageRep *representation = newRepresentation(normalised(layout));
        sim::keepForPlatform(representation);
        image->representations.push_back(representation);
    }
    return image;
}

// Stores the bare pointer and takes no reference here.
void setApplicationIconImage(NSImage *image) { imagesState().applicationIcon = image; }

} // namespace CocoaSimulation
