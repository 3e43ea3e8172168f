// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// Watches a program on the X server from outside, as the desktop sees it: when each of its
// windows is first mapped, and, with --ping, how long its interface thread takes to answer the
// window manager's ping (_NET_WM_PING), sent every 5 ms to every mapped window of the program.
//
//   xprobe [--ping] [--seconds S] [--first-map] -- program [arguments...]
//
// Lines on standard output, times in milliseconds from the exec:
//   map <t> <cpu ms of the program so far> <window> <window name>
//   answer <t sent> <answer ms> <window>   every ping answered, however fast
//   lost <t sent> <window>                 a ping to a window that was destroyed unanswered
//   stall-max <answer ms> <t>              at the end: the slowest answer and when it was sent
// A ping still unanswered at the end counts as an answer that took until then. Every window
// has its own pings in flight: a window that maps or goes away leaves the others' pings alone, so
// a stall that ends with a new window's map is still seen whole on the windows already there.
// --first-map ends (and ends the program) at the first map. Otherwise the program is ended after
// S seconds (default 10), on SIGTERM, or earlier when it ends by itself; its pid is on the first
// line ("pid <n>"). SIGUSR1 holds the pings and SIGUSR2 sends them again, so that CPU can be
// measured in between without the answers' cost. Run it on a screen of its own: windows count
// as the program's when their _NET_WM_PID is the program's, or they carry none and are not
// override-redirect. Reads no input; xdotool may drive the program.
// Answers to pings go to the root window with the structure-notify and substructure-redirect
// masks (Qt sends them so), so the probe selects structure-notify on the root to hear them beside
// the window manager; a program that never answers is reported as "stall-max n/a".
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t ended = 0;
void endProbe(int)
{
    ended = 1;
}

volatile std::sig_atomic_t held = 0;
void holdPings(int)
{
    held = 1;
}
void resumePings(int)
{
    held = 0;
}

using Clock = std::chrono::steady_clock;
constexpr auto kPingEvery = std::chrono::milliseconds(5);

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return a;
}

std::string windowName(xcb_connection_t *c, xcb_window_t w, xcb_atom_t utf8, xcb_atom_t netName)
{
    for (auto [property, type] : {std::pair{netName, utf8}, std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_STRING)}}) {
        xcb_get_property_reply_t *r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 256), nullptr);
        std::string name;
        if (r)
            name.assign(static_cast<const char *>(xcb_get_property_value(r)), size_t(xcb_get_property_value_length(r)));
        free(r);
        if (!name.empty())
            return name;
    }
    return "?";
}

std::optional<uint32_t> windowPid(xcb_connection_t *c, xcb_window_t w, xcb_atom_t netPid)
{
    xcb_get_property_reply_t *r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, netPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    std::optional<uint32_t> pid;
    if (r && r->format == 32 && xcb_get_property_value_length(r) == 4)
        pid = *static_cast<const uint32_t *>(xcb_get_property_value(r));
    free(r);
    return pid;
}

long cpuMs(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::vector<std::string> fields;
    size_t at = close + 2;
    while (at < line.size()) {
        const size_t space = line.find(' ', at);
        fields.push_back(line.substr(at, space - at));
        if (space == std::string::npos)
            break;
        at = space + 1;
    }
    if (fields.size() < 13)
        return -1;
    const long ticks = std::atol(fields[11].c_str()) + std::atol(fields[12].c_str()); // utime, stime
    return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

struct Ping {
    xcb_window_t window;
    Clock::time_point sent;
};

} // namespace

int main(int argc, char **argv)
{
    bool ping = false, firstMap = false;
    double seconds = 10;
    int at = 1;
    for (; at < argc && std::strcmp(argv[at], "--") != 0; ++at) {
        if (!std::strcmp(argv[at], "--ping"))
            ping = true;
        else if (!std::strcmp(argv[at], "--first-map"))
            firstMap = true;
        else if (!std::strcmp(argv[at], "--seconds") && at + 1 < argc)
            seconds = std::atof(argv[++at]);
    }
    if (at + 1 >= argc) {
        std::fprintf(stderr, "usage: xprobe [--ping] [--seconds S] [--first-map] -- program [arguments...]\n");
        return 2;
    }

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "xprobe: no X server\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Substructure: windows mapped and reparented. Structure: ping answers sent to the root.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS"), netPing = atom(c, "_NET_WM_PING");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING"), netName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t netPid = atom(c, "_NET_WM_PID");
    xcb_flush(c);

    std::signal(SIGTERM, endProbe); // ends the watch early: the summary is still written
    std::signal(SIGINT, endProbe);
    std::signal(SIGUSR1, holdPings);
    std::signal(SIGUSR2, resumePings);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGUSR1, SIG_DFL);
        std::signal(SIGUSR2, SIG_DFL);
        execvp(argv[at + 1], argv + at + 1);
        _exit(127);
    }
    std::printf("pid %d\n", int(child));
    std::fflush(stdout);

    // Under a window manager what is mapped on the root is the manager's frame; the program's own
    // window inside it is told by its reparenting. The probe watches the program's windows
    // themselves (structure-notify on each), so it hears them unmapped and destroyed wherever
    // they are.
    std::vector<xcb_window_t> reparented; // the program's windows inside a frame, newest last
    std::vector<xcb_window_t> pinged;     // the program's mapped windows
    std::map<xcb_window_t, bool> watched; // every window of the program seen so far
    std::map<uint32_t, Ping> inFlight;    // by the ping's stamp
    // The root's child that holds w (a window manager's frame, or w itself).
    auto topOf = [&](xcb_window_t w) {
        for (;;) {
            xcb_query_tree_reply_t *r = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
            if (!r)
                return w;
            const xcb_window_t parent = r->parent;
            free(r);
            if (parent == root || parent == XCB_NONE)
                return w;
            w = parent;
        }
    };
    auto isProgram = [&](xcb_window_t w, bool overrideRedirect) {
        const std::optional<uint32_t> pid = windowPid(c, w, netPid);
        return pid ? *pid == uint32_t(child) : !overrideRedirect;
    };
    auto forget = [&](xcb_window_t w) {
        for (auto i = pinged.begin(); i != pinged.end();)
            i = *i == w ? pinged.erase(i) : i + 1;
    };
    uint32_t stamp = 0;
    double worst = 0, worstAt = 0;
    long answers = 0;
    auto note = [&](double answer, double when) {
        if (answer > worst) {
            worst = answer;
            worstAt = when;
        }
    };
    Clock::time_point nextPing = start;
    const int fd = xcb_get_file_descriptor(c);

    for (;;) {
        if (ended || msBetween(start, Clock::now()) > seconds * 1000)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            break;
        if (ping && !held && !pinged.empty() && Clock::now() >= nextPing) {
            const Clock::time_point now = Clock::now();
            for (const xcb_window_t target : pinged) {
                xcb_client_message_event_t e{};
                e.response_type = XCB_CLIENT_MESSAGE;
                e.format = 32;
                e.window = target;
                e.type = protocols;
                e.data.data32[0] = netPing;
                e.data.data32[1] = ++stamp;
                e.data.data32[2] = target;
                xcb_send_event(c, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&e));
                inFlight[stamp] = Ping{target, now};
            }
            xcb_flush(c);
            nextPing = now + kPingEvery;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 1);
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            const Clock::time_point now = Clock::now();
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_REPARENT_NOTIFY) {
                auto *r = reinterpret_cast<xcb_reparent_notify_event_t *>(event);
                if (r->parent != root)
                    reparented.push_back(r->window);
            } else if (type == XCB_MAP_NOTIFY && reinterpret_cast<xcb_map_notify_event_t *>(event)->event == root) {
                auto *m = reinterpret_cast<xcb_map_notify_event_t *>(event);
                xcb_window_t client = m->window;
                for (auto i = reparented.rbegin(); i != reparented.rend(); ++i) {
                    if (topOf(*i) == m->window) {
                        client = *i;
                        break;
                    }
                }
                if (isProgram(client, m->override_redirect)) {
                    if (!watched.count(client)) {
                        const uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                        xcb_change_window_attributes(c, client, XCB_CW_EVENT_MASK, &structure);
                        watched[client] = true;
                    }
                    forget(client);
                    pinged.push_back(client);
                    std::printf("map %.1f %ld 0x%x %s\n", msBetween(start, now), cpuMs(child), client,
                                windowName(c, client, utf8, netName).c_str());
                    std::fflush(stdout);
                    if (firstMap) {
                        free(event);
                        goto done;
                    }
                }
            } else if (type == XCB_UNMAP_NOTIFY) {
                // An unmapped window of Qt still answers what was sent to it; it gets no more.
                auto *u = reinterpret_cast<xcb_unmap_notify_event_t *>(event);
                if (u->event == u->window)
                    forget(u->window);
            } else if (type == XCB_DESTROY_NOTIFY) {
                auto *d = reinterpret_cast<xcb_destroy_notify_event_t *>(event);
                if (d->event == d->window && watched.count(d->window)) {
                    forget(d->window);
                    watched.erase(d->window);
                    for (auto i = inFlight.begin(); i != inFlight.end();) {
                        if (i->second.window == d->window) {
                            std::printf("lost %.1f 0x%x\n", msBetween(start, i->second.sent), d->window);
                            i = inFlight.erase(i);
                        } else {
                            ++i;
                        }
                    }
                    std::fflush(stdout);
                }
            } else if (type == XCB_CLIENT_MESSAGE) {
                auto *m = reinterpret_cast<xcb_client_message_event_t *>(event);
                const auto flight = m->data.data32[0] == netPing ? inFlight.find(m->data.data32[1]) : inFlight.end();
                if (flight != inFlight.end()) {
                    const double answer = msBetween(flight->second.sent, now);
                    const double when = msBetween(start, flight->second.sent);
                    std::printf("answer %.1f %.2f 0x%x\n", when, answer, flight->second.window);
                    note(answer, when);
                    inFlight.erase(flight);
                    ++answers;
                }
            }
            free(event);
        }
        if (xcb_connection_has_error(c))
            break;
    }
done:
    {
        // What is still unanswered took at least until now.
        const Clock::time_point now = Clock::now();
        for (const auto &[id, flight] : inFlight) {
            const double age = msBetween(flight.sent, now);
            const double when = msBetween(start, flight.sent);
            if (!held && age > 2 * std::chrono::duration<double, std::milli>(kPingEvery).count()) {
                std::printf("unanswered %.1f %.2f 0x%x\n", when, age, flight.window);
                note(age, when);
            }
        }
    }
    if (ping && answers == 0)
        std::printf("stall-max n/a (no ping was answered)\n");
    else if (ping)
        std::printf("stall-max %.1f %.1f\n", worst, worstAt);
    std::fflush(stdout);
    kill(child, SIGTERM);
    for (int i = 0; i < 300 && waitpid(child, nullptr, WNOHANG) == 0; ++i)
        usleep(10000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    return 0;
}
