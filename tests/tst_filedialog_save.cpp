// Saving goes to the toolkit's own dialog, driven here on the offscreen
// platform by a timer, as a user would.
#include "CocoaFileDialog.h"

#include "SimulatedPlatformTest.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include <functional>

namespace {

// What the toolkit's dialog was opened with.
struct Seen
{
    bool found = false;
    QString title;
    QString directory;
    QStringList nameFilters;
    QString selectedNameFilter;
    QFileDialog::Options options;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
};

QString canonical(const QString &path) { return QFileInfo(path).canonicalFilePath(); }

} // namespace

class SaveDialogTest : public SimulatedPlatformTest
{
protected:
    void SetUp() override
    {
        SimulatedPlatformTest::SetUp();
        // A platform theme with dialogs of its own would take the call away
        // from the toolkit's widget dialog, which the test drives.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        ASSERT_TRUE(m_folder.isValid());
    }

    // Calls getSaveFileName; `act` handles the dialog once it is up.
    QString save(QString *selectedFilter, const std::function<void(QFileDialog *)> &act)
    {
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll.stop();
            m_seen = Seen{true,
                          dialog->windowTitle(),
                          canonical(dialog->directory().absolutePath()),
                          dialog->nameFilters(),
                          dialog->selectedNameFilter(),
                          dialog->options(),
                          dialog->acceptMode()};
            act(dialog);
        });
        poll.start();
        // Nobody is there to answer a dialog the test failed to find.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        watchdog.start(20000);
        return CocoaFileDialog::getSaveFileName(nullptr, QStringLiteral("Save report"), m_folder.path(),
                                                QStringLiteral("Images (*.png);;Text (*.txt)"), selectedFilter);
    }

    QTemporaryDir m_folder;
    Seen m_seen;
};

TEST_F(SaveDialogTest, ToolkitDialogGetsEverythingAndItsAnswerStands)
{
    const QString chosen = m_folder.filePath(QStringLiteral("report.txt"));
    QString selectedFilter = QStringLiteral("Images (*.png)");
    const QString result = save(&selectedFilter, [&](QFileDialog *dialog) {
        dialog->selectNameFilter(QStringLiteral("Text (*.txt)"));
        dialog->selectFile(chosen);
        QMetaObject::invokeMethod(dialog, "accept"); // as the dialog's own Save button does
    });

    ASSERT_TRUE(m_seen.found);
    EXPECT_EQ(m_seen.title, QStringLiteral("Save report"));
    EXPECT_EQ(m_seen.directory, canonical(m_folder.path()));
    EXPECT_EQ(m_seen.nameFilters, QStringList({QStringLiteral("Images (*.png)"), QStringLiteral("Text (*.txt)")}));
    EXPECT_EQ(m_seen.selectedNameFilter, QStringLiteral("Images (*.png)"));
    EXPECT_EQ(m_seen.options, QFileDialog::Options());
    EXPECT_EQ(m_seen.acceptMode, QFileDialog::AcceptSave);

    EXPECT_EQ(canonical(QFileInfo(result).path()), canonical(m_folder.path()));
    EXPECT_EQ(QFileInfo(result).fileName(), QStringLiteral("report.txt"));
    EXPECT_EQ(selectedFilter, QStringLiteral("Text (*.txt)")) << "the toolkit's own write-back";
    EXPECT_TRUE(CocoaSimulation::journal().empty()) << "no native panel takes part";
}

TEST_F(SaveDialogTest, CancelledGivesWhatTheToolkitGives)
{
    QString selectedFilter = QStringLiteral("Text (*.txt)");
    const QString result = save(&selectedFilter, [](QFileDialog *dialog) { dialog->reject(); });

    ASSERT_TRUE(m_seen.found);
    EXPECT_TRUE(result.isEmpty());
    EXPECT_EQ(selectedFilter, QStringLiteral("Text (*.txt)"));
    EXPECT_TRUE(CocoaSimulation::journal().empty());
}
