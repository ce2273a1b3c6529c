/*
 * Answers what the display does with windows and asks X11 for one without a frame. The platform
 * name and Qt's X11 interface, null on other platforms, decide which path is taken; the X11 calls
 * share Qt's own connection.
 */
#include "windows/Compositing.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>

namespace ostrel {

bool compositorRunning()
{
    // Tested before the X11 interface, which the offscreen platform also offers but with no
    // display for DefaultScreen to read.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return true; // Wayland always composites
    Display* display = x11->display();
    // A compositing manager owns one selection per screen, so for screen 0 the owner of
    // _NET_WM_CM_S0 is looked up; None means nothing is compositing.
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom atom = XInternAtom(display, selection.constData(), False);
    return XGetSelectionOwner(display, atom) != None;
}

void askForNoFrame(QWindow& window)
{
    // The offscreen platform answers for X11 too, without a display.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return;
    const Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    constexpr long kDecorationsGiven = 1L << 1;
    // Format 32 makes Xlib read an array of long, even where long has 64 bits. The flag marks the
    // third field as given, and its zero then means no decorations.
    long value[5] = {kDecorationsGiven, 0, 0 /* no decorations */, 0, 0};
    XChangeProperty(display, static_cast<::Window>(window.winId()), hints, hints, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(value), 5);
}

bool compositorPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace ostrel
