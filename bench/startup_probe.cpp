// Starts the program on the current X display and times its start-up from the X server's
// side: when the splash window maps, when it goes away (the end of the main window's wait),
// and when the main window maps. Reads the program's processor time at those moments from
// /proc and its peak memory once the main window is up, then ends it.
//
//   startup_probe PROGRAM [ARGS...]
//
// Prints one line of figures: key=value pairs, times in milliseconds, memory in KiB.
//
//   startup_probe --whole WINDOW PROGRAM [ARGS...]
//
// A whole run instead: waits for the window named WINDOW to map, lets it settle, closes it as a
// window manager would (WM_DELETE_WINDOW) and waits for the program to end. Prints the processor
// time (user + system) and the peak memory of the whole run, from the kernel's account of it.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// utime + stime of the process, in milliseconds.
double CpuMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    // Fields after the command: state is field 3; utime and stime are fields 14 and 15.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14)
            utime = std::stoull(field);
        if (index == 15)
            stime = std::stoull(field);
    }
    return 1000.0 * static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long StatusKiB(pid_t pid, const char* key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return -1;
}

std::string WindowName(xcb_connection_t* x, xcb_window_t window) {
    auto cookie =
        xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(x, cookie, nullptr);
    std::string name;
    if (reply) {
        name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return name;
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// One whole run of `program`, closed once its window named `windowName` is up.
int WholeRun(xcb_connection_t* x, const std::string& windowName, char** program) {
    const pid_t pid = fork();
    if (pid == 0) {
        execv(program[0], program);
        std::perror("execv");
        _exit(127);
    }
    xcb_window_t window = 0;
    while (!window) {
        xcb_generic_event_t* event = xcb_wait_for_event(x);
        if (!event)
            break;
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (WindowName(x, map->window) == windowName)
                window = map->window;
        }
        std::free(event);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (window) {
        xcb_client_message_event_t close{};
        close.response_type = XCB_CLIENT_MESSAGE;
        close.format = 32;
        close.window = window;
        close.type = Atom(x, "WM_PROTOCOLS");
        close.data.data32[0] = Atom(x, "WM_DELETE_WINDOW");
        close.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&close));
        xcb_flush(x);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double cpuMs =
        1000.0 * static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    std::printf("cpu_ms=%.1f peak_rss_kib=%ld\n", cpuMs, usage.ru_maxrss);
    return window && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const bool whole = argc >= 2 && std::strcmp(argv[1], "--whole") == 0;
    if (argc < 2 || (whole && argc < 4)) {
        std::fprintf(stderr, "usage: %s [--whole WINDOW] PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    if (whole) {
        const int result = WholeRun(x, argv[2], argv + 3);
        xcb_disconnect(x);
        return result;
    }

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        std::perror("execv");
        _exit(127);
    }

    xcb_window_t splash = 0;
    double splashMapped = -1, splashGone = -1, mainMapped = -1;
    double cpuAtSplash = -1, cpuAtSplashGone = -1;
    while (mainMapped < 0) {
        xcb_generic_event_t* event = xcb_wait_for_event(x);
        if (!event)
            break;
        const double now = NowMs();
        const auto type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            const std::string name = WindowName(x, map->window);
            if (name == "SplashScreen" && splashMapped < 0) {
                splash = map->window;
                splashMapped = now;
                cpuAtSplash = CpuMs(pid);
            } else if (name == "Varnaby") {
                mainMapped = now;
            }
        } else if ((type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) && splash &&
                   splashGone < 0) {
            const xcb_window_t window =
                type == XCB_UNMAP_NOTIFY
                    ? reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window
                    : reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window;
            if (window == splash) {
                splashGone = now;
                cpuAtSplashGone = CpuMs(pid);
            }
        }
        std::free(event);
    }

    // Let the window settle, then read the peak.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long peakKiB = StatusKiB(pid, "VmHWM");
    const double cpuTotal = CpuMs(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);

    std::printf("start_to_splash_ms=%.1f wait_ms=%.1f wait_cpu_ms=%.1f "
                "wait_end_to_main_ms=%.1f cpu_to_main_ms=%.1f peak_rss_kib=%ld\n",
                splashMapped - start, splashGone - splashMapped, cpuAtSplashGone - cpuAtSplash,
                mainMapped - splashGone, cpuTotal, peakKiB);
    return splashMapped < 0 || splashGone < 0 || mainMapped < 0 ? 1 : 0;
}
