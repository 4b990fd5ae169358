// SPDX-License-Identifier: MIT
// mapwait [--close] <title> <program> [args...]
// Starts the program, waits until a top-level window with that title is
// mapped, and prints the time from the start in milliseconds and the
// program's peak resident memory in KiB. The program is then ended half a
// second later by a signal, or with --close at once by asking the window to
// close, as the window manager's close button would, so that it runs its
// whole life to a normal exit: how a count of its instructions is taken.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

std::string windowName(Display* d, Window w)
{
    Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        name.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return name;
}

} // namespace

void askToClose(Display* d, Window w)
{
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = w;
    message.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &message);
    XFlush(d);
}

int main(int argc, char** argv)
{
    const bool close = argc > 1 && std::strcmp(argv[1], "--close") == 0;
    if (close) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s [--close] <title> <program> [args...]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "mapwait: no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double mappedMs = -1;
    Window mapped = None;
    while (mappedMs < 0) {
        XEvent event;
        XNextEvent(d, &event);
        if (event.type == MapNotify && windowName(d, event.xmap.window) == argv[1]) {
            mappedMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            mapped = event.xmap.window;
        }
    }
    if (close) {
        // The window's first exposure is already queued ahead of the request,
        // so the first paint is part of the run.
        askToClose(d, mapped);
    } else {
        // Let it settle so that the memory figure includes the first paint.
        usleep(500 * 1000);
        kill(child, SIGTERM);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("%.1f %ld\n", mappedMs, usage.ru_maxrss);
    XCloseDisplay(d);
    return 0;
}
