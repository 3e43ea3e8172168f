#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <QWidget>

namespace fakes {

// The child of `parent` with this objectName, or nullptr. Tests QVERIFY the result.
template <typename T = QWidget>
T *child(const QObject *parent, const QString &name)
{
    return parent ? parent->findChild<T *>(name) : nullptr;
}

// The one top-level widget with this objectName, or nullptr.
template <typename T = QWidget>
T *window(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            if (auto *t = qobject_cast<T *>(w))
                return t;
    return nullptr;
}

} // namespace fakes
