#pragma once
// A left click on an entry of a menu bar band, as the player makes it, and the menu it opened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>

#include "platform/Toolbar.h"

namespace dmbj::test {

// Clicks the entry of a shown menu bar band; the menu it opens is the active popup afterwards.
inline void ClickMenuBarEntry(const Band& band, const char* entry) {
    auto* bar = qobject_cast<QMenuBar*>(band.Widget());
    ASSERT_NE(bar, nullptr) << band.Name().toStdString() << " is no menu bar";
    ASSERT_TRUE(bar->isVisible()) << band.Name().toStdString() << " is not shown";
    const QPointF at = QRectF(bar->actionGeometry(band.Tools(QString::fromLatin1(entry)).Action())).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, bar->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    }
    QCoreApplication::processEvents();
}

}  // namespace dmbj::test
