// A host's Objective-C++ under manual reference counting, for the static
// analyzer of the Objective-C++ check: it must see each conversion's result
// as the caller's, which only the public headers' ownership marks tell it.
// Each line marked "leaked" must be reported as a leak, and nothing else.
#include <CocoaData.h>
#include <CocoaDate.h>
#include <CocoaImage.h>
#include <CocoaString.h>

void keepsEveryResult(const QImage &image, const QPixmap &pixmap, const QIcon &icon)
{
    NSImage *fromImage = CocoaImage::toNSImage(image); // leaked
    NSImage *fromPixmap = CocoaImage::toNSImage(pixmap); // leaked
    NSImage *fromIcon = CocoaImage::toNSImage(icon); // leaked
    CFStringRef string = CocoaString::toCFStringRef(QStringLiteral("kept")); // leaked
    CFDataRef data = CocoaData::toCFDataRef(QByteArray("kept")); // leaked
    CFStringRef text = CocoaDate::toCFString(QDateTime::currentDateTime(), QStringLiteral("yyyy")); // leaked
    CFDateRef date = CocoaDate::toCFDateRef(QDateTime::currentDateTime()); // leaked
    (void)fromImage;
    (void)fromPixmap;
    (void)fromIcon;
    (void)string;
    (void)data;
    (void)text;
    (void)date;
}

// As the reference says: -release or CFRelease for an image, CFRelease for
// the rest.
void releasesEveryResult(const QImage &image, const QPixmap &pixmap, const QIcon &icon)
{
    NSImage *fromImage = CocoaImage::toNSImage(image);
    NSImage *fromPixmap = CocoaImage::toNSImage(pixmap);
    NSImage *fromIcon = CocoaImage::toNSImage(icon);
    CFStringRef string = CocoaString::toCFStringRef(QStringLiteral("released"));
    CFDataRef data = CocoaData::toCFDataRef(QByteArray("released"));
    CFStringRef text = CocoaDate::toCFString(QDateTime::currentDateTime(), QStringLiteral("yyyy"));
    CFDateRef date = CocoaDate::toCFDateRef(QDateTime::currentDateTime());
    [fromImage release];
    CFRelease(fromPixmap);
    [fromIcon release];
    if (string)
        CFRelease(string);
    if (data)
        CFRelease(data);
    if (text)
        CFRelease(text);
    if (date)
        CFRelease(date);
}
