// A toolkit image's pixels as bytes, and 16-bit samples in a byte order: how
// the image tests write what a platform bitmap holds and read back what the
// framework made.
#ifndef IMAGEBYTES_H
#define IMAGEBYTES_H

#include <QtGui/QImage>

#include <cstdint>
#include <initializer_list>
#include <vector>

// Each row's pixels without the padding at its end, top row first.
inline std::vector<std::uint8_t> rowsOf(const QImage &image)
{
    std::vector<std::uint8_t> bytes;
    const int rowBytes = (image.width() * image.depth() + 7) / 8;
    for (int y = 0; y < image.height(); ++y)
        bytes.insert(bytes.end(), image.constScanLine(y), image.constScanLine(y) + rowBytes);
    return bytes;
}

// 16-bit samples as the host holds them, in either byte order.
inline std::vector<std::uint8_t> samples16(std::initializer_list<std::uint16_t> values, bool bigEndian)
{
    std::vector<std::uint8_t> bytes;
    for (std::uint16_t value : values) {
        const std::uint8_t high = std::uint8_t(value >> 8), low = std::uint8_t(value);
        bytes.insert(bytes.end(), {bigEndian ? high : low, bigEndian ? low : high});
    }
    return bytes;
}

#endif // IMAGEBYTES_H
