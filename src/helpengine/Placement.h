#pragma once

#include <QMargins>
#include <QRect>
#include <algorithm>

// The frame geometry of a window that would like a client area of `wanted`, with `frame`
// around it, within `available`: made smaller where it doesn't fit, centred on `centre` (the
// middle of `available` when `centre` lies outside it), and moved fully inside.
inline QRect FitWithin(const QSize& wanted, const QMargins& frame, const QRect& available,
                       const QPoint& centre) {
    const QSize room = available.size().shrunkBy(frame);
    const QRect client(QPoint(), wanted.boundedTo(room).expandedTo(QSize(1, 1)));
    QRect outer = client.marginsAdded(frame);
    outer.moveCenter(available.contains(centre) ? centre : available.center());
    // The right and bottom first, so that a frame larger than the screen keeps its title bar
    // on it.
    outer.moveRight(std::min(outer.right(), available.right()));
    outer.moveBottom(std::min(outer.bottom(), available.bottom()));
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    return outer;
}
