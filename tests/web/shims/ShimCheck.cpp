// Checks the web build's own <coroutine> and floating-point <charconv> (cmake/web-include) as
// the game uses them: stored floats read back to the same value, text the standard refuses is
// refused, and a routine that awaits another hands over and comes back. Prints one line per
// failure and exits 1, or exits 0.
#include <charconv>
#include <coroutine>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

static int failures = 0;
// A failed check is counted and the run goes on, so one run reports all failing checks; main turns
// the count into the exit code.
static void Expect(bool ok, const std::string& what) {
    if (!ok) {
        std::printf("FAIL %s\n", what.c_str());
        ++failures;
    }
}

struct Task {
    struct promise_type {
        promise_type() {}
        // A task resumed directly, as Outer is from main, has no awaiter; the no-op handle then
        // makes its final suspend return to whoever called resume().
        std::coroutine_handle<> continuation = std::noop_coroutine();
        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            // Jumps straight to the awaiter. The finished frame stays suspended, so done() may
            // still be asked and the holder must call destroy(), as Task has no destructor.
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept { return h.promise().continuation; }
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
    bool await_ready() { return false; }
    // The caller must be stored before the returned handle starts the body, because the body's end
    // reads it.
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        handle.promise().continuation = caller;
        return handle;
    }
    void await_resume() {}
};

static std::vector<int> steps;
static Task Inner() {
    steps.push_back(2);
    co_return;
}
static Task Outer() {
    steps.push_back(1);
    Task inner = Inner();
    co_await inner;
    inner.handle.destroy();
    steps.push_back(3);
}

int main() {
    // Includes the largest finite float, the smallest subnormal and infinity, the ends of the
    // range.
    for (float value : {0.1f, 1.5f, 123456789.f, 1e-5f, -0.0f, 3.4028235e38f, 1e-45f, std::numeric_limits<float>::infinity()}) {
        char text[64];
        auto written = std::to_chars(text, text + sizeof text, value);
        float back = 0;
        auto read = std::from_chars(text, written.ptr, back);
        Expect(written.ec == std::errc() && read.ec == std::errc() && read.ptr == written.ptr && back == value,
               "float round trip of " + std::string(text, written.ptr));
    }
    struct Case {
        const char* text;
        bool ok;
        // Characters consumed: "1e" uses 1, since an exponent without digits is not part of the
        // number.
        int used;
        double value;
    };
    for (Case c : std::vector<Case>{{"1e5", true, 3, 1e5}, {"-.5", true, 3, -0.5}, {"1.5x", true, 3, 1.5}, {"1e", true, 1, 1},
                                    {"+1", false, 0, 0}, {" 1", false, 0, 0}, {"abc", false, 0, 0}, {"", false, 0, 0}}) {
        std::string text = c.text;
        // No case expects -7, so finding it afterwards shows that refused text left the value
        // untouched.
        double value = -7;
        auto read = std::from_chars(text.data(), text.data() + text.size(), value);
        bool ok = read.ec == std::errc();
        Expect(ok == c.ok && (!ok || (read.ptr - text.data() == c.used && value == c.value)) && (ok || value == -7),
               "from_chars of '" + text + "'");
    }
    double huge = -7;
    std::string tooLarge = "1e400";
    Expect(std::from_chars(tooLarge.data(), tooLarge.data() + tooLarge.size(), huge).ec == std::errc::result_out_of_range && huge == -7,
           "1e400 is out of range and leaves the value");

    Task outer = Outer();
    // Outer adds 1 and awaits, Inner adds 2 and its final suspend resumes Outer, which adds 3 and
    // returns here through the no-op handle.
    outer.handle.resume();
    Expect(steps == std::vector<int>{1, 2, 3} && outer.handle.done(), "a routine awaits another and goes on");
    outer.handle.destroy();
    return failures ? 1 : 0;
}
