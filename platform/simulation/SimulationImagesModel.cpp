// The simulated images: NSBitmapImageRep with its pixels kept exactly, strict
// about the layouts it is given, in colour spaces it retags and converts
// between; and NSImage holding representations, added as a classic
// implementation adds one, through an autoreleased array.
#include "SimulationImagesModel.h"
#include "CocoaRuntime.h"
#include "SimulationImageColoursModel.h"
#include "SimulationTiffImageModel.h"
#include "SimulationValuesModel.h"

#include <cstring>
#include <string>

using CocoaSimulation::BitmapRepresentation;
using CocoaSimulation::ColorSpace;
using sim::Arguments;
using sim::journal;

namespace sim::images {

// The list holds raw pointers, with one reference taken by addRepresentation for each entry. One
// is dropped per entry here, so a representation added twice is also released twice.
Image::~Image()
{
    if (!holdsReferences)
        return;
    for (NSImageRep *representation : representations)
        sim::dropReference(representation);
}

// A bitmap keeps its pixels outside its layout, so they are copied in here; a drawn
// representation's layout already carries whatever it was given. The result is a snapshot: later
// writes through bitmapData do not reach it.
BitmapRepresentation describedRepresentation(const NSImageRep *representation)
{
    if (const BitmapRep *bitmap = sim::objectAs<const BitmapRep>(representation)) {
        BitmapRepresentation described = bitmap->layout;
        described.pixels = *bitmap->pixels;
        return described;
    }
    if (const DrawnRep *drawn = sim::objectAs<const DrawnRep>(representation))
        return drawn->layout;
    return BitmapRepresentation();
}

// Finds or makes the one object for a space and colour count. There must be just one for each
// pair, because isEqual compares colour spaces by pointer.
NSColorSpace *colorSpaceObject(ColorSpace space, long colours)
{
    // Only the device space comes in several colour counts. Fixing the count of the others keeps
    // the lookup from making a second object for the same space: sRGB asked for with 4 colours
    // still finds the one stored with 3.
    if (space == ColorSpace::GenericGray)
        colours = 1;
    else if (space != ColorSpace::Device)
        colours = 3;
    for (ColorSpaceObject *object : imagesState().colorSpaces) {
        if (object->space == space && object->colours == colours)
            return object;
    }
    ColorSpaceObject *object = sim::createPlatformOwned<ColorSpaceObject>("NSColorSpace", space, colours);
    imagesState().colorSpaces.push_back(object);
    return object;
}

// The caller owns the reference to the new bitmap and must hand it on, as the retagging and
// converting methods do by autoreleasing it. The pixels are shared rather than copied, and must
// already fit the layout, since nothing here checks their size.
BitmapRep *newBitmap(const BitmapRepresentation &layout, std::shared_ptr<Pixels> pixels)
{
    BitmapRep *bitmap = sim::create<BitmapRep>("NSBitmapImageRep");
    bitmap->layout = layout;
    // Drops the layout's own copy, so that the shared pixels are the single source of the bitmap's
    // bytes.
    bitmap->layout.pixels.clear();
    bitmap->pixels = std::move(pixels);
    bitmap->initialised = true;
    return bitmap;
}

namespace {

// A bitmap in a layout the platform holds, as 8-bit RGBA rows with straight
// alpha.
sim::TiffPage pageOf(const BitmapRep &bitmap)
{
    const BitmapRepresentation &layout = bitmap.layout;
    sim::TiffPage page{int(layout.pixelsWide), int(layout.pixelsHigh), {}};
    // Four bytes a pixel, whatever the bitmap's own depth: a 2 by 3 bitmap fills 24 bytes.
    page.rgba.reserve(std::size_t(layout.pixelsWide * layout.pixelsHigh * 4));
    for (long y = 0; y < layout.pixelsHigh; ++y) {
        for (long x = 0; x < layout.pixelsWide; ++x) {
            // colourAt reads through the layout, so padding, planes and sample order are dealt
            // with there and the page comes out as tightly packed rows.
            const Colour c = colourAt(layout, bitmap.pixels->data(), x, y);
            for (double value : {c.red, c.green, c.blue, c.alpha})
                page.rgba.push_back(std::uint8_t(quantised(value, 8)));
        }
    }
    return page;
}

} // namespace

// Pages follow the order of the representations. An image with nothing usable still goes through
// tiffImageOfPages, with an empty list.
NSData *tiffDataOf(const Image *image)
{
    std::vector<sim::TiffPage> pages;
    for (const NSImageRep *representation : image->representations) {
        // A drawn representation's pixels are passed on as they are, so they need to be in the
        // page's own form already: 8-bit RGBA rows.
        if (const DrawnRep *drawn = sim::objectAs<const DrawnRep>(representation))
            pages.push_back({int(drawn->layout.pixelsWide), int(drawn->layout.pixelsHigh), drawn->layout.pixels});
        const BitmapRep *bitmap = sim::objectAs<const BitmapRep>(representation);
        // A bitmap whose layout does not add up gets no page, which keeps pageOf from reading
        // pixels through a layout that may not match them.
        if (bitmap && layoutError(bitmap->layout).empty())
            pages.push_back(pageOf(*bitmap));
    }
    return sim::createAutoreleased<sim::Data>("NSData", sim::tiffImageOfPages(pages),
                                              CocoaSimulation::Storage::Direct, CFIndex(-1));
}

namespace {

// A bitmap of 8-bit RGBA with premultiplied alpha holding a page's pixels,
// sized in points at 72 dots an inch, as TIFF's pages read.
NSObject *newBitmapOfPage(const sim::TiffPage &page)
{
    // Only the dimensions are set; depth, samples, alpha and format are left to the defaults of
    // BitmapRepresentation, so a change to those defaults changes what these bitmaps claim to
    // hold.
    BitmapRepresentation layout;
    layout.pixelsWide = page.width;
    layout.pixelsHigh = page.height;
    layout.bytesPerRow = long(page.width) * 4;
    layout.pointWidth = page.width;
    layout.pointHeight = page.height;
    return newBitmap(layout, std::make_shared<Pixels>(page.rgba));
}

// std::to_string writes six decimals, so a 16 by 16 size is journaled as 16.000000x16.000000.
std::string sizeText(SeamSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// The receiver's layout, for a message every representation answers; a fault
// for a bitmap that was never initialised. Journaled by the caller.
const BitmapRepresentation *checkedLayout(const char *message, NSImageRep *representation)
{
    // Drawn representations are handled first because they are not a BitmapRep and would fail the
    // receiver check below. They have no initialised state to test.
    if (DrawnRep *drawn = sim::objectAs<DrawnRep>(representation))
        return &drawn->layout;
    BitmapRep *bitmap = sim::receiverAs<BitmapRep>(message, representation);
    if (bitmap && !bitmap->initialised) {
        sim::fault(std::string(message) + " sent to an uninitialised representation");
        return nullptr;
    }
    return bitmap ? &bitmap->layout : nullptr;
}

// The receiver as a bitmap, for a message only bitmaps answer.
BitmapRep *checkedBitmap(const char *message, NSBitmapImageRep *representation)
{
    // Tested before checkedLayout, which would accept a drawn representation and return its
    // layout.
    if (sim::objectAs<DrawnRep>(representation)) {
        sim::messageFault(message, representation); // not understood: the platform raises
        return nullptr;
    }
    if (!checkedLayout(message, representation))
        return nullptr;
    return sim::objectAs<BitmapRep>(representation);
}

// The common path of the getters that every representation answers. A message to nil returns null
// without a journal entry or a fault; any other call is journaled before it is checked, so a
// faulty call still appears in the journal.
const BitmapRepresentation *layoutFor(const char *message, NSImageRep *representation)
{
    if (!representation)
        return nullptr;
    journal(message, [=] { return Arguments{sim::describe(representation)}; });
    return checkedLayout(message, representation);
}

// The same path as layoutFor for messages that only bitmaps answer; a drawn representation ends in
// a fault and null.
BitmapRep *bitmapFor(const char *message, NSBitmapImageRep *representation)
{
    if (!representation)
        return nullptr;
    journal(message, [=] { return Arguments{sim::describe(representation)}; });
    return checkedBitmap(message, representation);
}

// Neither journals nor treats nil apart: callers return early on nil and write their journal entry
// before coming here.
Image *imageFor(const char *message, NSImage *image)
{
    Image *i = sim::receiverAs<Image>(message, image);
    if (i && !i->initialised) {
        sim::fault(std::string(message) + " sent to an uninitialised image");
        return nullptr;
    }
    return i;
}

// The colour space a name makes for that many colour samples; false for a
// name the platform makes none of.
bool colorSpaceNamed(NSString *name, long colours, ColorSpace *space)
{
    const sim::String *string = sim::stringOf(name);
    if (!string)
        return false;
    const std::u16string_view units = string->units.view();
    if (units == u"NSDeviceRGBColorSpace" || units == u"NSDeviceWhiteColorSpace"
        || units == u"NSDeviceCMYKColorSpace") {
        // A device name fixes the number of colours, alpha not counted. Four samples with alpha
        // leave 3 and suit the RGB name; four without alpha leave 4 and suit only CMYK. The space
        // is written even when the count is then refused.
        const long named = units == u"NSDeviceRGBColorSpace" ? 3 : units == u"NSDeviceWhiteColorSpace" ? 1 : 4;
        *space = ColorSpace::Device;
        return colours == named;
    }
    if (units == u"NSCalibratedRGBColorSpace" || units == u"NSCalibratedWhiteColorSpace") {
        *space = units == u"NSCalibratedRGBColorSpace" ? ColorSpace::GenericRGB : ColorSpace::GenericGray;
        // The count is not compared for calibrated names; initError passes the layout on to
        // layoutError afterwards.
        return true;
    }
    return false;
}

// The platform's name of a bitmap's colour space.
CFStringRef colorSpaceNameOf(const BitmapRepresentation &layout)
{
    switch (layout.colorSpace) {
    case ColorSpace::Device: {
        // Device bitmaps store no name, so it is worked out from the colour count: 1 is white, 4
        // is CMYK and anything else RGB.
        const long colours = layout.samplesPerPixel - (layout.hasAlpha ? 1 : 0);
        return colours == 1 ? CFSTR("NSDeviceWhiteColorSpace")
            : colours == 4  ? CFSTR("NSDeviceCMYKColorSpace")
                            : CFSTR("NSDeviceRGBColorSpace");
    }
    case ColorSpace::GenericGray:
        return CFSTR("NSCalibratedWhiteColorSpace");
    // sRGB shares this name with generic RGB, so the name alone cannot tell them apart; the
    // colorSpace method can.
    default:
        return CFSTR("NSCalibratedRGBColorSpace");
    }
}

// More than the platform allocates for one bitmap: it answers nil.
constexpr std::size_t kMostPixelBytes = std::size_t(1) << 32;

// A planar layout repeats its rows for each sample: 4 by 2 pixels at 8 bits with 3 samples and
// 4-byte rows take 4 * 2 * 3 = 24 bytes. The casts need non-negative fields, so check the layout
// before calling.
std::size_t pixelBytesOf(const BitmapRepresentation &layout)
{
    const std::size_t planes = layout.isPlanar ? std::size_t(layout.samplesPerPixel) : 1;
    return std::size_t(layout.bytesPerRow) * std::size_t(layout.pixelsHigh) * planes;
}

// What the platform refuses to make: a layout that does not add up.
std::string initError(BitmapRepresentation &layout, unsigned char **planes, NSString *colorSpaceName)
{
    // The simulated bitmap keeps its pixels in storage of its own, so planes supplied by the
    // caller are turned down outright.
    if (planes)
        return "caller's planes";
    const long colours = layout.samplesPerPixel - (layout.hasAlpha ? 1 : 0);
    // Fills in layout.colorSpace as well as checking the name, so it has to run before layoutError
    // looks at the finished layout.
    if (!colorSpaceNamed(colorSpaceName, colours, &layout.colorSpace))
        return "samples per pixel for the colour space";
    return layoutError(layout);
}

const char *kConversionMessage = "-[NSBitmapImageRep bitmapImageRepByConvertingToColorSpace:renderingIntent:]";

// The layouts the conversion keeps: 8- or 16-bit meshed RGB samples, alpha
// last; it writes them unpadded, in the host's order.
bool convertsLayout(const BitmapRepresentation &layout)
{
    const long colours = layout.samplesPerPixel - (layout.hasAlpha ? 1 : 0);
    return (layout.bitsPerSample == 8 || layout.bitsPerSample == 16) && colours == 3 && !layout.isPlanar
        && !(layout.bitmapFormat & kSeamBitmapFloatingPointSamples) && layoutError(layout).empty();
}

// Any depth other than 8 is written as 16 bits, which holds because convertsLayout admits only
// those two. The copy goes through memcpy because the target is a plain byte pointer with no
// promise of alignment.
void writeSample(std::uint8_t *to, long bits, double value)
{
    const std::uint32_t sample = quantised(value, bits);
    if (bits == 8) {
        *to = std::uint8_t(sample);
    } else {
        const std::uint16_t wide = std::uint16_t(sample);
        std::memcpy(to, &wide, 2);
    }
}

// The bitmap's colours written in another RGB colour space.
BitmapRep *newConversion(const BitmapRep &bitmap, ColorSpace space)
{
    // Starts from a copy, so the pixel and point sizes, depth and alpha carry over. The fields
    // changed below describe the packed form that the loop writes.
    BitmapRepresentation layout = bitmap.layout;
    const long bits = layout.bitsPerSample;
    // Keeps only the flag for straight alpha. The other format flags could describe a sample
    // arrangement that the loop does not produce.
    layout.bitmapFormat &= kSeamBitmapAlphaNonpremultiplied;
    layout.bitsPerPixel = bits * layout.samplesPerPixel;
    // Exact without rounding, since samples are whole bytes: 10 pixels of 16-bit RGBA take 10 * 64
    // / 8 = 80 bytes.
    layout.bytesPerRow = layout.pixelsWide * layout.bitsPerPixel / 8;
    layout.colorSpace = space;
    const bool premultiplied = layout.hasAlpha && !(layout.bitmapFormat & kSeamBitmapAlphaNonpremultiplied);
    // Must follow the layout changes above: the buffer is sized from the new row length, and the
    // loop moves through it without checking bounds.
    auto pixels = std::make_shared<Pixels>(pixelBytesOf(layout));
    std::uint8_t *to = pixels->data();
    for (long y = 0; y < layout.pixelsHigh; ++y) {
        for (long x = 0; x < layout.pixelsWide; ++x) {
            // Reads with the source bitmap's layout, not the new one, as the old bytes may be
            // padded or ordered differently.
            const Colour c = inColorSpace(colourAt(bitmap.layout, bitmap.pixels->data(), x, y), space);
            // The colours are worked on with straight alpha, so a premultiplied result scales them
            // again: red 1 at alpha 0.5 is stored as 0.5. Alpha itself is written unscaled.
            const double scale = premultiplied ? c.alpha : 1;
            for (double value : {c.red * scale, c.green * scale, c.blue * scale}) {
                writeSample(to, bits, value);
                to += bits / 8;
            }
            if (layout.hasAlpha) {
                writeSample(to, bits, c.alpha);
                to += bits / 8;
            }
        }
    }
    return newBitmap(layout, std::move(pixels));
}

} // namespace

} // namespace sim::images

using namespace sim::images;

namespace objc {

// The object has no layout yet; until the initialiser succeeds, the other bitmap messages record a
// fault and answer zero or null.
NSBitmapImageRep *NSBitmapImageRep_alloc()
{
    journal("+[NSBitmapImageRep alloc]");
    return sim::create<BitmapRep>("NSBitmapImageRep");
}

// Returns the receiver itself on success. When the layout or the creation is refused, the
// receiver's reference is dropped, so the caller must go on with the result and not with the
// pointer it passed in.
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
    // Comes before any field is written, so a second init leaves the layout and pixels of a
    // working bitmap untouched.
    if (bitmap->initialised) {
        sim::fault(std::string(kMessage) + " sent twice");
        return nullptr;
    }
    // The arguments go straight into the receiver before they are checked. That is harmless to
    // other callers because initialised stays false and a refused receiver is given up below.
    BitmapRepresentation &layout = bitmap->layout;
    layout.pixelsWide = pixelsWide;
    layout.pixelsHigh = pixelsHigh;
    layout.bitsPerSample = bitsPerSample;
    layout.samplesPerPixel = samplesPerPixel;
    layout.bitsPerPixel = bitsPerPixel;
    layout.hasAlpha = hasAlpha;
    layout.isPlanar = isPlanar;
    layout.bitmapFormat = bitmapFormat;
    const NSInteger rowBits = (isPlanar ? bitsPerSample : bitsPerPixel) * pixelsWide;
    // A row length given by the caller is kept, padding included. Zero asks for the tightest fit:
    // 3 pixels of 24 bits make 72 bits, so 9 bytes.
    layout.bytesPerRow = bytesPerRow ? bytesPerRow : (rowBits + 7) / 8;
    layout.pointWidth = double(pixelsWide);
    layout.pointHeight = double(pixelsHigh);
    const std::string error = initError(layout, planes, colorSpaceName);
    if (!error.empty())
        sim::fault(std::string(kMessage) + ": " + error);
    // The order matters. The size is worked out only for a layout that passed its checks, and
    // creationRefused comes last because it uses up one of the failures a test asked for. Only a
    // bad layout records a fault; too many bytes or a refused creation just answer nil.
    if (!error.empty() || pixelBytesOf(layout) > kMostPixelBytes || sim::creationRefused()) {
        sim::dropReference(bitmap);
        return nullptr;
    }
    bitmap->pixels->assign(pixelBytesOf(layout), 0);
    bitmap->initialised = true;
    return bitmap;
}

// Points into the shared pixels, so writes through it also show in every retagged copy. It is
// valid only while a bitmap still holds those pixels.
unsigned char *bitmapData(NSBitmapImageRep *representation)
{
    BitmapRep *bitmap = bitmapFor("-[NSBitmapImageRep bitmapData]", representation);
    return bitmap ? bitmap->pixels->data() : nullptr;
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

// Goes through layoutFor, so a drawn representation answers too, unlike the getters that use
// bitmapFor.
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

// The size in points, which setSize can change independently of the pixel dimensions.
SeamSize size(NSImageRep *representation)
{
    const BitmapRepresentation *layout = layoutFor("-[NSImageRep size]", representation);
    return layout ? SeamSize{layout->pointWidth, layout->pointHeight} : SeamSize{0, 0};
}

void setSize(NSImageRep *representation, SeamSize size)
{
    // The cast is sound because the layout is a non-const member of an object reached through a
    // non-const pointer. The pixels and their dimensions stay as they are, and the journal entry
    // names the receiver but not the new size.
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
    // Data with no readable page answers nil, not an empty array.
    if (pages.empty())
        return nullptr;
    std::vector<NSObject *> bitmaps;
    for (const sim::TiffPage &page : pages)
        bitmaps.push_back(newBitmapOfPage(page));
    // The array takes over the reference that each new bitmap was made with, so none is dropped
    // here.
    return sim::autoreleasedArray(std::move(bitmaps));
}

BOOL isKindOfClass_NSBitmapImageRep(NSObject *object)
{
    if (!object)
        return NO;
    journal("-[NSObject isKindOfClass:]", [=] { return Arguments{sim::describe(object), "NSBitmapImageRep"}; });
    if (!sim::isLive(object))
        sim::messageFault("-[NSObject isKindOfClass:]", object);
    // A drawn representation answers NO, which lets a caller tell it apart before sending messages
    // only bitmaps understand.
    return sim::objectAs<BitmapRep>(object) ? YES : NO;
}

NSString *colorSpaceName(NSImageRep *representation)
{
    const BitmapRepresentation *layout = layoutFor("-[NSImageRep colorSpaceName]", representation);
    return layout ? objc::bridge(colorSpaceNameOf(*layout)) : nullptr;
}

NSColorSpace *NSColorSpace_sRGBColorSpace()
{
    journal("+[NSColorSpace sRGBColorSpace]");
    return colorSpaceObject(ColorSpace::SRGB, 3);
}

NSColorSpace *colorSpace(NSBitmapImageRep *representation)
{
    const BitmapRep *bitmap = bitmapFor("-[NSBitmapImageRep colorSpace]", representation);
    if (!bitmap)
        return nullptr;
    const BitmapRepresentation &layout = bitmap->layout;
    // Alpha is not a colour: a device bitmap of 4 samples with alpha asks for the 3-colour object.
    return colorSpaceObject(layout.colorSpace, layout.samplesPerPixel - (layout.hasAlpha ? 1 : 0));
}

BOOL isEqual(NSObject *object, NSObject *other)
{
    if (!object)
        return NO;
    journal("-[NSObject isEqual:]", [=] { return Arguments{sim::describe(object), sim::describe(other)}; });
    if (!sim::isLive(object)) {
        sim::messageFault("-[NSObject isEqual:]", object);
        return NO;
    }
    // Two strings are equal when their units match, even as separate objects. Everything else is
    // compared by identity, which works for colour spaces because colorSpaceObject hands out the
    // same object each time.
    const sim::String *string = sim::stringOf(object);
    const sim::String *otherString = sim::stringOf(other);
    if (string && otherString)
        return string->units == otherString->units ? YES : NO;
    return object == other ? YES : NO;
}

NSBitmapImageRep *bitmapImageRepByRetaggingWithColorSpace(NSBitmapImageRep *representation, NSColorSpace *space)
{
    static const char kMessage[] = "-[NSBitmapImageRep bitmapImageRepByRetaggingWithColorSpace:]";
    if (!representation)
        return nullptr;
    journal(kMessage, [=] { return Arguments{sim::describe(representation), sim::describe(space)}; });
    const BitmapRep *bitmap = checkedBitmap(kMessage, representation);
    // The colour space is required only once the receiver has passed, so a bad receiver does not
    // lead to a second fault about the argument.
    const ColorSpaceObject *target = bitmap ? sim::requireObject<ColorSpaceObject>(kMessage, space) : nullptr;
    // A colour space of another model tags nothing.
    if (!target || target->colours != bitmap->layout.samplesPerPixel - (bitmap->layout.hasAlpha ? 1 : 0))
        return nullptr;
    BitmapRepresentation layout = bitmap->layout;
    layout.colorSpace = target->space;
    // Only the tag differs: the copy shares the receiver's pixels and no byte is converted, so a
    // later write through either bitmap shows in both.
    return sim::autoreleased(newBitmap(layout, bitmap->pixels));
}

NSBitmapImageRep *bitmapImageRepByConvertingToColorSpace_renderingIntent(NSBitmapImageRep *representation,
                                                                         NSColorSpace *space, NSInteger renderingIntent)
{
    if (!representation)
        return nullptr;
    journal(kConversionMessage, [=] {
        return Arguments{sim::describe(representation), sim::describe(space), std::to_string(renderingIntent)};
    });
    const BitmapRep *bitmap = checkedBitmap(kConversionMessage, representation);
    const ColorSpaceObject *target = bitmap ? sim::requireObject<ColorSpaceObject>(kConversionMessage, space) : nullptr;
    // Gray and CMYK targets, and layouts the conversion does not write, answer nil without a
    // fault. The rendering intent is journaled but has no effect on the result.
    if (!target || target->colours != 3 || !convertsLayout(bitmap->layout))
        return nullptr;
    return sim::autoreleased(newConversion(*bitmap, target->space));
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
    // Asked only after the receiver has passed its checks, so a misused message does not use up a
    // failure the test requested. The dropped reference means the caller's old pointer must not be
    // used again.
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
    // Liveness is tested first, so that the type of an object already gone is not examined.
    if (!sim::isLive(representation) || !sim::objectAs<NSImageRep>(representation)) {
        sim::messageFault("-[NSImage addRepresentation:] with no representation", representation);
        return;
    }
    // Two references for two holders: one belongs to the image's list and is dropped by ~Image,
    // the other is handed to the array below.
    sim::addReference(representation);
    sim::addReference(representation);
    // The array is not kept; it is made for its effect. Its reference lasts until the autorelease
    // pool drains, so the representation can outlive the image until then.
    sim::autoreleasedArray({representation});
    i->representations.push_back(representation);
}

NSArray *representations(NSImage *image)
{
    if (!image)
        return nullptr;
    journal("-[NSImage representations]", [=] { return Arguments{sim::describe(image)}; });
    // The receiver is accepted as any NSImage, not just an Image of this model; one of another
    // kind answers an empty array further down.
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
            // The array consumes one reference for each element, so one is added first; without it
            // the image's own reference would be lost when the array goes. The array is a copy,
            // and later additions to the image do not show in it.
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
