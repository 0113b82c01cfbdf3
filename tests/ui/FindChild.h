// Looks a control up by the object name the window gives it. A control that
// is not there fails the test that asked for it.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QWidget>

namespace quiltmere::test {

template <typename T = QWidget>
T* Find(const QObject& parent, const QString& name) {
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << "no " << T::staticMetaObject.className() << " named " << name.toStdString();
    return child;
}

}  // namespace quiltmere::test
