// The table of QImage formats and the platform's bitmap layouts.
#include "CocoaImageLayouts.h"

#include "ToolkitCompat.h"

namespace ImageLayouts {

namespace {

struct ExactFormat
{
    QImage::Format format;
    BitmapLayout layout;
};

// The formats the platform has a layout for.
const ExactFormat kExactFormats[] = {
    {QImage::Format_RGBA8888, {8, 4, 32, true, false}},
    {QImage::Format_RGBA8888_Premultiplied, {8, 4, 32, true, true}},
    {QImage::Format_RGBX8888, {8, 3, 32, false, false}},
    {QImage::Format_RGB888, {8, 3, 24, false, false}},
    {QImage::Format_Grayscale8, {8, 1, 8, false, false}},
    {QImage::Format_Grayscale16, {16, 1, 16, false, false}},
    {QImage::Format_RGBA64, {16, 4, 64, true, false}},
    {QImage::Format_RGBA64_Premultiplied, {16, 4, 64, true, true}},
    {QImage::Format_RGBX64, {16, 3, 64, false, false}},
};

bool sameLayout(const BitmapLayout &a, const BitmapLayout &b)
{
    // Without alpha the premultiplied flag is ignored. An opaque bitmap read as {8, 3, 24, false,
    // true} still matches Format_RGB888, whose entry says false.
    return a.bitsPerSample == b.bitsPerSample && a.samplesPerPixel == b.samplesPerPixel
        && a.bitsPerPixel == b.bitsPerPixel && a.hasAlpha == b.hasAlpha
        && (!a.hasAlpha || a.premultiplied == b.premultiplied);
}

// Qt 6's floating-point formats keep more than 8 bits a sample.
QImage::Format floatingPointCrossing(int kind)
{
    static const QImage::Format kByKind[] = {QImage::Format_RGBX64, QImage::Format_RGBA64,
                                             QImage::Format_RGBA64_Premultiplied};
    // The remainder picks the alpha handling: kind 4 gives index 1, Format_RGBA64. A negative kind
    // would index before the array, so the caller tests for that first.
    return kByKind[kind % 3];
}

} // namespace

QImage::Format crossingFormat(const QImage &image)
{
    const QImage::Format format = image.format();
    for (const ExactFormat &exact : kExactFormats) {
        if (exact.format == format)
            return format;
    }
    // Asked before the switch, because a floating-point format would otherwise reach the fallback
    // and drop to 8 bits a sample.
    const int floatingPoint = Toolkit::floatingPointImageFormat(format);
    if (floatingPoint >= 0)
        return floatingPointCrossing(floatingPoint);
    switch (format) {
    case QImage::Format_ARGB32:
        return QImage::Format_RGBA8888;
    case QImage::Format_RGB32:
        return QImage::Format_RGBX8888;
    case QImage::Format_BGR888:
        return QImage::Format_RGB888;
    // Ten bits a colour do not fit 8-bit samples, so these widen to 16.
    case QImage::Format_BGR30:
    case QImage::Format_RGB30:
        return QImage::Format_RGBX64;
    case QImage::Format_A2BGR30_Premultiplied:
    case QImage::Format_A2RGB30_Premultiplied:
        return QImage::Format_RGBA64_Premultiplied;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        // Colour table entries hold straight alpha, hence the format that is not premultiplied; a
        // table of opaque colours crosses without alpha.
        return image.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888;
    default:
        break;
    }
    // The rest keep 8 bits a sample or fewer; what alpha they have is
    // premultiplied (Alpha8 counts as such).
    return image.hasAlphaChannel() ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_RGBX8888;
}

BitmapLayout layoutOf(QImage::Format format)
{
    for (const ExactFormat &exact : kExactFormats) {
        if (exact.format == format)
            return exact.layout;
    }
    // Reached only for a format outside the table. Passing the image through crossingFormat()
    // first avoids it, since each format that returns has an entry.
    return {0, 0, 0, false, false};
}

// Bits per pixel take part in the match: three opaque 8-bit samples are Format_RGB888 at 24 bits
// but Format_RGBX8888 at 32. Grey with alpha, two samples, matches no entry.
QImage::Format formatOf(const BitmapLayout &layout)
{
    for (const ExactFormat &exact : kExactFormats) {
        if (sameLayout(exact.layout, layout))
            return exact.format;
    }
    return QImage::Format_Invalid;
}

} // namespace ImageLayouts
