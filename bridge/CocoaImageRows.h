// Rows of pixels between an image and a representation: copied whole where
// the strides allow it, swizzled on the way where a format is one swizzle
// from the platform's layout, and put in the toolkit's byte and sample order
// once copied.
#ifndef COCOAIMAGEROWS_H
#define COCOAIMAGEROWS_H

#include "VoskarCocoaGlobal.h"

#include <QtCore/qglobal.h>

namespace ImageRows {

// Row writers (ImageLayouts::RowWriter): `width` pixels of one format into
// another's layout, exactly as QImage::convertToFormat() converts them.
// ARGB32, premultiplied or not, into RGBA8888 of the same alpha.
void argbToRgba(uchar *to, const uchar *from, int width);
// RGB32 into RGBX8888, whose fourth byte is opaque.
void rgbToRgbx(uchar *to, const uchar *from, int width);
// BGR888 into RGB888.
void bgrToRgb(uchar *to, const uchar *from, int width);

// `rows` rows of `rowBytes` from one stride to another, each through the
// writer of `width` pixels where there is one.
void copyRows(uchar *to, qint64 toStride, const uchar *from, qint64 fromStride, qint64 rowBytes, int rows,
              void (*writer)(uchar *, const uchar *, int) = nullptr, int width = 0);

// Each word of `wordBytes` (2 or 4) of the row's first `rowBytes`, byte
// order reversed.
void swapBytes(uchar *row, qint64 rowBytes, int wordBytes);
// Each pixel of `samples` samples of `sampleBytes` bytes from alpha first to
// alpha last.
void moveAlphaLast(uchar *row, int width, int samples, int sampleBytes);

// The fourth of each pixel's four samples of `sampleBytes` bytes made
// opaque: every bit set.
void makeFourthOpaque(uchar *row, int width, int sampleBytes);

} // namespace ImageRows

#endif // COCOAIMAGEROWS_H
