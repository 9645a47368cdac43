// SPDX-License-Identifier: GPL-3.0-or-later
// One start of a program, watched from outside as a user sees it: from exec until X maps
// its main window (the first top-level window of at least 300 by 300 pixels that is not a
// splash; a program may name its window only after mapping it), and until the program
// first draws into it (the X DAMAGE extension reports it), each with the processor time
// the program took until then; and its memory a while later.
//
//   startwatch SETTLE_MS PROGRAM [ARG...]
//
// Prints one line: mapped_ms cpu_ms drawn_ms cpu_ms rss_kib anonymous_kib libraries.
// Exits 1 when the window does not appear within 2 minutes (a first start may build its
// files).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool isLargeEnough(Display *display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.width >= 300 && attributes.height >= 300;
}

bool isSplash(Display *display, Window window)
{
    const Atom typeAtom = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom splash = XInternAtom(display, "_NET_WM_WINDOW_TYPE_SPLASH", False);
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, window, typeAtom, 0, 16, False, XA_ATOM, &actual, &format, &count, &after, &data) ==
            Success &&
        data) {
        const Atom *types = reinterpret_cast<const Atom *>(data);
        for (unsigned long k = 0; k < count; ++k)
            found = found || types[k] == splash;
        XFree(data);
    }
    return found;
}

// The processor time of the process so far, to the nanosecond: the sum over its threads
// (the scheduler's own count; /proc/PID/stat counts in ticks of 10 ms). A thread that has
// already ended is not in it; the programs measured end none before their window.
double processorMilliseconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR *folder = opendir(tasks.c_str())) {
        while (const dirent *entry = readdir(folder)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
            unsigned long long nanoseconds = 0;
            if (schedstat >> nanoseconds)
                total += double(nanoseconds) / 1e6;
        }
        closedir(folder);
    }
    return total;
}

long kibibytesOf(const std::string &path, const char *key)
{
    std::ifstream file(path);
    std::string line;
    const std::size_t length = std::strlen(key);
    while (std::getline(file, line))
        if (line.compare(0, length, key) == 0)
            return std::atol(line.c_str() + length);
    return -1;
}

int sharedLibraries(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libraries;
    std::string line;
    while (std::getline(file, line)) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            libraries.insert(line.substr(slash));
    }
    return int(libraries.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startwatch SETTLE_MS PROGRAM [ARG...]\n");
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startwatch: no X display\n");
        return 2;
    }
    int damageEvents = 0, damageErrors = 0;
    if (!XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
        std::fprintf(stderr, "startwatch: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::perror("startwatch: exec");
        _exit(127);
    }

    // Every top-level window is watched for drawing from its creation, before anything
    // can be drawn into it (the server ends each watch with its window).
    Window mainWindow = 0;
    double mappedMs = -1, mappedCpuMs = -1, drawnMs = -1, drawnCpuMs = -1;
    const int connection = ConnectionNumber(display);
    while (drawnMs < 0 && millisecondsSince(start) < 120000) {
        if (!XPending(display)) {
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(connection, &readable);
            timeval wait{0, 100000};
            select(connection + 1, &readable, nullptr, nullptr, &wait);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && event.xmap.event == root && !mainWindow) {
            const Window window = event.xmap.window;
            if (isLargeEnough(display, window) && !isSplash(display, window)) {
                mainWindow = window;
                mappedMs = millisecondsSince(start);
                mappedCpuMs = processorMilliseconds(pid);
            }
        } else if (event.type == damageEvents + XDamageNotify && mainWindow &&
                   reinterpret_cast<XDamageNotifyEvent &>(event).drawable == mainWindow) {
            drawnMs = millisecondsSince(start);
            drawnCpuMs = processorMilliseconds(pid);
        }
    }
    int status = 0;
    if (drawnMs < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        std::fprintf(stderr, "startwatch: no window from %s\n", argv[2]);
        return 1;
    }
    const double left = settleMs - millisecondsSince(start);
    if (left > 0)
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
    const std::string proc = "/proc/" + std::to_string(pid);
    const long rss = kibibytesOf(proc + "/status", "VmRSS:");
    const long anonymous = kibibytesOf(proc + "/smaps_rollup", "Anonymous:");
    const int libraries = sharedLibraries(pid);
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %.1f %.1f %ld %ld %d\n", mappedMs, mappedCpuMs, drawnMs, drawnCpuMs, rss, anonymous,
                libraries);
    return 0;
}
