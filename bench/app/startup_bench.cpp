// Start-up of the shipped program against a bare Qt Widgets window: each is started as a
// process of its own, in interleaved runs on one X display, and timed from the start of the
// process to its main window's first paint (the program's seen by a probe loaded into it);
// the peak memory is the process's maximum resident set up to then. The program runs with
// settings folders of its own, never the user's.
// Prints the medians and the two ratios. A virtual display is started when none is set.
//   startup_bench [runs]
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double ms = 0;
    long peakKb = 0;
    bool ok = false;
};

// Starts argv with the environment's `preload` (LD_PRELOAD) when one is given, waits for its
// "painted" line and its end.
Run runOnce(const std::vector<std::string>& args, const char* preload = nullptr)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (preload)
            setenv("LD_PRELOAD", preload, 1);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    Run run;
    std::string seen;
    char buffer[256];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        seen.append(buffer, std::size_t(n));
        if (!run.ok && seen.find("painted\n") != std::string::npos) {
            run.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            run.ok = true;
        }
    }
    close(out[0]);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    run.peakKb = usage.ru_maxrss;
    if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        std::fprintf(stderr, "%s ended with status %d\n", args[0].c_str(), status);
    run.ok = run.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

pid_t startDisplay()
{
    int n = 70;
    while (access(("/tmp/.X" + std::to_string(n) + "-lock").c_str(), F_OK) == 0)
        ++n;
    const std::string display = ":" + std::to_string(n);
    const pid_t pid = fork();
    if (pid == 0) {
        execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
            static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    for (int i = 0; i < 100 && access(socket.c_str(), F_OK) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    setenv("DISPLAY", display.c_str(), 1);
    return pid;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    pid_t display = 0;
    const char* given = std::getenv("DISPLAY");
    if (!given || !*given)
        display = startDisplay();
    // The real window system, not the offscreen platform the tests use.
    unsetenv("QT_QPA_PLATFORM");

    // The program's choices go to folders of this run's own.
    char folders[] = "/tmp/gamutor-startup.XXXXXX";
    if (!mkdtemp(folders)) {
        std::perror("mkdtemp");
        return 1;
    }
    for (const char* kind : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        setenv(kind, (std::string(folders) + "/" + kind).c_str(), 1);
    const std::vector<std::string> bare = { GAMUTOR_BARE_WINDOW };
    const std::vector<std::string> program = { GAMUTOR_PROGRAM };
    const auto run = [&](bool programNow) {
        return programNow ? runOnce(program, GAMUTOR_PAINT_PROBE) : runOnce(bare);
    };
    // One unmeasured start of each first, so that both find the files in the page cache.
    run(false);
    run(true);
    std::vector<double> bareMs, bareKb, programMs, programKb;
    for (int i = 0; i < runs; ++i) {
        for (int which = 0; which < 2; ++which) {
            // Alternate which goes first, so neither always follows the other.
            const bool programNow = (which == 0) == (i % 2 == 0);
            const Run r = run(programNow);
            if (!r.ok) {
                std::fprintf(stderr, "%s did not paint a window\n",
                    programNow ? "the program" : "the bare window");
                if (display)
                    kill(display, SIGTERM);
                return 1;
            }
            (programNow ? programMs : bareMs).push_back(r.ms);
            (programNow ? programKb : bareKb).push_back(double(r.peakKb));
        }
    }
    if (display) {
        kill(display, SIGTERM);
        waitpid(display, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folders, ignored);

    const double tBare = median(bareMs), tProgram = median(programMs);
    const double mBare = median(bareKb), mProgram = median(programKb);
    std::printf("start-up to the first painted window, median of %d interleaved runs each\n", runs);
    std::printf("  bare Qt window: %7.1f ms  %7.1f MB peak\n", tBare, mBare / 1024);
    std::printf("  Gamutor:        %7.1f ms  %7.1f MB peak  (the shipped program)\n", tProgram,
        mProgram / 1024);
    std::printf("  ratio:          %7.2fx time  %5.2fx memory  (goals 1.3x and 1.2x)\n",
        tProgram / tBare, mProgram / mBare);
    return 0;
}
