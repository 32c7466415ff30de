#include "frontends/window/window_app.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <poll.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>

#include "frontends/render/canvas.h"
#include "frontends/window/address_space.h"
#include "frontends/window/crash_guard.h"
#include "frontends/window/detached_thread.h"
#include "frontends/window/display_clock.h"
#include "frontends/window/failure_end.h"
#include "frontends/window/frame_presenter.h"
#include "frontends/window/glew_setup.h"
#include "frontends/window/glx_window.h"
#include "frontends/window/key_watcher.h"
#include "frontends/window/no_display.h"
#include "frontends/window/standard_streams.h"
#include "frontends/window/window_host.h"

namespace window {
namespace {

constexpr int kWidth = render::kWidth;
constexpr int kHeightBeforeScreenMode = 400;
// Where memory runs short, Mesa's drivers may crash while they make the
// context or draw, the first time or at a new window size.
constexpr const char* kDriverCrashed = "dorwick: the OpenGL driver crashed (too little memory?)";

void say(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// Everything the window thread owns. freeglut calls back plain functions, so
// the one instance is reached through `app`.
class App final : public KeyTarget {
public:
    App(Game game, std::unique_ptr<KeyWatcher> watcher) : game_(std::move(game)), watcher_(std::move(watcher)) {
        host_.attach(platform_.keyboard());
    }

    WindowHost& host() { return host_; }
    KeyWatcher& watcher() { return *watcher_; }
    void open_window();
    [[noreturn]] void run();
    void on_display();
    void on_reshape(int width, int height);
    void on_mouse(int button, int state, int x, int y);

    // KeyTarget.
    void press(int code) override {
        platform_.keyboard().press(code);
        host_.key_pressed();
    }
    void release(int code) override { platform_.keyboard().release(code); }
    void set_paused(bool paused) override { platform_.set_paused(paused); }
    void end_now() override { host_.end(0); }
    void cycle_display() override;
    bool box_takes(const KeyMeaning& meaning) override;

private:
    struct ShownBox {
        MessageBox box;
        std::function<void(bool)> on_answer;
    };

    void start_game();
    bool step();
    void read_keys();
    void sleep_until_something_comes();
    void show_box(MessageBox box, std::function<void(bool)> on_answer);
    void answer_box(bool answer);
    bool settle_full_screen();
    int wanted_height() const { return screen_mode_set_ ? render::kHeight : kHeightBeforeScreenMode; }
    render::Changes draw_canvas();
    void put_window_back();

    Game game_;
    WindowHost host_;
    platform::TextPlatform platform_{host_};
    std::unique_ptr<KeyWatcher> watcher_;
    KeyRouter router_{*this};
    GlewSetup glew_;
    FramePresenter presenter_{glew_};
    render::Canvas canvas_;
    DisplayMode mode_ = DisplayMode::Window;
    std::optional<ShownBox> box_;
    // The box button under the mouse when its left button went down.
    std::optional<bool> pressed_button_;
    bool screen_mode_set_ = false;
    bool dirty_ = true;
};

App* app = nullptr;

void exit_unless(bool ready, const std::string& message) {
    if (!ready) end_in_failure({message});
}

void App::open_window() {
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
    exit_unless(glutGet(GLUT_DISPLAY_MODE_POSSIBLE) != 0,
                "dorwick: the display offers no double-buffered RGBA mode with a depth buffer");
    glutInitWindowSize(kWidth, kHeightBeforeScreenMode);
    // With no window manager to place it, freeglut would put it at (-1,-1).
    glutInitWindowPosition(0, 0);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    {
        const CrashGuard guard(kDriverCrashed);
        glutCreateWindow("Untitled");
    }
    watcher_->watch(glXGetCurrentDrawable());

    const std::optional<std::string> glew_error = glew_.init();
    presenter_.init();
    glutDisplayFunc([] { app->on_display(); });
    glutReshapeFunc([](int width, int height) { app->on_reshape(width, height); });
    glutMouseFunc([](int button, int state, int x, int y) { app->on_mouse(button, state, x, y); });
    // Closing the window ends the program before anything can be drawn
    // without its window.
    glutCloseFunc([] { app->host().end(0); });

    if (glew_error)
        show_box(MessageBox{"Alert", *glew_error, MessageBox::Buttons::Ok}, [this](bool) { start_game(); });
    else
        start_game();
}

void App::start_game() {
    start_display_clock(platform_, host_.display_bell());
    start_detached_thread("game", [this] { game_(platform_); });
}

void App::read_keys() {
    if (watcher_->drain(router_)) return;
    // Cutting the program's connection (xkill) destroys the window too. A
    // round trip on freeglut's connection ends the program as a lost
    // connection if it is gone, the truer report.
    XSync(glXGetCurrentDisplay(), False);
    end_as_window_destroyed();
}

void App::show_box(MessageBox box, std::function<void(bool)> on_answer) {
    say("dorwick: " + log_line(box));
    box_ = ShownBox{std::move(box), std::move(on_answer)};
    dirty_ = true;
}

bool App::box_takes(const KeyMeaning& meaning) {
    if (!box_) return false;
    if (const std::optional<bool> answer = answer_of(box_->box, meaning)) answer_box(*answer);
    return true;
}

void App::answer_box(bool answer) {
    const auto on_answer = std::move(box_->on_answer);
    say(box_->box.buttons == MessageBox::Buttons::YesNo ? (answer ? "dorwick: Yes" : "dorwick: No") : "dorwick: OK");
    box_.reset();
    pressed_button_.reset();
    dirty_ = true;
    on_answer(answer);
}

// A click answers a box as a desktop box takes it: pressed and released on the same button.
void App::on_mouse(int button, int state, int x, int y) {
    if (!box_ || button != GLUT_LEFT_BUTTON) return;
    const Rect picture = picture_rect(mode_, glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
    const std::optional<Cell> cell = cell_at(picture, x, y);
    const std::optional<bool> under = cell ? answer_at(box_->box, cell->row, cell->column) : std::nullopt;
    if (state == GLUT_DOWN) {
        pressed_button_ = under;
    } else if (under && under == pressed_button_) {
        answer_box(*under);
    } else {
        pressed_button_.reset();
    }
}

// The window thread sleeps until something comes for it: X events on
// freeglut's connection or on the key connection, or a frame, the
// screen-mode request or a box from the other threads. Nothing here follows
// the wall clock, so setting it back stops nothing.
void App::run() {
    for (;;) {
        const bool toggled_full_screen = step();
        glutMainLoopEvent();
        // Without a window manager freeglut leaves full screen in two passes
        // of its work, resizing the window to its old size in the second; a
        // new request in that pass would be undone by that resize.
        if (toggled_full_screen) glutMainLoopEvent();
        sleep_until_something_comes();
    }
}

// One round of what has come; true when it asked freeglut to go into or
// out of full screen.
bool App::step() {
    read_keys();
    const bool toggled_full_screen = settle_full_screen();
    if (!screen_mode_set_ && host_.screen_mode_was_set()) {
        screen_mode_set_ = true;
        put_window_back();
    }
    if (!box_)
        if (const MessageBox* asked = host_.boxes().take_asked())
            show_box(*asked, [this](bool yes) { host_.boxes().answer(yes); });
    if (host_.fetch_frame()) dirty_ = true;
    // Only a frame that differs from the one on the screen is drawn.
    if (dirty_) {
        const CrashGuard guard(kDriverCrashed);
        presenter_.show_changes(canvas_.frame(), draw_canvas(), mode_);
    }
    return toggled_full_screen;
}

void App::sleep_until_something_comes() {
    Display* const display = glXGetCurrentDisplay();
    // XPending sends what is still buffered; events that Xlib has read
    // already would not make the connections readable. A click on a box's
    // button leaves the window to be drawn again.
    if (dirty_ || XPending(display) > 0 || watcher_->has_events()) return;
    std::array<pollfd, 3> ready{{{ConnectionNumber(display), POLLIN, 0},
                                 {watcher_->descriptor(), POLLIN, 0},
                                 {host_.window_bell().descriptor(), POLLIN, 0}}};
    // A signal that cuts the sleep short only makes one more round.
    (void)poll(ready.data(), ready.size(), -1);
    host_.window_bell().answer();
}

// freeglut calls it on exposes, resizes and the redraws asked for below.
void App::on_display() {
    const CrashGuard guard(kDriverCrashed);
    presenter_.show_all(canvas_.frame(), draw_canvas(), mode_);
}

render::Changes App::draw_canvas() {
    dirty_ = false;
    const platform::CellGrid& page = host_.newest_frame();
    return canvas_.draw(box_ ? with_box(page, box_->box) : page);
}

void App::on_reshape(int width, int height) {
    if (!is_full_screen(mode_) && (width != kWidth || height != wanted_height())) put_window_back();
    glutPostRedisplay();
}

void App::put_window_back() {
    if (!is_full_screen(mode_)) glutReshapeWindow(kWidth, wanted_height());
}

// The window follows later, in settle_full_screen: presses may come faster
// than the window can change.
void App::cycle_display() {
    mode_ = next(mode_);
    glutPostRedisplay();
}

// freeglut takes a full-screen request in its next pass of work, so one
// request at most goes out per round, and only when the window's state, as
// the requests so far have left it, is not the one the mode asks for. The
// window manager takes them in turn and ends in that state however many were
// sent. True when a request went out.
bool App::settle_full_screen() {
    const bool full_screen = is_full_screen(mode_);
    if (full_screen == (glutGet(GLUT_FULL_SCREEN) != 0)) return false;
    glutFullScreenToggle();
    if (!full_screen) {
        glutPositionWindow(0, 0);
        put_window_back();
    }
    return true;
}

}  // namespace

void run(int argc, char** argv, Game game) {
    open_closed_standard_streams();
    end_every_failure_alike();
    keep_malloc_address_space_steady();
    const char* display_name = display_option(argc, argv);
    std::unique_ptr<KeyWatcher> watcher = KeyWatcher::open(display_name);
    exit_unless(watcher != nullptr, no_display_message(argv[0], display_name));

    rasterize_on_calling_thread();
    const auto [screen_width, screen_height] = watcher->screen_size();
    end_unless_address_space_suffices(screen_width, screen_height);
    glutInit(&argc, argv);
    app = new App(std::move(game), std::move(watcher));
    explain_refused_requests_with([](const _XDisplay* refused_on) { return app->watcher().destroyed(refused_on); });
    app->open_window();
    app->run();
}

}  // namespace window
