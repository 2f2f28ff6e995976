#pragma once
// Real files for the window's tests: read whole, written whole, and the smallest scene file.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

#include "support/scenes.h"

namespace trevalo::testing {

// The whole file, or "<missing>" when there is none to read.
inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return !path.isEmpty() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// One red cube at (0, 0) on level 1, as a save writes it.
inline const QByteArray OneCube = QByteArray::fromStdString(OneCubeScene);

}  // namespace trevalo::testing
