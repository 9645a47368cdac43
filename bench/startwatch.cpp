// One start of a program, watched from outside as a user sees it: from exec until X maps
// its main window (the first top-level window of at least 300 by 300 pixels that is not a
// splash; a program may name its window only after mapping it), with the processor time
// the program took until then, and its memory a while later.
//
//   startwatch SETTLE_MS PROGRAM [ARG...]
//
// Prints one line: wall_ms cpu_ms rss_kib anonymous_kib libraries. Exits 1 when the window
// does not appear within 2 minutes (a first start may build its files).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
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

// User and system time of the whole process, exited threads included.
double processorMilliseconds(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto afterName = text.rfind(')');
    if (afterName == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(afterName + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int k = 3; k <= 15 && fields >> field; ++k) {
        if (k == 14)
            utime = std::stoull(field);
        if (k == 15)
            stime = std::stoull(field);
    }
    return 1000.0 * double(utime + stime) / double(sysconf(_SC_CLK_TCK));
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

    double wallMs = -1, cpuMs = -1;
    const int connection = ConnectionNumber(display);
    while (wallMs < 0 && millisecondsSince(start) < 120000) {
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
        if (event.type != MapNotify || event.xmap.event != root)
            continue;
        const Window window = event.xmap.window;
        if (isLargeEnough(display, window) && !isSplash(display, window)) {
            wallMs = millisecondsSince(start);
            cpuMs = processorMilliseconds(pid);
        }
    }

    int status = 0;
    if (wallMs < 0) {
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
    std::printf("%.1f %.0f %ld %ld %d\n", wallMs, cpuMs, rss, anonymous, libraries);
    return 0;
}
