#!/usr/bin/env python3
"""Plays one game in a real window with the mouse, from the deal to the win.

Runs the game binary in a window on the X display of DISPLAY (window_game.py), reads
the state it writes every few frames, and clicks cards and the stock with xdotool as a
player would: a face-up card that continues the waste card, else the stock. Ends with
Ctrl+Q (which saves) and exits 0 on a win, 1 otherwise. The game has
WINDOW_PLAY_SECONDS (default 600) to be won: a sanitizer build on a busy machine
draws a frame in tens of milliseconds, and each click waits for the state it changed.
Usage: window_play.py BINARY DATA_DIR [SCREENSHOT.png]
"""
import os
import sys
import time

from window_game import WindowGame


def continuous(a, b):
    d = abs(a % 13 - b % 13)
    return d == 1 or d == 12


def main():
    binary, data_dir = sys.argv[1], sys.argv[2]
    shot = sys.argv[3] if len(sys.argv) > 3 else None
    with WindowGame(binary, data_dir, (540, 960), 7, 20000) as game:
        if not game.find_window():
            print("no window")
            return 1
        clicks = 0
        deadline = time.time() + float(os.environ.get("WINDOW_PLAY_SECONDS", "600"))
        while time.time() < deadline and game.running():
            time.sleep(0.35)
            state = game.state()
            if state is None:
                continue
            if state["state"] == 7 and "win" in state["panels"]:
                print(f"won score={state['score']} moves={state['moves']} clicks={clicks}")
                if shot:
                    game.screenshot(shot)
                game.key("ctrl+q")
                game.game.wait(timeout=20)
                return 0
            if state["state"] != 4 or not state["CanPlay"] or state["panels"]:
                if state["panels"]:
                    game.key("Escape")
                continue
            top = state["waste"][-1]
            target = None
            for entry in state["tableau"]:
                if entry and entry["front"] and not entry["waste"] and continuous(entry["id"], top):
                    target = entry["at"]
            if target is None:
                target = state["stockAt"]
            if target is None:
                print(f"stuck score={state['score']} moves={state['moves']}")
                return 1
            game.click(*target)
            clicks += 1
        print(f"no win before the deadline, clicks={clicks}")
        return 1


if __name__ == "__main__":
    sys.exit(main())
