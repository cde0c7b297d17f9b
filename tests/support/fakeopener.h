#pragma once
// A fake desktop opener first on the PATH, for a scope: "xdg-open" that
// writes its arguments, one a line, to a file and ends with a given exit
// status. With no opener at all, the PATH holds only an empty folder.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class FakeOpener {
public:
    enum class Absent { Everything };
    explicit FakeOpener(int exitStatus) : oldPath_(qgetenv("PATH")) {
        QFile opener(dir_.filePath("xdg-open"));
        opener.open(QIODevice::WriteOnly);
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + argumentsFile().toLocal8Bit() + "'\nexit " +
                     QByteArray::number(exitStatus) + "\n");
        opener.setPermissions(opener.permissions() | QFile::ExeOwner);
        qputenv("PATH", dir_.path().toLocal8Bit() + ":" + oldPath_);
    }
    // No program can be found: neither an opener nor the desktop's programs.
    explicit FakeOpener(Absent) : oldPath_(qgetenv("PATH")) { qputenv("PATH", dir_.path().toLocal8Bit()); }
    ~FakeOpener() { qputenv("PATH", oldPath_); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // The arguments of every run so far.
    QStringList arguments() const {
        QFile file(argumentsFile());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QString argumentsFile() const { return dir_.filePath("arguments.txt"); }
    QTemporaryDir dir_;
    QByteArray oldPath_;
};
