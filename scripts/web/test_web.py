#!/usr/bin/env python3
"""The browser test: the served page in headless Chromium plays level 1 as a new player would.

On a phone-sized page by touch: consent, level 1's own hint path drawn with one finger, the win,
Next; the saves are in the browser's storage and a reload comes back to level 2 with the won
gems. On a desktop-sized page by mouse, with a remote configuration fetched from the page's
server that turns consent off and pays more gems: level 1 to level 2, with those gems. Screenshots of each step go
to build-web/test-screenshots/. Prints "web: N passed, N failed"; exits 0 with a line saying so
when the browser cannot start here.

Usage: test_web.py [--build-dir build-web] [--desktop-binary build/sketchfill]
"""
import argparse
import os
import sys
import time
import traceback

import webpage

WIN_SECONDS = 8  # a drawn stroke is judged within a few frames; a missed one is drawn again


def draw_until_won(page, answer, touch):
    for _ in range(4):
        page.drag(answer, touch)
        try:
            return page.wait_for_log("gameplay_next : {level_name : 1}", WIN_SECONDS)
        except AssertionError:
            continue  # the consent popup may still have been leaving: draw again
    raise AssertionError("level 1 was not won with its own hint path")


def play_level_one(page, answer, touch, shots, name, consent=True):
    page.wait_for_log('Scene "Level1" loaded', from_start=True)
    # Browsers keep a page silent until the player's first gesture.
    assert page.audio_state() != "running", "the game's sound started before any gesture"
    if consent:
        page.wait_for_log("==> Show popup PopupGDPR")
        page.screenshot(os.path.join(shots, name + "-1-consent.png"))
        page.tap_until(webpage.consent_accept(), "general_accept_gdpr", touch)
    else:
        page.screenshot(os.path.join(shots, name + "-1-level1.png"))
    draw_until_won(page, answer, touch)
    page.wait_for_audio("running")
    page.screenshot(os.path.join(shots, name + "-2-won.png"))
    page.tap_until(webpage.NEXT_BUTTON, "economy_earn_position : WinLevel", touch)
    page.wait_for_log('Scene "Level2" loaded')


def check_saved(page, when, gems=260):
    prefs = page.read_file(webpage.PAGE_DATA_DIR + "/prefs.json")
    assert prefs is not None, "no prefs.json in the page's storage " + when
    assert '\\"CurrentLevel\\":1,' in prefs, "level 2 is not the saved level %s: %s" % (when, prefs)
    assert '\\"Gem\\":%d,' % gems in prefs, "the won gems are not saved %s: %s" % (when, prefs)


def phone_by_touch(url, answer, shots):
    page = webpage.Page(url + "?verbose", 390, 844, mobile=True)
    try:
        page.open()
        play_level_one(page, answer, True, shots, "phone")
        check_saved(page, "after Next")
        assert page.persist(), "the browser's storage was not written"
        page.reload()
        page.wait_for_log("load_level_first_time : {param : 1_")
        page.wait_for_log('Scene "Level2" loaded')
        check_saved(page, "after the reload")
        page.screenshot(os.path.join(shots, "phone-3-reloaded.png"))
    finally:
        page.close()


# Served beside the page: no consent asked, and a level pays 20 gems instead of 10.
REMOTE_CONFIG = '{"enable_gdpr": "false", "gem_win_level": "20"}\n'


def desktop_by_mouse_with_remote_config(url, answer, shots):
    page = webpage.Page(url + "?verbose&remote-config=/test-remote-config.json", 1280, 800, mobile=False)
    try:
        page.open()
        page.wait_for_log("Fetch completed successfully!")  # before the level is won
        play_level_one(page, answer, False, shots, "desktop", consent=False)
        assert not page.has_logged("==> Show popup PopupGDPR"), "consent was asked although the remote configuration turns it off"
        check_saved(page, "after Next", gems=270)
        page.screenshot(os.path.join(shots, "desktop-3-level2.png"))
        # A second tab of the same browser must not start a second game over the same saves.
        page.driver.switch_to.new_window("tab")
        page.open()
        refusal = page.wait_for_status("already open in another tab")
        page.screenshot(os.path.join(shots, "desktop-4-second-tab.png"))
        assert not page.has_logged('Scene "Boot" loaded'), "a second tab started the game: " + refusal
    finally:
        page.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", default=os.path.join(webpage.ROOT, "build-web"))
    parser.add_argument("--desktop-binary", default=os.path.join(webpage.ROOT, "build", "sketchfill"))
    args = parser.parse_args()
    answer = webpage.level_one_answer(args.desktop_binary)
    shots = os.path.join(args.build_dir, "test-screenshots")
    with open(os.path.join(args.build_dir, "test-remote-config.json"), "w") as config:
        config.write(REMOTE_CONFIG)
    server = webpage.Server(args.build_dir)
    passed = failed = 0
    try:
        for test in (phone_by_touch, desktop_by_mouse_with_remote_config):
            started = time.monotonic()
            try:
                test(server.url, answer, shots)
            except webpage.BrowserUnavailable as error:
                print("web: SKIPPED, headless Chromium cannot start here: %s" % error)
                return 0
            except Exception:
                failed += 1
                print("web: FAILED %s" % test.__name__)
                traceback.print_exc()
                continue
            passed += 1
            print("web: passed %s (%.1f s)" % (test.__name__, time.monotonic() - started))
    finally:
        server.stop()
    print("web: %d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
