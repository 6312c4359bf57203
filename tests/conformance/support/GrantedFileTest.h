// Fixture for the bookmark cases: a file the user has granted, in a folder
// of the case's own, and the registered controller cleared before the
// live-object check, since it holds the URLs of its bookmarks.
#ifndef GRANTEDFILETEST_H
#define GRANTEDFILETEST_H

#include "CocoaDocumentController.h"
#include "NativeObjectsTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

class GrantedFileTest : public NativeObjectsTest
{
protected:
    void SetUp() override
    {
        NativeObjectsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        file = QDir(folder.path()).filePath(QStringLiteral("granted.txt"));
        QFile granted(file);
        ASSERT_TRUE(granted.open(QIODevice::WriteOnly));
    }

    void TearDown() override
    {
        CocoaDocumentController::registerInstance(nullptr);
        NativeObjectsTest::TearDown();
    }

    QTemporaryDir folder;
    QString file;
};

#endif // GRANTEDFILETEST_H
