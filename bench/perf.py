#!/usr/bin/env python3
"""The game's figures as a player meets them, each printed with its ratio to a lower bound measured
in the same run: CPU while a screen waits in a real window, peak memory, cold start against a
bare SDL program, the region grid's drag against its bare loop, and the slowest frames of a tour.

    bench/perf.py [--build build/release] [--runs 3] [--only idle,memory,start,grid,tour]
                  [--old]   (a build without the `live` scenario action: idle screens then run
                             the scripted frame loop instead, as the program's own loop used to)

Needs a release build configured with -DGEOQUIZ_BENCH=ON and Xvfb (scripts/setup.sh installs it).
Every figure is the median of --runs runs; the machine is shared, so single runs are noisy.
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TICK = os.sysconf("SC_CLK_TCK")
IDLE_SECONDS = 10
# The background's silhouettes come to rest 6 s after the last touch and take 2 s to stop; the
# measured seconds begin after that.
SETTLE_SECONDS = 9

# Each screen: command-line arguments and the script that reaches it. IDLE is replaced by the
# wait that is measured: the last IDLE_SECONDS of it count.
SCREENS = {
    "start menu": ([], "until-menu StartMenu 5\nIDLE\n"),
    "multiple-choice question": (["--play", "mc:capitalName:1"], "until-menu QuizMenu 5\nwait 2\nIDLE\n"),
    "find-on-map untouched": (["--play", "map:1"], "until-menu QuizMenu 5\nwait 2\nIDLE\n"),
    "level menu": ([], "until-menu StartMenu 5\nwait 1\ntap m9_Continue_Button\nuntil-menu SelectDifficultyMenu 5\nIDLE\n"),
    "region selection": ([], "until-menu StartMenu 5\nwait 1\ntap m9_Scroller_GameMode_Next\nwait 1\n"
                             "tap m9_Continue_Button\nuntil-menu SelectRegionsMenu 5\nIDLE\n"),
}

# Three multiple-choice runs, then three find-on-map runs, in one process.
QUIZ_MC = "answer-all correct\nexpect-menu EndMenu\nwait 1.5\n"
SIX_QUIZZES_HEAD = "until-menu QuizMenu 5\n" + QUIZ_MC + ("tap m4_NextLevel_Button\nuntil-menu QuizMenu 5\n" + QUIZ_MC) * 2
SIX_QUIZZES_TAIL = ("tap BackButton\nuntil-menu SelectDifficultyMenu 5\nwait 1\ntap BackButton\nuntil-menu SelectStandardTopicMenu 5\n"
                    "wait 1\ntap BackButton\nuntil-menu StartMenu 5\nwait 1\n"
                    "tap m9_Scroller_GameType_Previous\nwait 1\ntap m9_Continue_Button\nuntil-menu SelectDifficultyMenu 5\nwait 1\n"
                    "tap m7_Select_Button\nuntil-menu QuizMenu 5\n" + QUIZ_MC
                    + ("tap m4_NextLevel_Button\nuntil-menu QuizMenu 5\n" + QUIZ_MC) * 2)


def median(values):
    return statistics.median(values) if values else float("nan")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def status_kb(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


class VirtualDisplay:
    def __init__(self):
        self.number = 90 + os.getpid() % 500
        self.process = subprocess.Popen(["Xvfb", f":{self.number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        self.env = dict(os.environ, DISPLAY=f":{self.number}", SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
        self.env.pop("SDL_VIDEODRIVER", None)

    def close(self):
        self.process.send_signal(signal.SIGTERM)
        self.process.wait()


def run_sampled(command, env, data_dir):
    """Runs the command to its end, sampling its CPU time and memory every 50 ms.
    Returns (samples of (wall seconds, cpu seconds, rss kB, peak kB), exit code)."""
    process = subprocess.Popen(command + ["--data-dir", data_dir], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    start = time.monotonic()
    samples = []
    while process.poll() is None:
        try:
            samples.append((time.monotonic() - start, cpu_seconds(process.pid), status_kb(process.pid, "VmRSS"),
                            status_kb(process.pid, "VmHWM")))
        except (FileNotFoundError, ProcessLookupError, IndexError, ValueError):
            pass
        time.sleep(0.05)
    err = process.stderr.read()
    if process.returncode != 0:
        sys.stderr.write(f"  ! {' '.join(command)} exited {process.returncode}: {err[-600:]}\n")
    return samples, process.returncode


def write_script(folder, name, text):
    path = os.path.join(folder, name + ".txt")
    with open(path, "w") as f:
        f.write("set-pref showPersonalAds int 1\n" + text)
    return path


def idle_figures(game, display, runs, old, folder, pick=""):
    print(f"== CPU while a screen waits, in a window ({IDLE_SECONDS} s from {SETTLE_SECONDS} s after it shows; lower bound 0 %)")
    idle = f"wait {IDLE_SECONDS + SETTLE_SECONDS}" if old else f"live {IDLE_SECONDS + SETTLE_SECONDS}"
    for screen, (arguments, script) in SCREENS.items():
        if pick and not any(word in screen for word in pick.split(",")):
            continue
        path = write_script(folder, screen.replace(" ", "_"), script.replace("IDLE", idle))
        values = []
        for _ in range(runs):
            data = tempfile.mkdtemp(dir=folder)
            samples, code = run_sampled([game, "--edition", os.path.join(ROOT, "editions/usa"), "--script", path] + arguments,
                                        display.env, data)
            if code != 0 or len(samples) < 10:
                continue
            end = samples[-2]
            begin = min(samples, key=lambda s: abs(s[0] - (end[0] - IDLE_SECONDS)))
            values.append(100 * (end[1] - begin[1]) / max(1e-6, end[0] - begin[0]))
        print(f"  {screen:28s} {median(values):6.1f} % of a core  (runs: {', '.join(f'{v:.1f}' for v in values)})")


def bare_peak_mb(build, env):
    """Peak resident memory of the bare SDL program (window and renderer, one frame presented)."""
    bare = os.path.join(build, "bench", "bench_bare_start")
    if not os.path.exists(bare):
        bare = os.path.join(ROOT, "build", "release", "bench", "bench_bare_start")
    process = subprocess.Popen([bare], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(process.pid, 0)
    return usage.ru_maxrss / 1024


def memory_figures(game, display, runs, folder):
    bare = median([bare_peak_mb(os.path.dirname(game), display.env) for _ in range(runs)])
    print(f"== Peak resident memory in a window (lower bound: the bare SDL program, {bare:.1f} MB)")
    edition = ["--edition", os.path.join(ROOT, "editions/usa")]
    cases = [
        ("after start", [], "until-menu StartMenu 5\nwait 3\n"),
        ("after three quizzes", ["--play", "mc:capitalName:1"], SIX_QUIZZES_HEAD + "wait 1\n"),
        ("after six quizzes", ["--play", "mc:capitalName:1"], SIX_QUIZZES_HEAD + SIX_QUIZZES_TAIL + "wait 1\n"),
    ]
    results = {}
    for name, arguments, script in cases:
        path = write_script(folder, "memory_" + name.replace(" ", "_"), script)
        peaks, ends = [], []
        for _ in range(runs):
            data = tempfile.mkdtemp(dir=folder)
            samples, code = run_sampled([game, "--script", path] + edition + arguments, display.env, data)
            if code != 0 or not samples:
                continue
            samples = [s for s in samples if s[2] > 0]
            peaks.append(samples[-1][3] / 1024)
            ends.append(samples[-1][2] / 1024)
        results[name] = (median(peaks), median(ends))
        print(f"  {name:28s} peak {median(peaks):6.1f} MB (ratio {median(peaks) / bare:4.2f}), resident at the end {median(ends):6.1f} MB")
    if "after three quizzes" in results and "after six quizzes" in results:
        growth = results["after six quizzes"][1] - results["after three quizzes"][1]
        print(f"  growth from the third to the sixth quiz: {growth:+.1f} MB resident")


def time_to_line(command, env, marker):
    """Seconds from starting the command to the first line of its standard error holding the
    marker (the first frame presented), and every line before it."""
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    lines, seconds = [], float("nan")
    for line in process.stderr:
        if marker in line:
            seconds = time.monotonic() - start
            lines.append(line.rstrip())
            break
        lines.append(line.rstrip())
    process.stderr.read()
    process.wait()
    if seconds != seconds:  # no such line (an older build): the time to its exit after one frame
        seconds = time.monotonic() - start
    return seconds, lines


def start_figures(build, display, runs, folder, old=False):
    game = os.path.join(build, "geoquiz")
    bare = os.path.join(build, "bench", "bench_bare_start")
    if not os.path.exists(bare):  # an older build: the bare program of this source tree's build
        bare = os.path.join(ROOT, "build", "release", "bench", "bench_bare_start")
    print("== Cold start to the first frame presented (lower bound: a bare SDL program making the same window and renderer)")
    headless_env = dict(display.env, SDL_VIDEODRIVER="offscreen")
    for label, env, game_args, bare_args in [("window", display.env, [], []),
                                             ("headless", headless_env, ["--headless"], ["--headless"])]:
        game_times, bare_times, phases = [], [], []
        for _ in range(runs):
            data = tempfile.mkdtemp(dir=folder)
            seconds, lines = time_to_line([game, "--frames", "1" if old else "2", "--data-dir", data] + game_args,
                                          dict(env, GEOQUIZ_STARTUP_PHASES="1"), "first frame presented")
            game_times.append(seconds)
            phases.append([line for line in lines if line.startswith("start-up:")])
            seconds, _ = time_to_line([bare] + bare_args, env, "presented")
            bare_times.append(seconds)
        g, b = median(game_times), median(bare_times)
        print(f"  {label:9s} game {g * 1000:6.0f} ms, bare SDL {b * 1000:6.0f} ms, ratio {g / b:4.2f}"
              f"  (runs: {', '.join(f'{t * 1000:.0f}' for t in game_times)} / {', '.join(f'{t * 1000:.0f}' for t in bare_times)})")
        middle = sorted(zip(game_times, phases))[len(phases) // 2][1] if phases else []
        for line in middle:
            print("     " + line)


def grid_figures(build):
    print("== The 250-region grid dragged by a finger against its bare loop")
    r = subprocess.run([os.path.join(build, "bench", "bench_RegionGridBench")], stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, text=True,
                       env=dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy"))
    for line in r.stdout.splitlines():
        if "ratio" in line.lower() or "drag" in line.lower():
            print("  " + line.strip())


def tour_figures(game, display, folder):
    print("== Slowest frames of a scripted tour of every screen, in a window (after the first menu shows)")
    log = os.path.join(folder, "frames.txt")
    script = os.path.join(ROOT, "bench", "tour.txt")
    data = tempfile.mkdtemp(dir=folder)
    env = dict(display.env, GEOQUIZ_FRAME_LOG=log)
    subprocess.run([game, "--script", script, "--data-dir", data], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    frames = []
    if os.path.exists(log):
        with open(log) as f:
            for line in f:
                parts = line.split()
                if len(parts) >= 6:
                    frames.append((float(parts[1]), int(parts[0]), parts[2], int(parts[3]), float(parts[4]), float(parts[5])))
    # From the first frame that shows a menu on.
    first = next((i for i, f in enumerate(frames) if f[2] != "none"), len(frames))
    shown = sorted(frames[first:], reverse=True)
    for ms, frame, menu, pixels, update, draw in shown[:8]:
        print(f"  frame {frame:6d} {ms:7.1f} ms  {menu:24s} update {update:6.1f} ms, drawing {draw:6.1f} ms ({pixels} pixels)")
    if shown:
        times = [f[0] for f in shown]
        print(f"  {len(shown)} frames, median {median(times):.1f} ms; slowest {shown[0][0]:.1f} ms against a bound of 100 ms,"
              f" ratio {shown[0][0] / 100:.2f}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--only", default="idle,memory,start,grid,tour")
    parser.add_argument("--old", action="store_true")
    parser.add_argument("--screens", default="", help="comma-separated words picking idle screens")
    args = parser.parse_args()
    game = os.path.join(args.build, "geoquiz")
    if not os.path.exists(game):
        sys.exit(f"no game at {game}: cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGEOQUIZ_BENCH=ON")
    parts = args.only.split(",")
    folder = tempfile.mkdtemp(prefix="geoquiz-perf-")
    display = VirtualDisplay()
    try:
        if "idle" in parts:
            idle_figures(game, display, args.runs, args.old, folder, args.screens)
        if "memory" in parts:
            memory_figures(game, display, args.runs, folder)
        if "start" in parts:
            start_figures(args.build, display, max(args.runs, 5), folder, args.old)
        if "grid" in parts:
            grid_figures(args.build)
        if "tour" in parts and not args.old:
            tour_figures(game, display, folder)
    finally:
        display.close()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
