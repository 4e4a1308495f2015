// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display and reports two figures of its start-up: the time from
// exec until its window is mapped, and its peak resident memory over the whole run.
// Usage: startup_probe [--smaps FILE] SETTLE_MS PROGRAM [ARGUMENTS...]
// The map is seen as a MapNotify on the root window, so the program runs unchanged. After
// the map it is given SETTLE_MS to paint, then asked to close as its close box would; it
// is killed if it has not ended two seconds later. Prints "<milliseconds> <KiB>". With
// --smaps, the program's memory maps as they are just before it is asked to close
// (/proc/PID/smaps) are copied to FILE, to tell where its memory lies.
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "startup_probe: %s\n", message.c_str());
    std::exit(2);
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    const auto cookie = xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, cookie, nullptr), &std::free);
    if (!reply) Fail(std::string("no atom ") + name);
    return reply->atom;
}

// Waits for the first top-level window to be mapped; false when the program ends first.
bool WaitForMap(xcb_connection_t* x, pid_t child, xcb_window_t& window) {
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const bool mapped =
                (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            if (mapped) window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
            if (mapped) return true;
        }
        if (xcb_connection_has_error(x)) Fail("lost the X display");
        if (waitpid(child, nullptr, WNOHANG) == child) return false;
        poll(&fd, 1, 50);
    }
    return false;
}

void AskToClose(xcb_connection_t* x, xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(x, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(x, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(x);
}

// Waits for the program to end, killing it after two seconds; its peak RSS in KiB.
long Reap(pid_t child) {
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() >= deadline) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return usage.ru_maxrss;
}

// Copies the program's memory maps to the file.
void CopyMaps(pid_t child, const char* file) {
    const std::string maps = "/proc/" + std::to_string(child) + "/smaps";
    std::unique_ptr<FILE, decltype(&std::fclose)> from(std::fopen(maps.c_str(), "r"), &std::fclose);
    std::unique_ptr<FILE, decltype(&std::fclose)> to(std::fopen(file, "w"), &std::fclose);
    if (!from || !to) Fail(std::string("cannot copy ") + maps + " to " + file);
    char buffer[8192];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, from.get()))
        if (std::fwrite(buffer, 1, read, to.get()) != read)
            Fail(std::string("cannot write ") + file);
}

} // namespace

int main(int argc, char** argv) {
    const char* smaps = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--smaps") == 0) {
        smaps = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc < 3) Fail("usage: startup_probe [--smaps FILE] SETTLE_MS PROGRAM [ARGUMENTS...]");
    const int settleMs = std::atoi(argv[1]);

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) Fail("cannot open the X display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so the selection holds before the program starts.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    pid_t child = 0;
    const auto started = Clock::now();
    if (int error = posix_spawn(&child, argv[2], nullptr, nullptr, argv + 2, environ))
        Fail(std::string("cannot start ") + argv[2] + ": " + std::strerror(error));
    xcb_window_t window = 0;
    if (!WaitForMap(x, child, window)) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        Fail(std::string(argv[2]) + " showed no window");
    }
    const std::chrono::duration<double, std::milli> toMap = Clock::now() - started;

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    if (smaps) CopyMaps(child, smaps);
    AskToClose(x, window);
    const long peakKiB = Reap(child);
    xcb_disconnect(x);
    std::printf("%.2f %ld\n", toMap.count(), peakKiB);
    return 0;
}
