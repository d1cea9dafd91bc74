// A control made with the object name tests find it by and the name screen readers say.
#pragma once

#include <QString>
#include <QWidget>

namespace bearing {

template <typename Widget>
Widget* namedWidget(QWidget* parent, const char* name, const char* accessibleName) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(QString::fromUtf8(accessibleName));
    return widget;
}

} // namespace bearing
