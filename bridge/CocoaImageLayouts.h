// Which QImage formats have a bitmap layout on the platform, what the others
// are converted to before they cross, and which format a representation's
// layout reads back as. Kept apart from the copying so that the table reads
// as one.
#ifndef COCOAIMAGELAYOUTS_H
#define COCOAIMAGELAYOUTS_H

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

// The format the image crosses as: its own where the platform has its layout,
// else the one it is converted to first.
QImage::Format crossingFormat(const QImage &image);

// The layout of a format crossingFormat() answers.
BitmapLayout layoutOf(QImage::Format format);

// The format whose pixels are those of a representation in this layout, or
// Format_Invalid when the toolkit has none.
QImage::Format formatOf(const BitmapLayout &layout);

} // namespace ImageLayouts

#endif // COCOAIMAGELAYOUTS_H
