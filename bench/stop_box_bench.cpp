// How soon Ctrl+C on the page canvas brings up the stop box: expr-solve-2 as
// built, on an X server of the bench's own (Xvfb, no window manager), waiting
// for the pupil on its contents page.  This program types the key through the
// X server (XTest) and is told by the server when the box's window is mapped
// (MapNotify): from the key's request to the server's word, in ms, the
// median and the most.  No tool is started between the two, so the figure is
// the server's and the program's, not the measuring's.  Each run starts the unit afresh, clicks its
// canvas as a pupil does (which gives it the focus), and ends it with Enter on
// the box.
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Screen places, as the real-X tests have them.
struct Spot {
    std::int16_t x, y;
};
constexpr Spot kCanvasSpot{320, 300};       // on the canvas, clear of every bar
constexpr Spot kOffTheWindows{816, 576};    // bare root window
constexpr xcb_rectangle_t kCanvasPatch{300, 370, 40, 20};  // below every page's text
constexpr std::uint32_t kContentsYellow = 0xFFFF00;
constexpr std::string_view kUnitTitle = "expr-solve-2";
constexpr std::string_view kBoxTitle = "expr-solve-2.EXE";
constexpr xcb_keysym_t kControl = 0xffe3, kLetterC = 0x63, kReturn = 0xff0d;
constexpr auto kLongest = 30s;  // for anything to appear, however loaded the machine

// A folder of the bench's own, removed with it.
struct Folder {
    fs::path path;
    Folder() {
        char name[] = "/tmp/stop-box-bench-XXXXXX";
        if (::mkdtemp(name) != nullptr) path = name;
    }
    ~Folder() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

// A child process, ended (if it has not ended) with the object.
class Child {
public:
    // Runs `words` in `folder` with `environment` added; `to_parent`, when not
    // -1, is the child's descriptor 3.
    Child(std::vector<std::string> words, const fs::path& folder, std::vector<std::string> environment,
          int to_parent = -1) {
        pid_ = ::fork();
        if (pid_ != 0) return;
        if (to_parent >= 0) ::dup2(to_parent, 3);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        for (std::string& setting : environment) ::putenv(setting.data());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        if (::chdir(folder.c_str()) == 0) ::execvp(argv[0], argv.data());
        std::_Exit(127);
    }
    ~Child() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Whether it ended within `most`.
    bool ended_within(Clock::duration most) {
        for (const auto deadline = Clock::now() + most; Clock::now() < deadline; std::this_thread::sleep_for(20ms))
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return true;
            }
        return false;
    }

private:
    pid_t pid_ = -1;
};

// The X server as this program sees it: input typed through it, the
// screen's pixels and the windows it maps.
class Server {
public:
    explicit Server(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
        if (xcb_connection_has_error(connection_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        xcb_flush(connection_);
    }
    ~Server() { xcb_disconnect(connection_); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    bool connected() const { return root_ != XCB_NONE; }

    void click(Spot at) {
        move(at);
        fake(XCB_BUTTON_PRESS, 1);
        fake(XCB_BUTTON_RELEASE, 1);
        xcb_flush(connection_);
    }
    void move(Spot to) {
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, to.x, to.y, 0);
        xcb_flush(connection_);
    }
    // The keys pressed in order and let go in reverse, sent at once.
    void type(std::initializer_list<xcb_keysym_t> keys) {
        for (const xcb_keysym_t key : keys) fake(XCB_KEY_PRESS, keycode(key));
        for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) fake(XCB_KEY_RELEASE, keycode(*key));
        xcb_flush(connection_);
    }

    // Whether every pixel of the area is of the colour (0xRRGGBB).
    bool shows_all(xcb_rectangle_t area, std::uint32_t colour) {
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, area.x, area.y, area.width, area.height,
                          ~0u),
            nullptr);
        if (image == nullptr) return false;
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
        const int count = xcb_get_image_data_length(image) / 4;
        const bool all = count == area.width * area.height &&
                         std::all_of(pixels, pixels + count, [&](std::uint32_t p) { return (p & 0xFFFFFF) == colour; });
        std::free(image);
        return all;
    }

    // Forgets the windows mapped so far.
    void pass_over_events() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
    }
    struct Mapped {
        Clock::time_point told;
        xcb_window_t window;
    };
    // When the server told of a window titled `title` mapped, and which,
    // waiting at most until `deadline`; nothing when it did not.
    std::optional<Mapped> mapped(std::string_view title, Clock::time_point deadline) {
        for (pollfd server{xcb_get_file_descriptor(connection_), POLLIN, 0}; Clock::now() < deadline;) {
            xcb_generic_event_t* event = xcb_poll_for_event(connection_);
            if (event == nullptr) {
                ::poll(&server, 1, 10);
                continue;
            }
            const auto told = Clock::now();
            const bool map = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
            if (map && title_of(window) == title) return Mapped{told, window};
        }
        return std::nullopt;
    }

    bool focused(xcb_window_t window) { return focus() == window; }
    // Whether the window with the focus is titled `title` (the root window,
    // where the focus falls back when a program's window goes, is not).
    bool focus_titled(std::string_view title) { return title_of(focus()) == title; }

private:
    xcb_window_t focus() {
        xcb_get_input_focus_reply_t* focus =
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
        const xcb_window_t window = focus != nullptr ? focus->focus : XCB_NONE;
        std::free(focus);
        return window;
    }

    void fake(std::uint8_t type, std::uint8_t detail) {
        xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }

    xcb_keycode_t keycode(xcb_keysym_t key) {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr);
        xcb_keycode_t found = 0;
        if (mapping != nullptr) {
            const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
            for (int code = 0; code < count && found == 0; ++code)
                if (keysyms[code * mapping->keysyms_per_keycode] == key) found = setup->min_keycode + code;
            std::free(mapping);
        }
        return found;
    }

    std::string title_of(xcb_window_t window) {
        xcb_get_property_reply_t* name = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr);
        std::string title;
        if (name != nullptr) {
            title.assign(static_cast<const char*>(xcb_get_property_value(name)), xcb_get_property_value_length(name));
            std::free(name);
        }
        return title;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
};

// The course laid out in `course`; the folder of expr-solve-2 in it.
std::optional<fs::path> lay_out_course(const fs::path& course) {
    if (std::system((std::string(COURSE_LAYOUT) + " " + course.string() + " >/dev/null").c_str()) != 0)
        return std::nullopt;
    std::ifstream units(course / "units.txt");
    for (std::string unit, folder; std::getline(units, unit, '\t') && std::getline(units, folder);)
        if (unit == "expr-solve-2") return fs::path(folder);
    return std::nullopt;
}

// An Xvfb of the bench's own; its display name, empty when it did not start.
// It keeps running as it is when its last client leaves (-noreset): a reset
// would refuse a connection still being made.
struct Display {
    std::optional<Child> xvfb;
    std::string name;
    explicit Display(const fs::path& folder) {
        int told[2];
        if (::pipe(told) != 0) return;
        xvfb.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "820x580x24",
                                              "-br", "-noreset", "-nolisten", "tcp"},
                     folder, std::vector<std::string>{}, told[1]);
        ::close(told[1]);
        char number[16] = {};
        pollfd answer{told[0], POLLIN, 0};
        if (::poll(&answer, 1, static_cast<int>(std::chrono::milliseconds(kLongest).count())) > 0 &&
            ::read(told[0], number, sizeof number - 1) > 0)
            name = ":" + std::string(number, std::strcspn(number, "\n"));
        ::close(told[0]);
    }
};

bool waited_for(const std::function<bool()>& shown) {
    for (const auto deadline = Clock::now() + kLongest; Clock::now() < deadline; std::this_thread::sleep_for(50ms))
        if (shown()) return true;
    return false;
}

void FromCtrlCToTheStopBox(benchmark::State& state) {
    const Folder folder;
    const std::optional<fs::path> unit = lay_out_course(folder.path / "course");
    Display display(folder.path);
    if (!unit || display.name.empty()) return state.SkipWithError("no course folder or no Xvfb");
    Server server(display.name);
    if (!server.connected()) return state.SkipWithError("the bench's Xvfb does not take connections");
    const std::vector<std::string> environment{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.name,
                                               "HOME=" + folder.path.string(),
                                               "PULSE_SERVER=unix:" + (folder.path / "no-sound").string()};
    std::vector<double> took;
    for (auto _ : state) {
        Child program({COURSE_PROGRAM}, *unit, environment);
        if (!waited_for([&] { return server.shows_all(kCanvasPatch, kContentsYellow); }))
            return state.SkipWithError("the contents page did not appear");
        server.click(kCanvasSpot);
        server.move(kOffTheWindows);
        if (!waited_for([&] { return server.focus_titled(kUnitTitle); }))
            return state.SkipWithError("a click on the canvas did not give the unit the keyboard");
        server.pass_over_events();
        const auto typed = Clock::now();
        server.type({kControl, kLetterC});
        const std::optional<Server::Mapped> box = server.mapped(kBoxTitle, typed + kLongest);
        if (!box) return state.SkipWithError("no stop box after Ctrl+C on the canvas");
        took.push_back(Milliseconds(box->told - typed).count());
        state.SetIterationTime(std::chrono::duration<double>(box->told - typed).count());
        if (!waited_for([&] { return server.focused(box->window); }))
            return state.SkipWithError("the stop box did not take the focus");
        server.type({kReturn});
        if (!program.ended_within(kLongest)) return state.SkipWithError("Enter on the stop box did not end the unit");
    }
    std::ranges::sort(took);
    state.counters["median_ms"] = took[took.size() / 2];
    state.counters["most_ms"] = took.back();
}

BENCHMARK(FromCtrlCToTheStopBox)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
