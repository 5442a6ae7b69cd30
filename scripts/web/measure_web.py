#!/usr/bin/env python3
"""Measures the browser build in headless Chromium on this machine (docs/web.md has the figures).

- download: what a first visit fetches (page, script, worker script, wasm, data), raw, gzip -9
  and, where the brotli tool is installed, brotli -q 11;
- first playable: page navigation to the first frame after the level has loaded, for a new
  player (level 1, the consent popup comes up over it) and a returning one (level 2 after a
  reload); the median of RUNS page loads;
- frame time while drawing: a finger drawing level 1's hint path over and over for a few seconds
  on a 540 x 960 page: the main thread's time per frame (events, logic, drawing, presenting) and
  the page's frame rate.
Nothing here is a test: the figures are printed, never compared with a goal.

Usage: measure_web.py [--build-dir build-web] [--desktop-binary build/sketchfill] [--runs 3]
"""
import argparse
import gzip
import os
import shutil
import statistics
import subprocess
import time

import webpage

PAGE_FILES = ["sketchfill.html", "sketchfill.js", "sketchfill.worker.js", "sketchfill.wasm", "sketchfill.data"]
DRAW_SECONDS = 4


def download_sizes(build_dir):
    rows = []
    brotli = shutil.which("brotli")
    for name in PAGE_FILES:
        data = open(os.path.join(build_dir, name), "rb").read()
        brotli_size = None
        if brotli:
            brotli_size = len(subprocess.run([brotli, "-q", "11", "-c"], input=data, capture_output=True,
                                             check=True).stdout)
        rows.append((name, len(data), len(gzip.compress(data, 9)), brotli_size))
    return rows


def first_frame_after(page, line_time):
    deadline = time.monotonic() + webpage.SLOW_MACHINE_SECONDS
    while time.monotonic() < deadline:
        later = [end for end, _ in page.frames() if end > line_time]
        if later:
            return later[0]
        time.sleep(0.02)
    raise AssertionError("no frame after the level loaded")


def first_playable(url, answer, runs):
    new_player, returning = [], []
    for _ in range(runs):
        page = webpage.Page(url + "?verbose", 540, 960, mobile=False)
        try:
            page.open()
            loaded = page.wait_for_log('Scene "Level1" loaded')[0]
            new_player.append(first_frame_after(page, loaded) / 1000)
            page.wait_for_log("==> Show popup PopupGDPR")
            page.tap_until(webpage.consent_accept(), "general_accept_gdpr", False)
            page.persist()
            page.reload()
            loaded = page.wait_for_log('Scene "Level1" loaded')[0]
            returning.append(first_frame_after(page, loaded) / 1000)
        finally:
            page.close()
    return statistics.median(new_player), statistics.median(returning)


def drawing_frames(url, answer):
    page = webpage.Page(url + "?verbose", 540, 960, mobile=True)
    try:
        page.open()
        page.wait_for_log("==> Show popup PopupGDPR")
        page.tap_until(webpage.consent_accept(), "general_accept_gdpr", True)
        time.sleep(1)  # the popup leaves
        start = page.script("return performance.now();")
        points = [page.to_page(f) for f in answer]
        page.touch("touchStart", points[0])
        index = 0
        deadline = time.monotonic() + DRAW_SECONDS
        # Back and forth along the path, a point per display frame, as a finger would.
        while time.monotonic() < deadline:
            index += 1
            cycle = index % (2 * len(points) - 2)
            page.touch("touchMove", points[cycle if cycle < len(points) else 2 * len(points) - 2 - cycle])
            time.sleep(1 / 60)
        end = page.script("return performance.now();")
        page.touch("touchEnd", points[0])
        frames = [(at, busy) for at, busy in page.frames() if start <= at <= end]
    finally:
        page.close()
    busy = sorted(b for _, b in frames)
    intervals = [b[0] - a[0] for a, b in zip(frames, frames[1:])]
    return {
        "frames": len(frames),
        "fps": len(frames) / ((end - start) / 1000),
        "busy_median": statistics.median(busy),
        "busy_p95": busy[int(len(busy) * 0.95) - 1],
        "busy_max": busy[-1],
        "interval_median": statistics.median(intervals),
    }


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", default=os.path.join(webpage.ROOT, "build-web"))
    parser.add_argument("--desktop-binary", default=os.path.join(webpage.ROOT, "build", "sketchfill"))
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    total = [0, 0, 0]
    print("download (bytes): file, raw, gzip -9, brotli -q 11")
    for name, raw, gz, br in download_sizes(args.build_dir):
        print("  %-22s %10d %10d %10s" % (name, raw, gz, br if br is not None else "-"))
        total = [total[0] + raw, total[1] + gz, total[2] + (br or 0)]
    print("  %-22s %10d %10d %10s" % ("total", total[0], total[1], total[2] or "-"))
    answer = webpage.level_one_answer(args.desktop_binary)
    server = webpage.Server(args.build_dir)
    try:
        new_player, returning = first_playable(server.url, answer, args.runs)
        print("first playable frame after navigation (median of %d): new player %.2f s, returning %.2f s"
              % (args.runs, new_player, returning))
        frames = drawing_frames(server.url, answer)
        print("drawing at 540x960 for %d s: %d frames, %.1f fps, frame interval median %.1f ms; "
              "main thread per frame: median %.2f ms, p95 %.2f ms, max %.2f ms"
              % (DRAW_SECONDS, frames["frames"], frames["fps"], frames["interval_median"],
                 frames["busy_median"], frames["busy_p95"], frames["busy_max"]))
    finally:
        server.stop()


if __name__ == "__main__":
    main()
