// What the framework hands over under the Create rule, given back with the
// release of CocoaRelease.h, which is the one include a host needs for it on
// every backend: nothing is left alive.
#include "CocoaData.h"
#include "CocoaDate.h"
#include "CocoaImage.h"
#include "CocoaRelease.h"
#include "CocoaString.h"

#include "NativeObjectsTest.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtGui/QImage>

#include <functional>

class ReleaseTest : public NativeObjectsTest
{
};

TEST_F(ReleaseTest, EveryCreatedReferenceGoesBack)
{
    const QDateTime moment(QDate(2024, 2, 29), QTime(12, 30), Qt::UTC);
    QImage image(4, 2, QImage::Format_RGBA8888);
    image.fill(Qt::red);
    const std::vector<std::function<CFTypeRef()>> made = {
        [] { return CFTypeRef(CocoaString::toCFStringRef(QStringLiteral("released"))); },
        [] { return CFTypeRef(CocoaData::toCFDataRef(QByteArray("released"))); },
        [&] { return CFTypeRef(CocoaDate::toCFDateRef(moment)); },
        [&] { return CFTypeRef(CocoaDate::toCFString(moment, QStringLiteral("yyyy"))); },
        [&] { return CFTypeRef(CocoaImage::toNSImage(image)); }};
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        CFTypeRef reference = made[i]();
        ASSERT_NE(reference, nullptr);
        CFRetain(reference);
        CFRelease(reference);
        CFRelease(reference);
    }
}
