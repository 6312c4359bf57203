// The row copies and swizzles of CocoaImage. The writers work on whole
// 32-bit words so that the compiler turns their loops into vector code, and
// where the machine has AVX2 a version of its wider vectors is chosen at load:
// the swizzle then costs no more than the copy it rides on.
#include "CocoaImageRows.h"

#include <algorithm>
#include <cstring>

// Under ThreadSanitizer the version chooser is instrumented too, and runs
// while the library is being relocated, before the sanitizer's calls can be
// reached: the program dies at load.
#if defined(__SANITIZE_THREAD__)
#    define VOSKARCOCOA_THREAD_SANITIZED
#elif defined(__has_feature)
#    if __has_feature(thread_sanitizer)
#        define VOSKARCOCOA_THREAD_SANITIZED
#    endif
#endif
#if defined(__x86_64__) && defined(__ELF__) && !defined(VOSKARCOCOA_THREAD_SANITIZED)
#    define VOSKARCOCOA_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#    define VOSKARCOCOA_WIDE_VECTORS
#endif

namespace ImageRows {
namespace {

// 0xAARRGGBB to the word whose bytes in memory are R, G, B, A.
inline quint32 rgbaWordOf(quint32 argb)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    return (argb & 0xff00ff00u) | ((argb >> 16) & 0xffu) | ((argb & 0xffu) << 16);
#else
    return (argb << 8) | (argb >> 24);
#endif
}

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr quint32 kOpaqueByte = 0xff000000u;
#else
constexpr quint32 kOpaqueByte = 0xffu;
#endif

} // namespace

// Both rows hold 32-bit words: QImage aligns its rows to 4 bytes, and the
// platform's rows of 32-bit pixels are whole words from an aligned block.
VOSKARCOCOA_WIDE_VECTORS void argbToRgba(uchar *to, const uchar *from, int width)
{
    quint32 *out = reinterpret_cast<quint32 *>(to);
    const quint32 *in = reinterpret_cast<const quint32 *>(from);
    for (int x = 0; x < width; ++x)
        out[x] = rgbaWordOf(in[x]);
}

VOSKARCOCOA_WIDE_VECTORS void rgbToRgbx(uchar *to, const uchar *from, int width)
{
    quint32 *out = reinterpret_cast<quint32 *>(to);
    const quint32 *in = reinterpret_cast<const quint32 *>(from);
    for (int x = 0; x < width; ++x)
        out[x] = rgbaWordOf(in[x]) | kOpaqueByte;
}

void bgrToRgb(uchar *to, const uchar *from, int width)
{
    for (int x = 0; x < width; ++x, to += 3, from += 3) {
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
    }
}

void copyRows(uchar *to, qint64 toStride, const uchar *from, qint64 fromStride, qint64 rowBytes, int rows,
              void (*writer)(uchar *, const uchar *, int), int width)
{
    if (writer) {
        for (int row = 0; row < rows; ++row)
            writer(to + row * toStride, from + row * fromStride, width);
        return;
    }
    // One copy when both are unpadded alike.
    if (toStride == fromStride && toStride == rowBytes) {
        std::memcpy(to, from, size_t(rowBytes * rows));
        return;
    }
    for (int row = 0; row < rows; ++row)
        std::memcpy(to + row * toStride, from + row * fromStride, size_t(rowBytes));
}

void swapBytes(uchar *row, qint64 rowBytes, int wordBytes)
{
    for (qint64 i = 0; i + wordBytes <= rowBytes; i += wordBytes)
        std::reverse(row + i, row + i + wordBytes);
}

void moveAlphaLast(uchar *row, int width, int samples, int sampleBytes)
{
    const int pixelBytes = samples * sampleBytes;
    for (int x = 0; x < width; ++x, row += pixelBytes)
        std::rotate(row, row + sampleBytes, row + pixelBytes);
}

void makeFourthOpaque(uchar *row, int width, int sampleBytes)
{
    for (int x = 0; x < width; ++x, row += 4 * sampleBytes)
        std::memset(row + 3 * sampleBytes, 0xff, size_t(sampleBytes));
}

} // namespace ImageRows
