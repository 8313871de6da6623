// Start-up probe: `startup_probe PROGRAM [ARGS...]` starts PROGRAM and
// watches the X server for its first top-level window being mapped. It
// prints the microseconds from just before the exec to that map, lets the
// program settle for a moment so its first frame is drawn, ends it and
// prints its peak resident memory in KiB. It watches from outside, so the
// program under test needs no hook of its own and the real binary is
// measured exactly as a user starts it. scripts/bench-startup.sh compares
// the program with bare Qt windows this way.

#include <xcb/xcb.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// After the map, the program paints its first frame; peak memory counts
// that too.
constexpr auto Settle = std::chrono::milliseconds(300);
constexpr auto GiveUp = std::chrono::seconds(30);

struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};

int fail(pid_t child, const char *why)
{
    std::fprintf(stderr, "startup_probe: %s\n", why);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return fail(0, "cannot connect to the X server (is DISPLAY set?)");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so the server watches the root before the program starts.
    std::unique_ptr<xcb_get_input_focus_reply_t, FreeDeleter>(
            xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point started = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        return fail(0, "cannot fork");
    if (child == 0) {
        close(xcb_get_file_descriptor(connection));
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }

    Clock::time_point mapped;
    bool seen = false;
    pollfd watch{ xcb_get_file_descriptor(connection), POLLIN, 0 };
    while (!seen) {
        while (xcb_generic_event_t *raw = xcb_poll_for_event(connection)) {
            std::unique_ptr<xcb_generic_event_t, FreeDeleter> event(raw);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(raw);
            // Menus and tooltips are override-redirect; the main window is not.
            if (!map->override_redirect) {
                mapped = Clock::now();
                seen = true;
                break;
            }
        }
        if (seen)
            break;
        if (xcb_connection_has_error(connection))
            return fail(child, "lost the X server");
        if (waitpid(child, nullptr, WNOHANG) == child)
            return fail(0, "the program ended before it showed a window");
        if (Clock::now() - started > GiveUp)
            return fail(child, "no window within 30 s");
        poll(&watch, 1, 20);
    }

    std::this_thread::sleep_for(Settle);
    if (kill(child, SIGTERM) != 0)
        return fail(child, "the program ended on its own");
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return fail(0, "cannot collect the program");
    xcb_disconnect(connection);

    std::printf("%lld %ld\n",
                static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::microseconds>(mapped - started).count()),
                usage.ru_maxrss);
    return 0;
}
