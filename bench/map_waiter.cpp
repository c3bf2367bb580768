// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display and measures how long it takes to show its first window: the
// time from just before exec to the X server's MapNotify of the program's first top-level window,
// and the program's peak resident memory up to then. It waits on the X connection and on the
// child's process descriptor only, so the figure is as fine as the server's event, not a poll
// interval.
//
// usage: halvorix-map-waiter [--timeout-ms N] program [argument...]
// prints one line, "<milliseconds> <peak KiB>", and exits 0; on failure a message and exit 1.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr int kDefaultTimeoutMs = 30000;

struct Options {
    int timeoutMs = kDefaultTimeoutMs;
    char** command = nullptr;
};

struct Measurement {
    double milliseconds;
    long peakKib;
};

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void FailWithErrno(const std::string& what) {
    throw Failure(what + ": " + std::strerror(errno));
}

timespec Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now;
}

double MillisecondsBetween(const timespec& start, const timespec& end) {
    return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
           static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}

Options ReadOptions(int argc, char* argv[]) {
    Options options;
    int next = 1;
    if (next + 1 < argc && std::string(argv[next]) == "--timeout-ms") {
        options.timeoutMs = std::stoi(argv[next + 1]);
        next += 2;
    }
    if (next >= argc) {
        throw Failure("usage: halvorix-map-waiter [--timeout-ms N] program [argument...]");
    }
    options.command = argv + next;
    return options;
}

// A window of another client can be gone by the time its owner is asked for; such an error only
// means the window is not the one waited for, so no X error ends the waiter.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// The X connection with the root window's substructure selected, so that every top-level map on
// the display arrives here as a MapNotify.
class RootWatch {
public:
    RootWatch() : m_display(XOpenDisplay(nullptr)) {
        if (m_display == nullptr) {
            throw Failure("cannot open the X display");
        }
        XSetErrorHandler(IgnoreXError);
        m_root = DefaultRootWindow(m_display);
        m_pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
        XSelectInput(m_display, m_root, SubstructureNotifyMask);
        XSync(m_display, False);
    }
    ~RootWatch() { XCloseDisplay(m_display); }
    RootWatch(const RootWatch&) = delete;
    RootWatch& operator=(const RootWatch&) = delete;

    int Descriptor() const { return ConnectionNumber(m_display); }

    // Handles the events already received; gives the time of the first map of a top-level
    // window of the process, taken as its event is read.
    std::optional<timespec> MapOfProcess(pid_t pid) {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            const timespec arrival = Now();
            if (event.type == MapNotify && IsTopLevelOf(event.xmap, pid)) {
                return arrival;
            }
        }
        return std::nullopt;
    }

private:
    bool IsTopLevelOf(const XMapEvent& map, pid_t pid) const {
        return map.event == m_root && !map.override_redirect && OwnerPid(map.window) == pid;
    }

    std::optional<pid_t> OwnerPid(Window window) const {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        const int status =
            XGetWindowProperty(m_display, window, m_pidAtom, 0, 1, False, XA_CARDINAL, &type,
                               &format, &items, &remaining, &data);
        std::optional<pid_t> pid;
        if (status == Success && type == XA_CARDINAL && format == 32 && items == 1) {
            // Xlib hands 32-bit properties over as longs.
            pid = static_cast<pid_t>(*reinterpret_cast<const long*>(data));
        }
        if (data != nullptr) {
            XFree(data);
        }
        return pid;
    }

    Display* m_display;
    Window m_root = None;
    Atom m_pidAtom = None;
};

// The child sends its clock just before exec through a pipe that exec closes; anything after the
// clock is the errno of a failed exec.
[[noreturn]] void ExecChild(char** command, int stampPipe, int xDescriptor) {
    close(xDescriptor);
    const timespec start = Now();
    if (write(stampPipe, &start, sizeof start) == sizeof start) {
        execvp(command[0], command);
        const int error = errno;
        if (write(stampPipe, &error, sizeof error) < 0) {
            _exit(127);
        }
    }
    _exit(127);
}

timespec ReadStartStamp(int stampPipe, const char* program) {
    timespec start{};
    if (read(stampPipe, &start, sizeof start) != sizeof start) {
        throw Failure("the child did not start");
    }
    int execError = 0;
    if (read(stampPipe, &execError, sizeof execError) == sizeof execError) {
        errno = execError;
        FailWithErrno(std::string("cannot run ") + program);
    }
    return start;
}

// Waits for the map or for the child to end, whichever comes first, up to the timeout.
timespec WaitForMap(RootWatch& watch, pid_t pid, int timeoutMs) {
    // Called directly: Debian 12's C library declares pidfd_open without C linkage for C++.
    const int processDescriptor = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (processDescriptor < 0) {
        FailWithErrno("pidfd_open");
    }
    const timespec waitStart = Now();
    for (;;) {
        if (const auto mapped = watch.MapOfProcess(pid)) {
            close(processDescriptor);
            return *mapped;
        }
        const int left = timeoutMs - static_cast<int>(MillisecondsBetween(waitStart, Now()));
        pollfd descriptors[] = {{watch.Descriptor(), POLLIN, 0}, {processDescriptor, POLLIN, 0}};
        const int ready = left > 0 ? poll(descriptors, 2, left) : 0;
        if (ready < 0 && errno != EINTR) {
            FailWithErrno("poll");
        }
        if (ready == 0) {
            throw Failure("no window was mapped within the timeout");
        }
        if (descriptors[1].revents != 0) {
            throw Failure("the program ended before it mapped a window");
        }
    }
}

long EndAndReapPeakKib(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        FailWithErrno("wait4");
    }
    return usage.ru_maxrss;
}

Measurement Measure(const Options& options) {
    RootWatch watch;
    int stampPipe[2];
    if (pipe2(stampPipe, O_CLOEXEC) != 0) {
        FailWithErrno("pipe2");
    }
    const pid_t pid = fork();
    if (pid < 0) {
        FailWithErrno("fork");
    }
    if (pid == 0) {
        close(stampPipe[0]);
        ExecChild(options.command, stampPipe[1], watch.Descriptor());
    }
    close(stampPipe[1]);
    try {
        const timespec start = ReadStartStamp(stampPipe[0], options.command[0]);
        close(stampPipe[0]);
        const timespec mapped = WaitForMap(watch, pid, options.timeoutMs);
        return {MillisecondsBetween(start, mapped), EndAndReapPeakKib(pid)};
    } catch (const Failure&) {
        EndAndReapPeakKib(pid);
        throw;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        const Measurement measurement = Measure(ReadOptions(argc, argv));
        std::printf("%.3f %ld\n", measurement.milliseconds, measurement.peakKib);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "halvorix-map-waiter: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
