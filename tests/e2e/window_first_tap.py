#!/usr/bin/env python3
"""A new player's first tap in a real window: New game opens the new-game panel.

Runs the game binary in a window on the X display of DISPLAY (window_game.py) on an
empty data folder, waits until the first deal is playable (read from the state it
writes every few frames) and clicks the bottom bar's New game button with xdotool, with
no other click before. Exits 0 when the new-game panel opened, 1 otherwise.
Usage: window_first_tap.py BINARY DATA_DIR [SHOT.png]
"""
import sys
import time

from window_game import WindowGame

WIDTH, HEIGHT = 540, 960


def main():
    binary, data_dir = sys.argv[1], sys.argv[2]
    shot = sys.argv[3] if len(sys.argv) > 3 else None
    with WindowGame(binary, data_dir, (WIDTH, HEIGHT), 3, 3000, f"screenshot {shot}\n" if shot else "") as game:
        if not game.find_window():
            print("no window")
            return 1
        deadline = time.time() + 60
        clicked = False
        while time.time() < deadline and game.running():
            time.sleep(0.2)
            state = game.state()
            if state is None:
                continue
            if not clicked and state["CanPlay"] and not state["panels"]:
                # The New game button: the middle of the bottom bar's five.
                game.click(WIDTH // 2, HEIGHT - 70)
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


if __name__ == "__main__":
    sys.exit(main())
