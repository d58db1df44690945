#!/usr/bin/env python3
"""Plays one game in a real window with the mouse, from the deal to the win.

Runs the game binary on an X display (start one with `Xvfb :N -screen 0 1280x1024x24 &`
and pass DISPLAY=:N), lets it write its observable state every few frames through a
script, and clicks cards and the stock with xdotool as a player would: a face-up card
that continues the waste card, else the stock. Ends with Ctrl+Q (which saves) and
exits 0 on a win, 1 otherwise. Usage: window_play.py BINARY DATA_DIR [SCREENSHOT.png]
"""
import json
import os
import subprocess
import sys
import tempfile
import time


def continuous(a, b):
    d = abs(a % 13 - b % 13)
    return d == 1 or d == 12


def main():
    binary, data_dir = sys.argv[1], sys.argv[2]
    shot = sys.argv[3] if len(sys.argv) > 3 else None
    work = tempfile.mkdtemp()
    state_file = os.path.join(work, "state.json")
    script = os.path.join(work, "script.txt")
    with open(script, "w") as out:
        for _ in range(20000):
            out.write(f"state {state_file}\nframes 6\n")
    game = subprocess.Popen([binary, "--size", "540x960", "--seed", "7", "--data-dir", data_dir,
                             "--script", script], stderr=subprocess.DEVNULL)
    try:
        window = None
        for _ in range(100):
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid)],
                                   capture_output=True, text=True, timeout=20).stdout.split()
            if found:
                window = found[0]
                break
            time.sleep(0.1)
        if not window:
            print("no window")
            return 1
        clicks = 0
        deadline = time.time() + 240
        while time.time() < deadline and game.poll() is None:
            time.sleep(0.35)
            try:
                with open(state_file) as f:
                    state = json.load(f)
            except (OSError, ValueError):
                continue
            if state["state"] == 7 and "win" in state["panels"]:
                print(f"won score={state['score']} moves={state['moves']} clicks={clicks}")
                if shot:
                    subprocess.run(["import", "-window", window, shot])
                subprocess.run(["xdotool", "key", "--window", window, "ctrl+q"])
                game.wait(timeout=20)
                return 0
            if state["state"] != 4 or not state["CanPlay"] or state["panels"]:
                if state["panels"]:
                    subprocess.run(["xdotool", "key", "--window", window, "Escape"])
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
            subprocess.run(["xdotool", "mousemove", "--window", window, str(int(target[0])), str(int(target[1])),
                            "click", "1"])
            clicks += 1
        print("no win before the deadline")
        return 1
    finally:
        if game.poll() is None:
            game.kill()


if __name__ == "__main__":
    sys.exit(main())
