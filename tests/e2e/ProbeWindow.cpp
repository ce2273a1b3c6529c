// A plain Xlib window with known behaviour, so the driver can be tested
// without the game:
// - fills itself with --colour;
// - a click paints a 9x9 square of --click-colour centred on the pointer,
//   so a test can tell where the click landed;
// - a key press exits with code 10 + 1 (Shift) + 2 (Control) + 4 (Alt)
//   when the key is 'q' and 9 for any other key;
// - WM_DELETE_WINDOW exits with 0.
// --title sets _NET_WM_NAME (UTF-8) and WM_NAME; --legacy-title sets only a
// Latin-1 WM_NAME, as old programs do. --hold-mib and --cpu-ms make it use
// a known amount of memory and CPU time before it shows its window.
//
//   ostrel-probe-window --title T [--legacy-title] [--size WxH]
//                       [--colour RRGGBB] [--click-colour RRGGBB]
//                       [--hold-mib N] [--cpu-ms N]

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string title = "probe";
    bool legacyTitle = false;
    unsigned width = 200, height = 100;
    unsigned long colour = 0x3050a0, clickColour = 0xf0c020;
    long holdMib = 0, cpuMs = 0;
};

[[noreturn]] void usage(const char* self)
{
    std::fprintf(stderr,
                 "usage: %s --title T [--legacy-title] [--size WxH] [--colour RRGGBB]"
                 " [--click-colour RRGGBB] [--hold-mib N] [--cpu-ms N]\n",
                 self);
    std::exit(2);
}

Options parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--legacy-title")
            o.legacyTitle = true;
        else if (arg == "--title" && hasValue)
            o.title = argv[++i];
        else if (arg == "--size" && hasValue && std::sscanf(argv[++i], "%ux%u", &o.width, &o.height) == 2)
            continue;
        else if (arg == "--colour" && hasValue)
            o.colour = std::strtoul(argv[++i], nullptr, 16);
        else if (arg == "--click-colour" && hasValue)
            o.clickColour = std::strtoul(argv[++i], nullptr, 16);
        else if (arg == "--hold-mib" && hasValue)
            o.holdMib = std::atol(argv[++i]);
        else if (arg == "--cpu-ms" && hasValue)
            o.cpuMs = std::atol(argv[++i]);
        else
            usage(argv[0]);
    }
    return o;
}

// Counted on the process's own CPU clock, not the wall clock: on a busy
// machine a wall-clock spin gets only part of a CPU and uses less than asked.
std::chrono::nanoseconds cpuUsed()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void useCpu(long ms)
{
    const auto target = std::chrono::milliseconds(ms);
    volatile unsigned long sink = 0;
    while (cpuUsed() < target)
        for (int i = 0; i < 10000; ++i)
            sink = sink + static_cast<unsigned long>(i);
}

void setTitle(Display* d, Window w, const Options& o)
{
    if (o.legacyTitle) {
        // Latin-1 bytes, as the STRING type defines them; the title argument
        // arrives in UTF-8, so convert the two-byte Latin-1 range back.
        std::string latin1;
        for (std::size_t i = 0; i < o.title.size(); ++i) {
            const auto c = static_cast<unsigned char>(o.title[i]);
            if ((c == 0xC2 || c == 0xC3) && i + 1 < o.title.size())
                latin1 += static_cast<char>(((c & 0x03) << 6) | (o.title[++i] & 0x3F));
            else
                latin1 += static_cast<char>(c);
        }
        XChangeProperty(d, w, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(latin1.data()), static_cast<int>(latin1.size()));
        return;
    }
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const auto* bytes = reinterpret_cast<const unsigned char*>(o.title.data());
    const int length = static_cast<int>(o.title.size());
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), utf8, 8, PropModeReplace, bytes, length);
    XChangeProperty(d, w, XA_WM_NAME, utf8, 8, PropModeReplace, bytes, length);
}

} // namespace

int main(int argc, char** argv)
{
    const Options o = parse(argc, argv);

    std::vector<char> held(static_cast<std::size_t>(o.holdMib) << 20);
    // Touch every page so it is really resident, not just reserved.
    for (std::size_t i = 0; i < held.size(); i += 4096)
        held[i] = 1;
    useCpu(o.cpuMs);

    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "probe window: cannot open display\n");
        return 3;
    }
    const int screen = DefaultScreen(d);
    const Window w = XCreateSimpleWindow(d, RootWindow(d, screen), 0, 0, o.width, o.height, 0, 0, o.colour);
    setTitle(d, w, o);
    Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(d, w, &deleteWindow, 1);
    const long pid = getpid();
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    // A fixed size keeps the window manager from resizing it to taste.
    XSizeHints hints{};
    hints.flags = PMinSize | PMaxSize;
    hints.min_width = hints.max_width = static_cast<int>(o.width);
    hints.min_height = hints.max_height = static_cast<int>(o.height);
    XSetWMNormalHints(d, w, &hints);
    XSelectInput(d, w, ExposureMask | ButtonPressMask | KeyPressMask);
    const GC gc = XCreateGC(d, w, 0, nullptr);
    XSetForeground(d, gc, o.clickColour);
    XMapWindow(d, w);
    const auto finish = [d, gc](int code) {
        XFreeGC(d, gc);
        XCloseDisplay(d);
        return code;
    };

    // Kept so that a later exposure (a frame drawn over it, a restack)
    // repaints them: the marks are what the tests read back.
    std::vector<XRectangle> marks;
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == ButtonPress) {
            marks.push_back({static_cast<short>(e.xbutton.x - 4), static_cast<short>(e.xbutton.y - 4), 9, 9});
            XFillRectangle(d, w, gc, marks.back().x, marks.back().y, 9, 9);
            XFlush(d);
        } else if (e.type == Expose && e.xexpose.count == 0 && !marks.empty()) {
            XFillRectangles(d, w, gc, marks.data(), static_cast<int>(marks.size()));
            XFlush(d);
        } else if (e.type == KeyPress) {
            const KeySym sym = XLookupKeysym(&e.xkey, 0);
            // Modifiers held for the real key arrive as key presses first.
            if (IsModifierKey(sym))
                continue;
            int code = 9;
            if (sym == XK_q) {
                code = 10;
                code += (e.xkey.state & ShiftMask) ? 1 : 0;
                code += (e.xkey.state & ControlMask) ? 2 : 0;
                code += (e.xkey.state & Mod1Mask) ? 4 : 0;
            }
            return finish(code);
        } else if (e.type == ClientMessage && static_cast<Atom>(e.xclient.data.l[0]) == deleteWindow) {
            return finish(0);
        }
    }
}
