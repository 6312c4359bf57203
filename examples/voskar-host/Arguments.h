// A command's arguments, read by the command's own usage text, so that what
// "help" shows and what the command accepts cannot drift apart.
//
// Usage elements: "[--flag]", "[--name VALUE]", "NAME" (required), "[NAME]"
// (optional), "NAME..." (one or more) and "[NAME...]" (any number). Options
// go anywhere, also as "--name=VALUE"; "--" ends them.
#ifndef ARGUMENTS_H
#define ARGUMENTS_H

#include <QtCore/QMap>
#include <QtCore/QStringList>

// A missing, extra or unknown argument, or a bad value: the message names the
// argument at fault. The host prints it with the command's usage, status 2.
struct UsageError
{
    QString message;
};

class Arguments
{
public:
    // Throws UsageError.
    static Arguments parse(const QString &usage, const QStringList &given);

    // A flag, or an option with a value, that was given.
    bool isSet(const QString &option) const { return m_options.contains(option); }
    QString value(const QString &option, const QString &fallback = QString()) const
    {
        return m_options.value(option, fallback);
    }
    // A positional argument by its usage name; the repeated one as a list.
    bool has(const QString &name) const { return m_positionals.contains(name); }
    QString positional(const QString &name, const QString &fallback = QString()) const
    {
        return m_positionals.value(name, QStringList(fallback)).value(0);
    }
    QStringList list(const QString &name) const { return m_positionals.value(name); }

private:
    QMap<QString, QString> m_options;
    QMap<QString, QStringList> m_positionals;
};

// Checks shared by the commands; each throws UsageError naming `name`.
namespace Check {
// One of `choices`, written as in the usage ("enable|disable").
QString choice(const QString &choices, const QString &value);
// A whole number that fits an int.
int wholeNumber(const QString &name, const QString &value);
// A number that fits the platform's NSInteger.
qint64 integer(const QString &name, const QString &value);
// An absolute path: the framework's paths always are.
QString absolutePath(const QString &name, const QString &value);
} // namespace Check

#endif // ARGUMENTS_H
