// SPDX-License-Identifier: MIT
#include "platform/MenuBar.h"

#include "resources/Drawn.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>

// Paints the menu bar in one of two ways, chosen by the painter's device ratio. At 1 or more it
// fills the background and leaves the rest to QMenuBar. Below 1 it scales the painter, draws each
// visible item that needs repainting through the style, and then draws the space around them.
TMenuBar::TMenuBar(QWidget* parent) : QMenuBar(parent)
{
    // Its background is painted here, so the window's is not beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TMenuBar::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (art::DeviceRatio(p) >= 1) {
        p.fillRect(rect(), palette().window());
        p.end();
        QMenuBar::paintEvent(event);
        return;
    }
    // Drawn as Qt draws it, by the style, with the painter scaled.
    art::ScaleExactly(p);
    p.fillRect(rect(), palette().window());
    const QTransform scaled = p.worldTransform();
    QRegion empty(rect());
    for (QAction* action : actions()) {
        const QRect item = actionGeometry(action);
        if (item.isEmpty() || !action->isVisible() || !event->rect().intersects(item))
            continue;
        empty -= item;
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        option.rect = item;
        p.setWorldTransform(scaled);
        p.setClipRect(item);
        style()->drawControl(QStyle::CE_MenuBarItem, &option, &p, this);
    }
    p.setClipRegion(empty);
    QStyleOptionMenuItem option;
    option.palette = palette();
    option.state = QStyle::State_None;
    option.menuItemType = QStyleOptionMenuItem::EmptyArea;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    option.rect = rect();
    option.menuRect = rect();
    style()->drawControl(QStyle::CE_MenuBarEmptyArea, &option, &p, this);
}
