// What the toolkit wrote to its log while a scope lived: a host that runs
// with QT_FATAL_WARNINGS would have ended at the first warning.
#ifndef QTWARNINGSCAUGHT_H
#define QTWARNINGSCAUGHT_H

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <string>
#include <vector>

class QtWarningsCaught
{
public:
    QtWarningsCaught() : m_previous(qInstallMessageHandler(&QtWarningsCaught::note)) { }
    ~QtWarningsCaught()
    {
        qInstallMessageHandler(m_previous);
        caught().clear();
    }

    QtWarningsCaught(const QtWarningsCaught &) = delete;
    QtWarningsCaught &operator=(const QtWarningsCaught &) = delete;

    // Each warning, critical or fatal message, oldest first.
    static std::vector<std::string> &caught()
    {
        static std::vector<std::string> messages;
        return messages;
    }

private:
    static void note(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            caught().push_back(message.toStdString());
    }

    QtMessageHandler m_previous;
};

#endif // QTWARNINGSCAUGHT_H
