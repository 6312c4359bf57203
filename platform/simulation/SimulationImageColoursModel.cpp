// The simulated bitmaps' samples as colours: which layouts the platform holds,
// how a pixel's samples are found in its bytes, and the colour spaces' model.
#include "SimulationImageColoursModel.h"

#include "CocoaImages.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using CocoaSimulation::BitmapRepresentation;
using CocoaSimulation::ColorSpace;

namespace sim::images {
namespace {

// Reads a pixel's bytes as a straight-alpha sRGB colour and turns such colours back into another
// space's values and integer samples. For reading, colourAt() has samplesAt() collect the raw
// samples through wideSample() or narrowSample(), then separates alpha, undoes premultiplication
// and applies the colour space. Writing takes inColorSpace() and then quantised(). The reading
// code does not check the layout itself, so layoutError() must have accepted it first: array sizes
// and divisors depend on its limits.
constexpr unsigned long kByteOrderFlags = kSeamBitmapSixteenBitLittleEndian | kSeamBitmapSixteenBitBigEndian
    | kSeamBitmapThirtyTwoBitLittleEndian | kSeamBitmapThirtyTwoBitBigEndian;

// Stores 1 in two bytes and looks at the first, which holds the 1 only when the least significant
// byte comes first.
bool isHostLittleEndian()
{
    const std::uint16_t one = 1;
    std::uint8_t first;
    std::memcpy(&first, &one, 1);
    return first == 1;
}

long colourSamplesOf(const BitmapRepresentation &layout)
{
    return layout.samplesPerPixel - (layout.hasAlpha ? 1 : 0);
}

// The word the byte-order flag speaks of, 16 or 32 bits, 0 for none.
long flaggedWordBits(unsigned long format)
{
    if (format & (kSeamBitmapSixteenBitLittleEndian | kSeamBitmapSixteenBitBigEndian))
        return 16;
    if (format & (kSeamBitmapThirtyTwoBitLittleEndian | kSeamBitmapThirtyTwoBitBigEndian))
        return 32;
    return 0;
}

bool flaggedLittleEndian(unsigned long format)
{
    return format & (kSeamBitmapSixteenBitLittleEndian | kSeamBitmapThirtyTwoBitLittleEndian);
}

double halfFloat(std::uint16_t bits)
{
    // Exponent 0 holds zero and the subnormals, 31 infinity and NaN. Otherwise the implicit
    // leading bit is the added 1024: 0x3c00 has exponent 15 and fraction 0, giving 1024 * 2^-10 =
    // 1.
    const int exponent = (bits >> 10) & 0x1f;
    const double fraction = bits & 0x3ff;
    const double magnitude = exponent == 0 ? std::ldexp(fraction, -24)
        : exponent == 31                   ? (fraction ? NAN : INFINITY)
                                           : std::ldexp(1024 + fraction, exponent - 25);
    return bits & 0x8000 ? -magnitude : magnitude;
}

// A sample of 16 or 32 bits from its bytes in that order, 0 to 1 (floating
// point as it is).
double wideSample(const std::uint8_t *bytes, long bits, bool littleEndian, bool floatingPoint)
{
    std::uint32_t value = 0;
    // Builds the number from its least significant byte up, so the host's order plays no part:
    // bytes 12 34 (hex) give 0x3412 when little-endian and 0x1234 otherwise.
    const long count = bits / 8;
    for (long i = 0; i < count; ++i)
        value |= std::uint32_t(bytes[littleEndian ? i : count - 1 - i]) << (8 * i);
    if (!floatingPoint)
        return value / (bits == 16 ? 65535.0 : 4294967295.0);
    if (bits == 16)
        return halfFloat(std::uint16_t(value));
    float single;
    std::memcpy(&single, &value, sizeof single);
    return single;
}

// A sample of fewer than 16 bits at a bit offset, most significant bits
// first; it may span two bytes.
double narrowSample(const std::uint8_t *bytes, long bitOffset, long bits)
{
    // A shortcut for whole bytes; the loop below would give the same value.
    if (bits == 8 && bitOffset % 8 == 0)
        return bytes[bitOffset / 8] / 255.0;
    // Collects one bit at a time. For 2-bit samples in the byte 10110100, offset 2 reads 11, or 3
    // / 3 = 1, and offset 4 reads 01, or 1 / 3.
    unsigned value = 0;
    for (long bit = bitOffset; bit < bitOffset + bits; ++bit)
        value = (value << 1) | ((bytes[bit / 8] >> (7 - bit % 8)) & 1);
    return value / double((1u << bits) - 1);
}

// The first `count` samples of the pixel at x, y, in the order they are
// listed.
void samplesAt(const BitmapRepresentation &layout, const std::uint8_t *pixels, long x, long y, long count,
               double *samples)
{
    const bool floatingPoint = layout.bitmapFormat & kSeamBitmapFloatingPointSamples;
    const long wordBits = flaggedWordBits(layout.bitmapFormat);
    const bool flaggedLittle = flaggedLittleEndian(layout.bitmapFormat);
    const long bits = layout.bitsPerSample;
    if (layout.isPlanar) {
        // Planes follow one another, each bytesPerRow * pixelsHigh long, so sample s of a pixel
        // lies s planes further on.
        const std::size_t planeBytes = std::size_t(layout.bytesPerRow) * std::size_t(layout.pixelsHigh);
        for (long s = 0; s < count; ++s) {
            const std::uint8_t *row = pixels + planeBytes * std::size_t(s) + std::size_t(layout.bytesPerRow * y);
            // The flag orders a sample only when its word is the sample's size; otherwise wide
            // samples are in the host's order.
            const bool little = wordBits == bits ? flaggedLittle : isHostLittleEndian();
            samples[s] = bits >= 16 ? wideSample(row + x * bits / 8, bits, little, floatingPoint)
                                    : narrowSample(row, x * bits, bits);
        }
        return;
    }
    const std::uint8_t *row = pixels + std::size_t(layout.bytesPerRow * y);
    // A pixel word of the flagged size is read most significant byte first.
    std::uint8_t pixel[32] = {};
    const long pixelBits = layout.bitsPerPixel;
    // True when the flagged word is a whole pixel of smaller samples, such as four 8-bit samples
    // under a 32-bit flag.
    const bool wholeWord = wordBits == pixelBits && bits < wordBits;
    const std::uint8_t *bytes = row;
    long bitOffset = x * pixelBits;
    // Pixels of whole bytes, up to 32, are copied out so that a little-endian word can be
    // reversed: bytes 1 2 3 4 become 4 3 2 1. Others are read in the row itself, where pixel 3 of
    // 4 bits starts at bit 12.
    if (pixelBits % 8 == 0 && pixelBits / 8 <= long(sizeof pixel)) {
        const long count = pixelBits / 8;
        for (long i = 0; i < count; ++i)
            pixel[i] = row[x * count + (wholeWord && flaggedLittle ? count - 1 - i : i)];
        bytes = pixel;
        bitOffset = 0;
    }
    for (long s = 0; s < count; ++s, bitOffset += bits) {
        // The copy has already put a whole-pixel word most significant byte first, so its samples
        // must not be swapped again.
        const bool little = wholeWord ? false : wordBits == bits ? flaggedLittle : isHostLittleEndian();
        samples[s] = bits >= 16 ? wideSample(bytes + bitOffset / 8, bits, little, floatingPoint)
                                : narrowSample(bytes, bitOffset, bits);
    }
}

double decodedSRGB(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

double encodedSRGB(double v) { return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }

// NaN needs its own case, since std::clamp would hand it back unchanged; infinities end at 0 or 1.
double clamped(double v) { return std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0); }

// Linear Display P3 to linear sRGB and back, both with D65's white.
const double kP3ToSRGB[3][3] = {
    {1.2249401, -0.2249404, 0.0}, {-0.0420569, 1.0420571, 0.0}, {-0.0196376, -0.0786361, 1.0982735}};
// Each row sums to 1 within rounding, so white and grays stay as they are.
const double kSRGBToP3[3][3] = {
    {0.8224621, 0.1775380, 0.0}, {0.0331941, 0.9668058, 0.0}, {0.0170827, 0.0723974, 0.9105199}};

void multiply(const double matrix[3][3], double rgb[3])
{
    // The input is copied because rgb is overwritten while later rows still need the old values.
    const double in[3] = {rgb[0], rgb[1], rgb[2]};
    for (int i = 0; i < 3; ++i)
        rgb[i] = matrix[i][0] * in[0] + matrix[i][1] * in[1] + matrix[i][2] * in[2];
}

// Three colour samples in the space, as sRGB.
void rgbToSRGB(ColorSpace space, double rgb[3])
{
    // Only these two spaces change the values; any other space's are taken as sRGB already.
    if (space == ColorSpace::GenericRGB) {
        for (int i = 0; i < 3; ++i)
            rgb[i] = encodedSRGB(std::pow(clamped(rgb[i]), 1.8));
    } else if (space == ColorSpace::DisplayP3) {
        for (int i = 0; i < 3; ++i)
            rgb[i] = decodedSRGB(clamped(rgb[i]));
        // P3 reaches beyond sRGB: pure P3 red becomes about 1.22, -0.04, -0.02, which the clamp
        // below brings to 1, 0, 0.
        multiply(kP3ToSRGB, rgb);
        for (int i = 0; i < 3; ++i)
            rgb[i] = encodedSRGB(clamped(rgb[i]));
    }
}

} // namespace

bool takesColourSamples(ColorSpace space, long colours)
{
    switch (space) {
    case ColorSpace::Device:
        return colours == 1 || colours == 3 || colours == 4;
    case ColorSpace::GenericGray:
        return colours == 1;
    default:
        return colours == 3;
    }
}

std::string layoutError(const BitmapRepresentation &layout)
{
    const long bits = layout.bitsPerSample;
    const bool floatingPoint = layout.bitmapFormat & kSeamBitmapFloatingPointSamples;
    // Rounds up to whole bytes: a row of 10 one-bit pixels needs (10 + 7) / 8 = 2. The result is
    // used only after the size has been checked.
    const long rowBytes = ((layout.isPlanar ? bits : layout.bitsPerPixel) * layout.pixelsWide + 7) / 8;
    if (layout.pixelsWide <= 0 || layout.pixelsHigh <= 0 || layout.pixelsWide > kSeamBitmapLongestSide
        || layout.pixelsHigh > kSeamBitmapLongestSide)
        return "a size of no pixels or too many";
    if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16 && bits != 32)
        return "bits per sample";
    if (floatingPoint && bits != 16 && bits != 32)
        return "floating-point samples of " + std::to_string(bits) + " bits";
    if (!takesColourSamples(layout.colorSpace, colourSamplesOf(layout)) || layout.samplesPerPixel > 5)
        return "samples per pixel for the colour space";
    // A plane holds one sample per pixel with no padding, while a meshed pixel may be wider than
    // its samples.
    if (layout.isPlanar ? layout.bitsPerPixel != bits : layout.bitsPerPixel < bits * layout.samplesPerPixel)
        return "bits per pixel";
    // A bytesPerRow of 0 fails here, so the row length must be filled in beforehand.
    if (layout.bytesPerRow < rowBytes)
        return "bytes per row";
    const unsigned long orders = layout.bitmapFormat & kByteOrderFlags;
    // Clearing the lowest set bit leaves something only if two or more flags are set: 1010 & 1001
    // = 1000, but 1000 & 0111 = 0.
    if (orders & (orders - 1))
        return "more than one byte order";
    return std::string();
}

Colour colourAt(const BitmapRepresentation &layout, const std::uint8_t *pixels, long x, long y)
{
    const bool alphaFirst = layout.bitmapFormat & kSeamBitmapAlphaFirst;
    // Alpha first with no alpha: the pixel's padding comes first, where
    // there is room for it.
    const bool paddingFirst = alphaFirst && !layout.hasAlpha && !layout.isPlanar
        && layout.bitsPerPixel >= layout.bitsPerSample * (layout.samplesPerPixel + 1);
    // Large enough for the widest layout accepted, four colour samples and alpha.
    double samples[6] = {};
    // Leading padding is read as one extra sample, so that three 8-bit samples in 32 bits have
    // their colours at indices 1 to 3.
    samplesAt(layout, pixels, x, y, layout.samplesPerPixel + (paddingFirst ? 1 : 0), samples);
    const double *colour = samples + ((layout.hasAlpha && alphaFirst) || paddingFirst ? 1 : 0);
    const double alpha = !layout.hasAlpha ? 1 : clamped(alphaFirst ? samples[0] : samples[layout.samplesPerPixel - 1]);
    const bool premultiplied = layout.hasAlpha && !(layout.bitmapFormat & kSeamBitmapAlphaNonpremultiplied);
    double values[4] = {};
    const long colours = colourSamplesOf(layout);
    // Dividing by alpha undoes premultiplication: 0.25 at alpha 0.5 is 0.5. Alpha 0 gives black
    // instead of a division by zero, and the clamp limits samples larger than their alpha.
    for (long i = 0; i < colours; ++i)
        values[i] = clamped(premultiplied ? (alpha > 0 ? colour[i] / alpha : 0) : colour[i]);
    double rgb[3];
    if (colours == 1) {
        rgb[0] = rgb[1] = rgb[2] = values[0];
    } else if (colours == 4) {
        // Cyan 0.2 with black 0.5 gives red 0.8 * 0.5 = 0.4.
        for (int i = 0; i < 3; ++i)
            rgb[i] = (1 - values[i]) * (1 - values[3]);
    } else {
        std::copy(values, values + 3, rgb);
        rgbToSRGB(layout.colorSpace, rgb);
    }
    return {rgb[0], rgb[1], rgb[2], alpha};
}

// The reverse of rgbToSRGB(): decodes to linear light, changes primaries for Display P3, then
// encodes with the target's curve. Alpha is kept, and for other spaces the values pass through
// unclamped.
Colour inColorSpace(Colour colour, ColorSpace space)
{
    double rgb[3] = {colour.red, colour.green, colour.blue};
    if (space == ColorSpace::GenericRGB) {
        for (double &v : rgb)
            v = std::pow(decodedSRGB(clamped(v)), 1 / 1.8);
    } else if (space == ColorSpace::DisplayP3) {
        for (double &v : rgb)
            v = decodedSRGB(clamped(v));
        multiply(kSRGBToP3, rgb);
        for (double &v : rgb)
            v = encodedSRGB(clamped(v));
    }
    return {rgb[0], rgb[1], rgb[2], colour.alpha};
}

std::uint32_t quantised(double value, long bits)
{
    // The largest sample value, 255 for 8 bits, so 0.5 becomes 127.5 and rounds to 128. From 32
    // bits up it stays at the most the return type holds.
    const double top = bits >= 32 ? 4294967295.0 : double((std::uint64_t(1) << bits) - 1);
    return std::uint32_t(std::lround(clamped(value) * top));
}

} // namespace sim::images
