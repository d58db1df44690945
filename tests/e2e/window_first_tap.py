#!/usr/bin/env python3
"""A new player's first tap in a real window: New game opens the new-game panel.

Runs the game binary on an X display (start one with `Xvfb :N -screen 0 1280x1024x24 &`
and pass DISPLAY=:N) on an empty data folder, waits until the first deal is playable
(read from the state the game writes every few frames through a script) and clicks the
bottom bar's New game button with xdotool, with no other click before. Exits 0 when the
new-game panel opened, 1 otherwise. Usage: window_first_tap.py BINARY DATA_DIR [SHOT.png]
"""
import json
import os
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 540, 960


def main():
    binary, data_dir = sys.argv[1], sys.argv[2]
    shot = sys.argv[3] if len(sys.argv) > 3 else None
    work = tempfile.mkdtemp()
    state_file = os.path.join(work, "state.json")
    script = os.path.join(work, "script.txt")
    with open(script, "w") as out:
        for _ in range(3000):
            out.write(f"state {state_file}\nframes 6\n")
            if shot:
                out.write(f"screenshot {shot}\n")
    game = subprocess.Popen([binary, "--size", f"{WIDTH}x{HEIGHT}", "--seed", "3", "--data-dir", data_dir,
                             "--script", script], stderr=subprocess.DEVNULL)
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid)],
                               capture_output=True, text=True, timeout=30).stdout.split()
        if not found:
            print("no window")
            return 1
        window = found[0]
        deadline = time.time() + 60
        clicked = False
        while time.time() < deadline and game.poll() is None:
            time.sleep(0.2)
            try:
                with open(state_file) as f:
                    state = json.load(f)
            except (OSError, ValueError):
                continue
            if not clicked and state["CanPlay"] and not state["panels"]:
                # The New game button: the middle of the bottom bar's five.
                subprocess.run(["xdotool", "mousemove", "--window", window, str(WIDTH // 2), str(HEIGHT - 70),
                                "click", "1"])
                clicked = True
                opened_by = time.time() + 3
            elif clicked:
                if "newgame" in state["panels"]:
                    print("new-game panel open")
                    return 0
                if time.time() > opened_by:
                    print(f"no panel after the tap: {state['panels']}")
                    return 1
        print("never playable")
        return 1
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


if __name__ == "__main__":
    sys.exit(main())
