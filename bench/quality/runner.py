"""Runs one outside program with a time limit."""
import os
import signal
import subprocess
import time
from dataclasses import dataclass


@dataclass
class Result:
    code: int           # exit status; -1 after a time-out
    seconds: float
    timed_out: bool
    stdout: bytes | None


def run(argv, timeout, capture=False, cwd=None):
    """Runs argv without standard input, its messages discarded. A program
    that outlives timeout is killed with the process group it was started
    in, so that nothing it started stays behind."""
    start = time.monotonic()
    proc = subprocess.Popen(argv, stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE if capture else subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, cwd=cwd, start_new_session=True)
    try:
        stdout, _ = proc.communicate(timeout=timeout)
        return Result(proc.returncode, time.monotonic() - start, False, stdout)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        proc.communicate()
        return Result(-1, time.monotonic() - start, True, None)
    except BaseException:
        # Interrupted (Ctrl+C reaches this process, not the program's own
        # session): the program goes too.
        os.killpg(proc.pid, signal.SIGKILL)
        proc.wait()
        raise
