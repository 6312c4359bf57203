// A notification's user information: any QVariant tree to the platform's
// dictionary and back. A tree of property-list values nested no deeper than
// the limit must cross and come back as the reference's table gives it
// (integers as qlonglong, past the signed range qulonglong, floats as double,
// a null string as an empty one, lists of strings as lists, hashes as maps,
// dates in local time to the millisecond); any other tree must be refused,
// leaving nothing behind.
//
// Input: a tree read depth first, each node a kind byte, then its value
// (numbers, strings, bytes), or for a container its element count.
#include "FuzzSupport.h"
#include "UserInfoValues.h"

#include "CocoaAutoReleasePool.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QMap>
#include <QtCore/QUrl>

#include <climits>
#include <cmath>

namespace {

// The deepest the input is let build: past the framework's limit.
constexpr int kDeepestBuilt = UserInfoValues::kMostDepth + 4;

struct Built
{
    QVariant value;
    QVariant expected; // what comes back, where `crosses`
    bool crosses = true;
    int depth = 0; // levels of containers, this one included
};

QString stringFrom(FuzzedDataProvider &input)
{
    return Fuzz::fromUnits(Fuzz::unitsFromBytes(input.ConsumeRandomLengthString(24)));
}

QDateTime dateFrom(FuzzedDataProvider &input)
{
    const qint64 milliseconds = input.ConsumeIntegralInRange<qint64>(-400000000000000LL, 400000000000000LL);
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

Built scalar(QVariant value, QVariant expected) { return Built{std::move(value), std::move(expected), true, 0}; }

Built refused(QVariant value) { return Built{std::move(value), QVariant(), false, 0}; }

Built build(FuzzedDataProvider &input, int depth);

void addTo(Built &made, const Built &element)
{
    made.crosses = made.crosses && element.crosses;
    made.depth = std::max(made.depth, element.depth + 1);
}

// A list (0), map (1), string list (2) or hash (3) of up to three elements;
// of equal keys the last stays, as in the map itself.
Built container(FuzzedDataProvider &input, int depth, int kind)
{
    const int count = input.ConsumeIntegralInRange<int>(0, 3);
    QVariantList list;
    QVariantList expectedList;
    QStringList strings;
    QMap<QString, Built> entries;
    Built made{QVariant(), QVariant(), true, 1};
    for (int i = 0; i < count; ++i) {
        const QString key = stringFrom(input);
        const Built element = kind == 2 ? scalar(stringFrom(input), QVariant()) : build(input, depth + 1);
        if (kind == 0) {
            addTo(made, element);
            list.append(element.value);
            expectedList.append(element.expected);
        } else if (kind == 2) {
            addTo(made, element);
            strings.append(element.value.toString());
            expectedList.append(element.value.toString().isNull() ? QString(QLatin1String("")) : element.value);
        } else {
            entries.insert(key, element);
        }
    }
    QVariantMap map;
    QVariantHash hash;
    QVariantMap expectedMap;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        addTo(made, entry.value());
        map.insert(entry.key(), entry.value().value);
        hash.insert(entry.key(), entry.value().value);
        expectedMap.insert(entry.key(), entry.value().expected);
    }
    switch (kind) {
    case 0:
        made.value = list;
        made.expected = expectedList;
        break;
    case 1:
        made.value = map;
        made.expected = QVariant(expectedMap);
        break;
    case 2:
        made.value = strings;
        made.expected = expectedList;
        break;
    default:
        made.value = hash;
        made.expected = QVariant(expectedMap);
        break;
    }
    return made;
}

// A value, and what the reference says comes back.
Built build(FuzzedDataProvider &input, int depth)
{
    const int kind = input.ConsumeIntegralInRange<int>(0, depth < kDeepestBuilt ? 19 : 15);
    switch (kind) {
    case 0: {
        const QString text = stringFrom(input);
        return scalar(text, text.isNull() ? QString(QLatin1String("")) : text);
    }
    case 1: {
        const bool truth = input.ConsumeBool();
        return scalar(truth, truth);
    }
    case 2: {
        const int number = input.ConsumeIntegral<int>();
        return scalar(number, qlonglong(number));
    }
    case 3: {
        const uint number = input.ConsumeIntegral<uint>();
        return scalar(number, qlonglong(number));
    }
    case 4: {
        const qlonglong number = input.ConsumeIntegral<qlonglong>();
        return scalar(number, number);
    }
    case 5: {
        const qulonglong number = input.ConsumeIntegral<qulonglong>();
        return scalar(number, number <= qulonglong(LLONG_MAX) ? QVariant(qlonglong(number)) : QVariant(number));
    }
    case 6: {
        const double number = input.ConsumeFloatingPoint<double>();
        return scalar(number, number);
    }
    case 7: {
        const float number = input.ConsumeFloatingPoint<float>();
        return scalar(QVariant::fromValue(number), double(number));
    }
    case 8: {
        const short number = input.ConsumeIntegral<short>();
        return scalar(QVariant::fromValue(number), qlonglong(number));
    }
    case 9: {
        const QDateTime moment = dateFrom(input);
        const int year = moment.date().year();
        if (year < 1 || year > 9999)
            return refused(moment);
        return scalar(moment, moment.toLocalTime());
    }
    case 10: {
        const QByteArray bytes = QByteArray::fromStdString(input.ConsumeRandomLengthString(24));
        return scalar(bytes, bytes);
    }
    case 11: return refused(QVariant());
    case 12: return refused(QDate(2024, 5, 1));
    case 13: return refused(QUrl(stringFrom(input)));
    case 14: return refused(QDateTime());
    case 15: {
        const ulong number = input.ConsumeIntegral<ulong>();
        return scalar(QVariant::fromValue(number),
                      number <= ulong(LLONG_MAX) ? QVariant(qlonglong(number)) : QVariant(qulonglong(number)));
    }
    default: return container(input, depth, kind - 16);
    }
}

// Same type and value, all the way down; NaN is NaN, and dates the same moment.
bool same(const QVariant &a, const QVariant &b)
{
    if (a.userType() != b.userType())
        return false;
    switch (a.userType()) {
    case QMetaType::Double: {
        const double x = a.toDouble(), y = b.toDouble();
        return x == y ? std::signbit(x) == std::signbit(y) : std::isnan(x) && std::isnan(y);
    }
    case QMetaType::QDateTime:
        return a.toDateTime().toMSecsSinceEpoch() == b.toDateTime().toMSecsSinceEpoch()
            && a.toDateTime().timeSpec() == b.toDateTime().timeSpec();
    case QMetaType::QVariantList: {
        const QVariantList x = a.toList(), y = b.toList();
        if (x.size() != y.size())
            return false;
        for (int i = 0; i < x.size(); ++i) {
            if (!same(x[i], y[i]))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap x = a.toMap(), y = b.toMap();
        if (x.keys() != y.keys())
            return false;
        for (auto entry = x.cbegin(); entry != x.cend(); ++entry) {
            if (!same(entry.value(), y.value(entry.key())))
                return false;
        }
        return true;
    }
    default: return a == b;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const Built tree = container(input, 1, 1);
    const bool crosses = tree.crosses && tree.depth <= UserInfoValues::kMostDepth;

    Fuzz::beginInput();
    {
        const CocoaAutoReleasePool pool;
        NSDictionary *native = UserInfoValues::toNative(tree.value.toMap());
        FUZZ_CHECK((native != nullptr) == crosses,
                   crosses ? "a tree of property lists was refused" : "a tree it must refuse crossed");
        if (native) {
            const QVariantMap back = UserInfoValues::toQt(native);
            FUZZ_CHECK(same(back, tree.expected), "the tree came back changed");
        }
    }
    Fuzz::endInput();
    return 0;
}
