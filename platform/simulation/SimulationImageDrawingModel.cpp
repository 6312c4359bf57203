// Drawing into simulated bitmaps: NSGraphicsContext over a bitmap, the
// current context and its saved states, and -[NSImageRep drawInRect:], which
// composites a representation's colours over the context's bitmap, scaled to
// the rect by the nearest pixel.
#include "SimulationImageColoursModel.h"
#include "SimulationImagesModel.h"
#include "SimulationValuesModel.h"

#include <cmath>
#include <string>
#include <vector>

using CocoaSimulation::BitmapRepresentation;
using sim::Arguments;
using sim::journal;
using namespace sim::images;

namespace {

// A context drawing into a bitmap, which it holds a reference to.
class BitmapContext final : public NSGraphicsContext
{
public:
    explicit BitmapContext(BitmapRep *bitmap) : bitmap(bitmap) { sim::addReference(bitmap); }
    ~BitmapContext() override { sim::dropReference(bitmap); }

    BitmapRep *const bitmap;
};

// The current context and the saved ones, each holding a reference.
struct DrawingState
{
    NSGraphicsContext *current = nullptr;
    std::vector<NSGraphicsContext *> saved;
};

DrawingState &drawingState() { return sim::serviceState<DrawingState>(); }

void hold(NSGraphicsContext *context)
{
    if (context)
        sim::addReference(context);
}

void letGo(NSGraphicsContext *context)
{
    if (context)
        sim::dropReference(context);
}

// The layout the platform draws into: 8-bit RGB samples with premultiplied
// alpha last, meshed, in an RGB colour space, no byte order of its own.
bool drawsInto(const BitmapRepresentation &layout)
{
    return layout.bitsPerSample == 8 && layout.samplesPerPixel == 4 && layout.hasAlpha && !layout.isPlanar
        && layout.bitsPerPixel == 32 && layout.bitmapFormat == 0 && layoutError(layout).empty();
}

// A drawn representation's pixels are 8-bit RGBA with straight alpha.
BitmapRepresentation drawnLayoutOf(const BitmapRepresentation &drawn)
{
    BitmapRepresentation layout = drawn;
    layout.bitsPerSample = 8;
    layout.samplesPerPixel = 4;
    layout.bitsPerPixel = 32;
    layout.hasAlpha = true;
    layout.isPlanar = false;
    layout.bitmapFormat = kSeamBitmapAlphaNonpremultiplied;
    layout.bytesPerRow = layout.pixelsWide * 4;
    layout.colorSpace = CocoaSimulation::ColorSpace::Device;
    return layout;
}

// Source over: the colour, premultiplied, over what the pixel holds.
void composite(std::uint8_t *pixel, Colour colour, CocoaSimulation::ColorSpace space)
{
    const Colour c = inColorSpace(colour, space);
    const double under = 1 - c.alpha;
    const double values[] = {c.red * c.alpha, c.green * c.alpha, c.blue * c.alpha, c.alpha};
    for (int i = 0; i < 4; ++i)
        pixel[i] = std::uint8_t(quantised(values[i] + pixel[i] / 255.0 * under, 8));
}

// The source's pixels over the target's that the rect covers (their centres
// inside it), each from the source pixel under it.
void drawOver(BitmapRep &target, const BitmapRepresentation &source, const std::uint8_t *pixels, SeamRect rect)
{
    BitmapRepresentation &layout = target.layout;
    const double xScale = layout.pixelsWide / layout.pointWidth;
    const double yScale = layout.pixelsHigh / layout.pointHeight;
    const double left = rect.x * xScale, width = rect.width * xScale;
    const double top = layout.pixelsHigh - (rect.y + rect.height) * yScale, height = rect.height * yScale;
    for (long y = 0; y < layout.pixelsHigh; ++y) {
        const double v = (y + 0.5 - top) / height;
        if (!(v >= 0 && v < 1))
            continue;
        for (long x = 0; x < layout.pixelsWide; ++x) {
            const double u = (x + 0.5 - left) / width;
            if (!(u >= 0 && u < 1))
                continue;
            const Colour colour = colourAt(source, pixels, long(u * source.pixelsWide), long(v * source.pixelsHigh));
            composite(target.pixels->data() + y * layout.bytesPerRow + x * 4, colour, layout.colorSpace);
        }
    }
}

std::string rectText(SeamRect rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x"
        + std::to_string(rect.height);
}

} // namespace

namespace objc {

NSGraphicsContext *NSGraphicsContext_graphicsContextWithBitmapImageRep(NSBitmapImageRep *bitmap)
{
    static const char kMessage[] = "+[NSGraphicsContext graphicsContextWithBitmapImageRep:]";
    journal(kMessage, [=] { return Arguments{sim::describe(bitmap)}; });
    BitmapRep *target = const_cast<BitmapRep *>(sim::requireObject<BitmapRep>(kMessage, bitmap));
    if (!target)
        return nullptr;
    if (!target->initialised) {
        sim::fault(std::string(kMessage) + " with an uninitialised bitmap");
        return nullptr;
    }
    if (!drawsInto(target->layout) || sim::creationRefused())
        return nullptr;
    return sim::createAutoreleased<BitmapContext>("NSGraphicsContext", target);
}

void NSGraphicsContext_saveGraphicsState()
{
    journal("+[NSGraphicsContext saveGraphicsState]");
    DrawingState &state = drawingState();
    hold(state.current);
    state.saved.push_back(state.current);
}

void NSGraphicsContext_restoreGraphicsState()
{
    journal("+[NSGraphicsContext restoreGraphicsState]");
    DrawingState &state = drawingState();
    if (state.saved.empty()) {
        sim::fault("+[NSGraphicsContext restoreGraphicsState] with no state saved");
        return;
    }
    letGo(state.current);
    state.current = state.saved.back();
    state.saved.pop_back();
}

void NSGraphicsContext_setCurrentContext(NSGraphicsContext *context)
{
    static const char kMessage[] = "+[NSGraphicsContext setCurrentContext:]";
    journal(kMessage, [=] { return Arguments{sim::describe(context)}; });
    if (context && !sim::receiverAs<NSGraphicsContext>(kMessage, context))
        return;
    hold(context);
    letGo(drawingState().current);
    drawingState().current = context;
}

BOOL drawInRect(NSImageRep *representation, SeamRect rect)
{
    static const char kMessage[] = "-[NSImageRep drawInRect:]";
    if (!representation)
        return NO;
    journal(kMessage, [=] { return Arguments{sim::describe(representation), rectText(rect)}; });
    const DrawnRep *drawn = sim::objectAs<DrawnRep>(representation);
    const BitmapRep *bitmap = drawn ? nullptr : sim::receiverAs<BitmapRep>(kMessage, representation);
    if (!drawn && !bitmap)
        return NO;
    BitmapContext *context = sim::objectAs<BitmapContext>(drawingState().current);
    if (!context) {
        sim::fault(std::string(kMessage) + " with no current context to draw in");
        return NO;
    }
    const BitmapRepresentation source = drawn ? drawnLayoutOf(drawn->layout) : bitmap->layout;
    const std::uint8_t *pixels = drawn ? drawn->layout.pixels.data() : bitmap->pixels->data();
    if (bitmap && !bitmap->initialised) {
        sim::fault(std::string(kMessage) + " sent to an uninitialised representation");
        return NO;
    }
    // What the platform could not have made draws nothing.
    const bool enoughPixels
        = !drawn || drawn->layout.pixels.size() >= std::size_t(source.bytesPerRow) * std::size_t(source.pixelsHigh);
    if (!layoutError(source).empty() || !enoughPixels)
        return NO;
    drawOver(*context->bitmap, source, pixels, rect);
    return YES;
}

} // namespace objc
