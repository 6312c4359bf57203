// TIFF data of the simulated images, written with libtiff.
#include "SimulationTiffImageModel.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace sim {
namespace {

// The in-memory file libtiff writes into.
struct MemoryFile
{
    // Grows in writeBytes and is never shortened, since libtiff goes back to fill in offsets after
    // later data is written.
    std::string bytes;
    // May lie past the end after a seek: readBytes then gives nothing, and writeBytes fills the
    // gap with zeros.
    std::uint64_t position = 0;
};

MemoryFile *fileOf(thandle_t handle) { return static_cast<MemoryFile *>(handle); }

// Enough for tiffImage, which writes a single directory and so has no earlier one to link to.
tmsize_t readNothing(thandle_t, void *, tmsize_t) { return 0; }

tmsize_t readBytes(thandle_t handle, void *buffer, tmsize_t size)
{
    MemoryFile *file = fileOf(handle);
    // Besides reporting the end of the file, this keeps the subtraction below from wrapping when
    // the position lies past the end.
    if (file->position >= file->bytes.size())
        return 0;
    // A read across the end is cut short: with 10 bytes, position 8 and size 4, it gives 2.
    const std::size_t count = std::min(std::size_t(size), file->bytes.size() - std::size_t(file->position));
    std::memcpy(buffer, file->bytes.data() + file->position, count);
    file->position += count;
    return tmsize_t(count);
}

tmsize_t writeBytes(thandle_t handle, void *buffer, tmsize_t size)
{
    MemoryFile *file = fileOf(handle);
    const std::size_t end = std::size_t(file->position) + std::size_t(size);
    // Grows only when the write passes the end. With 8 bytes held, 4 written at position 0 replace
    // the first half, while 8 written at position 4 make it 12 bytes long.
    if (file->bytes.size() < end)
        file->bytes.resize(end);
    std::memcpy(&file->bytes[std::size_t(file->position)], buffer, std::size_t(size));
    file->position = end;
    return size;
}

toff_t seekTo(thandle_t handle, toff_t offset, int whence)
{
    MemoryFile *file = fileOf(handle);
    // The offset type is unsigned, so a step backwards arrives as a wrapped value and the addition
    // wraps back to the right position.
    const toff_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? file->bytes.size() : 0;
    file->position = base + offset;
    return file->position;
}

// The MemoryFile belongs to the function that opened it, so its bytes can still be read after
// TIFFClose.
int closeFile(thandle_t) { return 0; }

toff_t sizeOf(thandle_t handle) { return fileOf(handle)->bytes.size(); }

// Zero tells libtiff that no mapping is available, so it goes through the read callback.
int mapNothing(thandle_t, void **, toff_t *) { return 0; }

void unmapNothing(thandle_t, void *, toff_t) { }

void setRGBAFields(TIFF *tiff, int width, int height)
{
    // Marks the fourth sample as straight alpha, so colours are stored without being multiplied by
    // it.
    const std::uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, std::uint32_t(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, std::uint32_t(height));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 4);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    // Puts the whole image into one strip. The fields belong to one directory, so they are set
    // again for each page, before its first scanline.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, std::uint32_t(height));
}

bool writePage(TIFF *tiff, const TiffPage &page)
{
    // Too few bytes would make the row copies run past the vector; surplus bytes are ignored.
    if (page.width <= 0 || page.height <= 0 || page.rgba.size() < std::size_t(page.width) * page.height * 4)
        return false;
    setRGBAFields(tiff, page.width, page.height);
    std::vector<std::uint8_t> row(std::size_t(page.width) * 4);
    for (int y = 0; y < page.height; ++y) {
        // Row y starts at y times the row size: for a width of 2, row 1 starts at byte 8. The copy
        // is needed because TIFFWriteScanline takes a writable buffer and the page is const.
        std::copy_n(page.rgba.begin() + std::ptrdiff_t(row.size()) * y, row.size(), row.begin());
        if (TIFFWriteScanline(tiff, row.data(), std::uint32_t(y), 0) != 1)
            return false;
    }
    // Finishes this page's directory and begins a fresh one, so that the next page is added rather
    // than overwriting this one.
    return TIFFWriteDirectory(tiff) == 1;
}

TiffPage readPage(TIFF *tiff)
{
    TiffPage page;
    std::uint32_t width = 0, height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    // A missing tag leaves its zero and is refused as well. The upper bound limits the raster to
    // 4096 x 4096 pixels of 4 bytes, 64 MiB.
    if (width == 0 || height == 0 || width > 4096 || height > 4096)
        return page;
    std::vector<std::uint32_t> raster(std::size_t(width) * height);
    if (!TIFFReadRGBAImageOriented(tiff, width, height, raster.data(), ORIENTATION_TOPLEFT, 0))
        return page;
    // The size is set only once the pixels are read, so a width of 0 tells tiffPagesOf that the
    // page failed.
    page.width = int(width);
    page.height = int(height);
    // libtiff packs each pixel into one 32-bit number; its macros take out the channels whatever
    // the machine's byte order.
    for (std::uint32_t pixel : raster) {
        const std::uint8_t rgba[] = {std::uint8_t(TIFFGetR(pixel)), std::uint8_t(TIFFGetG(pixel)),
                                     std::uint8_t(TIFFGetB(pixel)), std::uint8_t(TIFFGetA(pixel))};
        page.rgba.insert(page.rgba.end(), rgba, rgba + 4);
    }
    return page;
}

// libtiff reports what it cannot read on stderr unless told otherwise.
void quietLibtiff()
{
    // The handlers are global to libtiff, so they stay off for later writes too.
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
}

} // namespace

std::string tiffImageOfPages(const std::vector<TiffPage> &pages)
{
    if (pages.empty())
        return std::string();
    MemoryFile file;
    // Linking a page to the one before reads back what was written.
    TIFF *tiff = TIFFClientOpen("image", "w", &file, readBytes, writeBytes, seekTo, closeFile, sizeOf, mapNothing,
                                unmapNothing);
    if (!tiff)
        return std::string();
    bool written = true;
    // After the first failure the remaining pages are skipped, but the loop still runs on to the
    // close.
    for (const TiffPage &page : pages)
        written = written && writePage(tiff, page);
    // Closing flushes what libtiff still holds, so the bytes must not be taken before this.
    TIFFClose(tiff);
    return written ? file.bytes : std::string();
}

std::vector<TiffPage> tiffPagesOf(const std::string &bytes)
{
    quietLibtiff();
    MemoryFile file{bytes, 0};
    std::vector<TiffPage> pages;
    TIFF *tiff = TIFFClientOpen("image", "rm", &file, readBytes, writeBytes, seekTo, closeFile, sizeOf, mapNothing,
                                unmapNothing);
    if (!tiff)
        return pages;
    // Opening for reading already loads the first directory, so the page is read before moving on.
    // A page that fails ends the list, and those before it are kept.
    do {
        TiffPage page = readPage(tiff);
        if (page.width == 0)
            break;
        pages.push_back(std::move(page));
    } while (TIFFReadDirectory(tiff) == 1);
    TIFFClose(tiff);
    return pages;
}

std::string tiffImage(int width, int height, std::uint32_t argb)
{
    if (width <= 0 || height <= 0)
        return std::string();
    MemoryFile file;
    TIFF *tiff = TIFFClientOpen("icon", "w", &file, readNothing, writeBytes, seekTo, closeFile, sizeOf, mapNothing,
                                unmapNothing);
    if (!tiff)
        return std::string();
    setRGBAFields(tiff, width, height);

    // The shifts reorder ARGB to RGBA, and the casts keep the low 8 bits: 0x80FF0000 becomes FF,
    // 00, 00, 80.
    const std::uint8_t pixel[]
        = {std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb), std::uint8_t(argb >> 24)};
    std::vector<std::uint8_t> row(std::size_t(width) * 4);
    // One row is filled once and written for each line, since the image has a single colour.
    for (std::size_t x = 0; x < std::size_t(width); ++x)
        std::copy(pixel, pixel + 4, row.begin() + std::ptrdiff_t(x * 4));
    bool written = true;
    for (int y = 0; y < height && written; ++y)
        written = TIFFWriteScanline(tiff, row.data(), std::uint32_t(y), 0) == 1;
    // No directory was written explicitly; closing writes it, which completes the file.
    TIFFClose(tiff);
    return written ? file.bytes : std::string();
}

} // namespace sim
