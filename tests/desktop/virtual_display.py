"""An X server of the tests' own, for the scripts that run the real game in a window."""
import os
import subprocess
import sys
from pathlib import Path


def start_display():
    """Xvfb on the first free display, which it writes to a pipe when it is ready: the server and the display's name.
    A display that does not start ends the script, as any other failure of its set-up does."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "900x1400x24", "-nolisten", "tcp"],
                              pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        print(f"{Path(sys.argv[0]).stem}: Xvfb did not start", file=sys.stderr)
        sys.exit(1)
    return server, f":{number}"
