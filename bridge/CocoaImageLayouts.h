// Which QImage formats have a bitmap layout on the platform, what the others
// are converted to before they cross, and how a representation's layout
// reads back. Kept apart from the copying so that the table reads as one.
#ifndef COCOAIMAGELAYOUTS_H
#define COCOAIMAGELAYOUTS_H

#include "VoskarCocoaGlobal.h"

#include <QtGui/QImage>

namespace ImageLayouts {

// A bitmap representation's layout, as NSBitmapImageRep describes it: samples
// in the order R, G, B, (A), meshed, rows from the top.
struct BitmapLayout
{
    int bitsPerSample;
    int samplesPerPixel;
    int bitsPerPixel;
    bool hasAlpha;
    bool premultiplied;
};

// Writes one row of `width` pixels of an image in a representation's layout.
using RowWriter = void (*)(uchar *to, const uchar *from, int width);

// How an image crosses: as the format whose layout the representation has,
// which it comes back as; with a writer, its rows are converted to that
// format on their way into the representation.
struct Crossing
{
    QImage::Format format;
    RowWriter writer;
};

// The image's crossing: its own format where the platform has its layout; a
// writer for a format one swizzle away; else the format Qt converts it to
// first (no writer, another format).
Crossing crossingOf(const QImage &image);

// The layout of a format crossingOf() answers.
BitmapLayout layoutOf(QImage::Format format);

// The format whose pixels are those of a representation in this layout, or
// Format_Invalid when the toolkit has none.
QImage::Format formatOf(const BitmapLayout &layout);

// How the rows of a representation read as a QImage's: copied as they are
// into `format`, then their bytes reversed in words of `swapBytes` bytes
// (none for 0), then alpha moved from first to last, and a padding sample,
// which the toolkit's format holds opaque, made so. Format_Invalid for rows
// the toolkit has no format for, which the platform draws instead.
struct ReadPlan
{
    QImage::Format format;
    int swapBytes;
    bool alphaFirst;
    bool opaquePadding;
};

// The plan for a representation of that layout, planar or not, with the
// platform's bitmap format flags.
ReadPlan readPlanOf(const BitmapLayout &layout, bool planar, quint64 bitmapFormat);

} // namespace ImageLayouts

#endif // COCOAIMAGELAYOUTS_H
