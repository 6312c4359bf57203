// The simulated images: NSBitmapImageRep with its pixels kept exactly, strict
// about the layouts it is given, and NSImage holding representations, added
// as a classic implementation adds one, through an autoreleased array.
#include "SimulationImagesModel.h"
#include "SimulationTiffImageModel.h"
#include "SimulationValuesModel.h"

#include <cstring>
#include <string>

using CocoaSimulation::BitmapRepresentation;
using sim::Arguments;
using sim::journal;

namespace sim::images {

Image::~Image()
{
    if (!holdsReferences)
        return;
    for (NSImageRep *representation : representations)
        sim::dropReference(representation);
}

BitmapRepresentation describedRepresentation(const NSImageRep *representation)
{
    if (const BitmapRep *bitmap = sim::objectAs<const BitmapRep>(representation))
        return bitmap->layout;
    if (const DrawnRep *drawn = sim::objectAs<const DrawnRep>(representation))
        return drawn->layout;
    return BitmapRepresentation();
}

NSData *drawnTiffData(const Image *image)
{
    std::vector<sim::TiffPage> pages;
    for (const NSImageRep *representation : image->representations) {
        if (const DrawnRep *drawn = sim::objectAs<const DrawnRep>(representation))
            pages.push_back({int(drawn->layout.pixelsWide), int(drawn->layout.pixelsHigh), drawn->layout.pixels});
    }
    return sim::createAutoreleased<sim::Data>("NSData", sim::tiffImageOfPages(pages),
                                              CocoaSimulation::Storage::Direct, CFIndex(-1));
}

namespace {

// A bitmap of 8-bit RGBA with premultiplied alpha holding a page's pixels,
// sized in points at 72 dots an inch, as TIFF's pages read.
NSObject *newBitmapOfPage(const sim::TiffPage &page)
{
    BitmapRep *bitmap = sim::create<BitmapRep>("NSBitmapImageRep");
    BitmapRepresentation &layout = bitmap->layout;
    layout.pixelsWide = page.width;
    layout.pixelsHigh = page.height;
    layout.bytesPerRow = long(page.width) * 4;
    layout.pointWidth = page.width;
    layout.pointHeight = page.height;
    layout.pixels = page.rgba;
    bitmap->initialised = true;
    return bitmap;
}

std::string sizeText(SeamSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// The receiver's layout, for a message every representation answers; a fault
// for a bitmap that was never initialised.
const BitmapRepresentation *layoutFor(const char *message, NSImageRep *representation)
{
    if (!representation)
        return nullptr;
    journal(message, [=] { return Arguments{sim::describe(representation)}; });
    if (DrawnRep *drawn = sim::objectAs<DrawnRep>(representation))
        return &drawn->layout;
    BitmapRep *bitmap = sim::receiverAs<BitmapRep>(message, representation);
    if (bitmap && !bitmap->initialised) {
        sim::fault(std::string(message) + " sent to an uninitialised representation");
        return nullptr;
    }
    return bitmap ? &bitmap->layout : nullptr;
}

BitmapRep *bitmapFor(const char *message, NSBitmapImageRep *representation)
{
    if (!representation)
        return nullptr;
    if (sim::objectAs<DrawnRep>(representation)) {
        sim::messageFault(message, representation); // not understood: the platform raises
        return nullptr;
    }
    if (!layoutFor(message, representation))
        return nullptr;
    return sim::objectAs<BitmapRep>(representation);
}

Image *imageFor(const char *message, NSImage *image)
{
    Image *i = sim::receiverAs<Image>(message, image);
    if (i && !i->initialised) {
        sim::fault(std::string(message) + " sent to an uninitialised image");
        return nullptr;
    }
    return i;
}

bool isColorSpace(NSString *name, const char16_t *expected)
{
    const sim::String *string = sim::stringOf(name);
    return string && string->units == expected;
}

// What the platform refuses to make: a layout that does not add up.
std::string layoutError(const BitmapRepresentation &layout, NSString *colorSpaceName)
{
    const long colours = layout.samplesPerPixel - (layout.hasAlpha ? 1 : 0);
    const bool rgb = isColorSpace(colorSpaceName, u"NSDeviceRGBColorSpace")
        || isColorSpace(colorSpaceName, u"NSCalibratedRGBColorSpace");
    const bool white = isColorSpace(colorSpaceName, u"NSDeviceWhiteColorSpace")
        || isColorSpace(colorSpaceName, u"NSCalibratedWhiteColorSpace");
    const long rowBytes = (layout.pixelsWide * layout.bitsPerPixel + 7) / 8;
    if (layout.pixelsWide <= 0 || layout.pixelsHigh <= 0 || layout.pixelsWide > (1L << 20)
        || layout.pixelsHigh > (1L << 20))
        return "a size of no pixels or too many";
    if (layout.bitsPerSample != 1 && layout.bitsPerSample != 2 && layout.bitsPerSample != 4
        && layout.bitsPerSample != 8 && layout.bitsPerSample != 16 && layout.bitsPerSample != 32)
        return "bits per sample";
    if (!(rgb && colours == 3) && !(white && colours == 1))
        return "samples per pixel for the colour space";
    if (layout.isPlanar || layout.bitsPerPixel < layout.bitsPerSample * layout.samplesPerPixel)
        return "bits per pixel";
    if (layout.bytesPerRow < rowBytes)
        return "bytes per row";
    return std::string();
}

} // namespace

} // namespace sim::images

using namespace sim::images;

namespace objc {

NSBitmapImageRep *NSBitmapImageRep_alloc()
{
    journal("+[NSBitmapImageRep alloc]");
    return sim::create<BitmapRep>("NSBitmapImageRep");
}

NSBitmapImageRep *
initWithBitmapDataPlanes_pixelsWide_pixelsHigh_bitsPerSample_samplesPerPixel_hasAlpha_isPlanar_colorSpaceName_bitmapFormat_bytesPerRow_bitsPerPixel(
    NSBitmapImageRep *representation, unsigned char **planes, NSInteger pixelsWide, NSInteger pixelsHigh,
    NSInteger bitsPerSample, NSInteger samplesPerPixel, BOOL hasAlpha, BOOL isPlanar, NSString *colorSpaceName,
    NSUInteger bitmapFormat, NSInteger bytesPerRow, NSInteger bitsPerPixel)
{
    static const char kMessage[] = "-[NSBitmapImageRep initWithBitmapDataPlanes:pixelsWide:pixelsHigh:"
                                   "bitsPerSample:samplesPerPixel:hasAlpha:isPlanar:colorSpaceName:"
                                   "bitmapFormat:bytesPerRow:bitsPerPixel:]";
    if (!representation)
        return nullptr;
    journal(kMessage, [=] {
        return Arguments{sim::describe(representation), planes ? "planes" : "NULL", std::to_string(pixelsWide),
                         std::to_string(pixelsHigh), std::to_string(bitsPerSample), std::to_string(samplesPerPixel),
                         sim::boolText(hasAlpha), sim::boolText(isPlanar), sim::describe(colorSpaceName),
                         std::to_string(bitmapFormat), std::to_string(bytesPerRow), std::to_string(bitsPerPixel)};
    });
    BitmapRep *bitmap = sim::receiverAs<BitmapRep>(kMessage, representation);
    if (!bitmap)
        return nullptr;
    if (bitmap->initialised) {
        sim::fault(std::string(kMessage) + " sent twice");
        return nullptr;
    }
    BitmapRepresentation &layout = bitmap->layout;
    layout.pixelsWide = pixelsWide;
    layout.pixelsHigh = pixelsHigh;
    layout.bitsPerSample = bitsPerSample;
    layout.samplesPerPixel = samplesPerPixel;
    layout.bitsPerPixel = bitsPerPixel;
    layout.hasAlpha = hasAlpha;
    layout.isPlanar = isPlanar;
    layout.bitmapFormat = bitmapFormat;
    layout.bytesPerRow = bytesPerRow ? bytesPerRow : (pixelsWide * bitsPerPixel + 7) / 8;
    layout.pointWidth = double(pixelsWide);
    layout.pointHeight = double(pixelsHigh);
    const std::string error = planes ? std::string("caller's planes") : layoutError(layout, colorSpaceName);
    if (!error.empty())
        sim::fault(std::string(kMessage) + ": " + error);
    if (!error.empty() || sim::creationRefused()) {
        sim::dropReference(bitmap);
        return nullptr;
    }
    layout.pixels.assign(std::size_t(layout.bytesPerRow) * std::size_t(pixelsHigh), 0);
    bitmap->initialised = true;
    return bitmap;
}

unsigned char *bitmapData(NSBitmapImageRep *representation)
{
    BitmapRep *bitmap = bitmapFor("-[NSBitmapImageRep bitmapData]", representation);
    return bitmap ? bitmap->layout.pixels.data() : nullptr;
}

NSInteger bytesPerRow(NSBitmapImageRep *representation)
{
    BitmapRep *bitmap = bitmapFor("-[NSBitmapImageRep bytesPerRow]", representation);
    return bitmap ? bitmap->layout.bytesPerRow : 0;
}

NSInteger bitsPerPixel(NSBitmapImageRep *representation)
{
    BitmapRep *bitmap = bitmapFor("-[NSBitmapImageRep bitsPerPixel]", representation);
    return bitmap ? bitmap->layout.bitsPerPixel : 0;
}

NSUInteger bitmapFormat(NSBitmapImageRep *representation)
{
    BitmapRep *bitmap = bitmapFor("-[NSBitmapImageRep bitmapFormat]", representation);
    return bitmap ? bitmap->layout.bitmapFormat : 0;
}

BOOL isPlanar(NSBitmapImageRep *representation)
{
    BitmapRep *bitmap = bitmapFor("-[NSBitmapImageRep isPlanar]", representation);
    return bitmap && bitmap->layout.isPlanar ? YES : NO;
}

NSInteger pixelsWide(NSImageRep *representation)
{
    const BitmapRepresentation *layout = layoutFor("-[NSImageRep pixelsWide]", representation);
    return layout ? layout->pixelsWide : 0;
}

NSInteger pixelsHigh(NSImageRep *representation)
{
    const BitmapRepresentation *layout = layoutFor("-[NSImageRep pixelsHigh]", representation);
    return layout ? layout->pixelsHigh : 0;
}

NSInteger bitsPerSample(NSImageRep *representation)
{
    const BitmapRepresentation *layout = layoutFor("-[NSImageRep bitsPerSample]", representation);
    return layout ? layout->bitsPerSample : 0;
}

NSInteger samplesPerPixel(NSBitmapImageRep *representation)
{
    BitmapRep *bitmap = bitmapFor("-[NSBitmapImageRep samplesPerPixel]", representation);
    return bitmap ? bitmap->layout.samplesPerPixel : 0;
}

BOOL hasAlpha(NSImageRep *representation)
{
    const BitmapRepresentation *layout = layoutFor("-[NSImageRep hasAlpha]", representation);
    return layout && layout->hasAlpha ? YES : NO;
}

SeamSize size(NSImageRep *representation)
{
    const BitmapRepresentation *layout = layoutFor("-[NSImageRep size]", representation);
    return layout ? SeamSize{layout->pointWidth, layout->pointHeight} : SeamSize{0, 0};
}

void setSize(NSImageRep *representation, SeamSize size)
{
    BitmapRepresentation *layout
        = const_cast<BitmapRepresentation *>(layoutFor("-[NSImageRep setSize:]", representation));
    if (layout) {
        layout->pointWidth = size.width;
        layout->pointHeight = size.height;
    }
}

NSArray *NSBitmapImageRep_imageRepsWithData(NSData *data)
{
    journal("+[NSBitmapImageRep imageRepsWithData:]", [=] { return Arguments{sim::describe(data)}; });
    const sim::Data *d = sim::receiverAs<const sim::Data>("+[NSBitmapImageRep imageRepsWithData:]", data);
    if (!d)
        return nullptr;
    const std::vector<sim::TiffPage> pages = sim::tiffPagesOf(d->bytes);
    if (pages.empty())
        return nullptr;
    std::vector<NSObject *> bitmaps;
    for (const sim::TiffPage &page : pages)
        bitmaps.push_back(newBitmapOfPage(page));
    return sim::autoreleasedArray(std::move(bitmaps));
}

BOOL isKindOfClass_NSBitmapImageRep(NSObject *object)
{
    if (!object)
        return NO;
    journal("-[NSObject isKindOfClass:]", [=] { return Arguments{sim::describe(object), "NSBitmapImageRep"}; });
    if (!sim::isLive(object))
        sim::messageFault("-[NSObject isKindOfClass:]", object);
    return sim::objectAs<BitmapRep>(object) ? YES : NO;
}

NSImage *NSImage_alloc()
{
    journal("+[NSImage alloc]");
    return sim::create<Image>("NSImage");
}

NSImage *initWithSize(NSImage *image, SeamSize size)
{
    if (!image)
        return nullptr;
    journal("-[NSImage initWithSize:]", [=] { return Arguments{sim::describe(image), sizeText(size)}; });
    Image *i = sim::receiverAs<Image>("-[NSImage initWithSize:]", image);
    if (!i)
        return nullptr;
    if (i->initialised) {
        sim::fault("-[NSImage initWithSize:] sent twice");
        return nullptr;
    }
    if (sim::creationRefused()) {
        sim::dropReference(i);
        return nullptr;
    }
    i->initialised = true;
    i->size = size;
    return i;
}

void addRepresentation(NSImage *image, NSImageRep *representation)
{
    if (!image)
        return;
    journal("-[NSImage addRepresentation:]",
            [=] { return Arguments{sim::describe(image), sim::describe(representation)}; });
    Image *i = imageFor("-[NSImage addRepresentation:]", image);
    if (!i)
        return;
    if (!sim::isLive(representation) || !sim::objectAs<NSImageRep>(representation)) {
        sim::messageFault("-[NSImage addRepresentation:] with no representation", representation);
        return;
    }
    sim::addReference(representation);
    sim::addReference(representation);
    sim::autoreleasedArray({representation});
    i->representations.push_back(representation);
}

NSArray *representations(NSImage *image)
{
    if (!image)
        return nullptr;
    journal("-[NSImage representations]", [=] { return Arguments{sim::describe(image)}; });
    if (!sim::receiverAs<NSImage>("-[NSImage representations]", image))
        return nullptr;
    Image *i = sim::objectAs<Image>(image);
    if (i && !i->initialised) {
        sim::fault("-[NSImage representations] sent to an uninitialised image");
        return nullptr;
    }
    std::vector<NSObject *> elements;
    if (i) {
        for (NSImageRep *representation : i->representations) {
            sim::addReference(representation);
            elements.push_back(representation);
        }
    }
    return sim::autoreleasedArray(std::move(elements));
}

SeamSize size(NSImage *image)
{
    if (!image)
        return {0, 0};
    journal("-[NSImage size]", [=] { return Arguments{sim::describe(image)}; });
    Image *i = imageFor("-[NSImage size]", image);
    return i ? i->size : SeamSize{0, 0};
}

} // namespace objc
