"""The game in a real window, for the checks that drive it with xdotool as a player would.

Starts the game binary on the X display of DISPLAY (start one with
`Xvfb :N -screen 0 1280x1024x24 &`) with a script that writes its observable state every
few frames (the scene's `state FILE` command), finds its window, and reads that state,
clicks and presses keys in the window. Use it as a context manager: the game is killed
on leaving if it still runs.
"""
import json
import os
import shutil
import subprocess
import tempfile
import time


class WindowGame:
    def __init__(self, binary, data_dir, size, seed, states, per_state=""):
        """Runs `binary` at `size` (width, height) on `data_dir`; the script writes the
        state `states` times, six frames apart, each followed by `per_state` lines."""
        self.size = size
        work = tempfile.mkdtemp()
        self.state_file = os.path.join(work, "state.json")
        script = os.path.join(work, "script.txt")
        with open(script, "w") as out:
            for _ in range(states):
                out.write(f"state {self.state_file}\nframes 6\n{per_state}")
        self.game = subprocess.Popen([binary, "--size", f"{size[0]}x{size[1]}", "--seed", str(seed),
                                      "--data-dir", data_dir, "--script", script], stderr=subprocess.DEVNULL)
        self.window = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.running():
            self.game.kill()
        self.game.wait()

    def running(self):
        return self.game.poll() is None

    def find_window(self, limit=60):
        """The game's visible window id, or None when none shows within `limit` seconds."""
        deadline = time.time() + limit
        while time.time() < deadline and self.running():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid)],
                                   capture_output=True, text=True).stdout.split()
            if found:
                self.window = found[0]
                return self.window
            time.sleep(0.1)
        return None

    def state(self):
        """The last state the game wrote, or None while none is complete."""
        try:
            with open(self.state_file) as f:
                return json.load(f)
        except (OSError, ValueError):
            return None

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(int(x)), str(int(y)), "click", "1"])

    def key(self, name):
        subprocess.run(["xdotool", "key", "--window", self.window, name])

    def screenshot(self, path):
        """Saves the window with ImageMagick's `import`; says so when that is missing."""
        if shutil.which("import") is None:
            print(f"no screenshot {path}: ImageMagick's import is not installed")
            return
        subprocess.run(["import", "-window", self.window, path])
