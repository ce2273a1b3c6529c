#include "windows/dialogs/DialogPlacement.h"

#include "windows/Compositing.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ostrel {

void centreOnParent(QWidget& window)
{
    const QWidget* parent = window.parentWidget();
    if (!parent || compositorPlacesWindows()) // there the parent alone places the dialog
        return;
    const QWidget* host = parent->window();
    const QPoint hostCentre = host->mapToGlobal(host->rect().center());

    // move() places the frame; before the window manager has framed the
    // window the offset is zero and the client lands a title bar lower.
    const QPoint frameOffset = window.geometry().topLeft() - window.frameGeometry().topLeft();
    QPoint topLeft = hostCentre - window.contentsRect().center() - frameOffset;

    if (const QScreen* screen = host->screen()) {
        const QRect area = screen->availableGeometry();
        const QSize frame = window.frameGeometry().size();
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - frame.width() + 1)));
        topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() - frame.height() + 1)));
    }
    window.move(topLeft);
}

} // namespace ostrel
