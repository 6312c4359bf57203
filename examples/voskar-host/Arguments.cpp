/*
 * Reads a command's arguments against its usage text. parse() has the usage split by elements()
 * and sorted by syntaxOf(), then walks the given arguments once to part options from positionals,
 * and last hands the positionals out by name. The first mismatch throws a UsageError, so a caller
 * gets a complete Arguments or none. The Check functions stand apart from this: each judges a
 * single value and returns it, as a number where one is asked for.
 */
#include "Arguments.h"

#include <QtCore/QDir>

namespace {

// The order of the required and optional names matters, as parse() hands out positionals in it;
// options are looked up by name.
struct Syntax
{
    QMap<QString, QString> options; // name to value name; empty for a flag
    QStringList required;
    QStringList optional;
    QString repeated; // empty when there is none
    bool repeatedRequired = false;
};

// "[--max N] [--clear] PATH..." into its elements; a bracketed group is one.
QStringList elements(const QString &usage)
{
    QStringList result;
    QString current;
    int depth = 0;
    for (QChar c : usage) {
        if (c == QLatin1Char(' ') && depth == 0) {
            if (!current.isEmpty())
                result << current;
            current.clear();
            continue;
        }
        // The depth keeps the space in "[--max N]" from splitting it. The brackets stay in the
        // text, since syntaxOf() tells optional elements by them.
        depth += c == QLatin1Char('[') ? 1 : c == QLatin1Char(']') ? -1 : 0;
        current += c;
    }
    if (!current.isEmpty())
        result << current;
    return result;
}

Syntax syntaxOf(const QString &usage)
{
    Syntax syntax;
    for (QString element : elements(usage)) {
        const bool bracketed = element.startsWith(QLatin1Char('['));
        if (bracketed)
            element = element.mid(1, element.size() - 2);
        if (element.startsWith(QLatin1String("--"))) {
            // "--max N" gives "--max" with "N"; "--clear" gives an empty value name, the mark of a
            // flag. Brackets leave no trace here, so parse() never demands an option.
            syntax.options.insert(element.section(QLatin1Char(' '), 0, 0), element.section(QLatin1Char(' '), 1));
        } else if (element.endsWith(QLatin1String("..."))) {
            syntax.repeated = element.chopped(3);
            syntax.repeatedRequired = !bracketed;
        } else {
            (bracketed ? syntax.optional : syntax.required) << element;
        }
    }
    return syntax;
}

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// "enable|disable" reads "enable or disable" in a message.
QString spoken(QString name) { return name.replace(QLatin1Char('|'), QLatin1String(" or ")); }

} // namespace

// The usage must hold the arguments alone: a command word in it would count as a required
// positional.
Arguments Arguments::parse(const QString &usage, const QStringList &given)
{
    const Syntax syntax = syntaxOf(usage);
    Arguments arguments;
    QStringList positionals;
    bool optionsEnded = false;
    for (int i = 0; i < given.size(); ++i) {
        const QString &argument = given.at(i);
        // A single dash makes no option, so "-5" is a positional.
        if (optionsEnded || !argument.startsWith(QLatin1String("--"))) {
            positionals << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        if (!syntax.options.contains(name))
            throw UsageError{QStringLiteral("unknown option ") + name};
        const QString valueName = syntax.options.value(name);
        const bool inlineValue = argument.contains(QLatin1Char('='));
        if (valueName.isEmpty() && inlineValue)
            throw UsageError{name + QStringLiteral(" takes no value")};
        if (valueName.isEmpty()) {
            // The key's presence is what isSet() tests. An option given twice keeps its last
            // value, as insert() replaces.
            arguments.m_options.insert(name, QString());
        } else if (inlineValue) {
            // Only the first "=" divides: "--name=a=b" gives "a=b", and "--name=" an empty value.
            arguments.m_options.insert(name, argument.section(QLatin1Char('='), 1));
        } else if (i + 1 < given.size()) {
            // The next argument is taken whatever it looks like, even "--"; advancing i keeps the
            // loop from reading it again.
            arguments.m_options.insert(name, given.at(++i));
        } else {
            throw UsageError{name + QStringLiteral(" needs a value (") + valueName + QLatin1Char(')')};
        }
    }

    // Required names are served first, wherever they stand: "[A] B" with one argument fills B and
    // leaves A absent.
    int next = 0;
    for (const QString &name : syntax.required) {
        if (next == positionals.size())
            throw UsageError{spoken(name) + QStringLiteral(" is missing")};
        arguments.m_positionals.insert(name, QStringList(positionals.at(next++)));
    }
    for (const QString &name : syntax.optional) {
        if (next < positionals.size())
            arguments.m_positionals.insert(name, QStringList(positionals.at(next++)));
    }
    if (!syntax.repeated.isEmpty()) {
        if (syntax.repeatedRequired && next == positionals.size())
            throw UsageError{syntax.repeated + QStringLiteral(" is missing")};
        // Stored even when nothing is left for "[NAME...]", so has() is then true and list()
        // empty.
        arguments.m_positionals.insert(syntax.repeated, positionals.mid(next));
        next = positionals.size();
    }
    if (next < positionals.size())
        throw UsageError{QStringLiteral("unexpected argument ") + quoted(positionals.at(next))};
    return arguments;
}

namespace Check {

QString choice(const QString &choices, const QString &value)
{
    if (!choices.split(QLatin1Char('|')).contains(value))
        throw UsageError{QStringLiteral("expected ") + spoken(choices) + QStringLiteral(", not ") + quoted(value)};
    return value;
}

int wholeNumber(const QString &name, const QString &value)
{
    bool ok = false;
    // Text that is no number and a number out of range, such as 2147483648, both clear ok.
    const int number = value.toInt(&ok);
    if (!ok)
        throw UsageError{name + QStringLiteral(" must be a whole number from -2147483648 to 2147483647, not ")
                         + quoted(value)};
    return number;
}

qint64 integer(const QString &name, const QString &value)
{
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok)
        throw UsageError{name + QStringLiteral(" must be a whole number, not ") + quoted(value)};
    return number;
}

QString absolutePath(const QString &name, const QString &value)
{
    // The path is neither cleaned nor looked up on disk; "~/Notes" is refused as relative.
    if (value.isEmpty() || !QDir::isAbsolutePath(value))
        throw UsageError{name + QStringLiteral(" must be an absolute path, not ") + quoted(value)};
    return value;
}

} // namespace Check
