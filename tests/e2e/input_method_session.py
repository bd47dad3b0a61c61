"""An input method of the tests' own: a private session bus, a home folder of its own, and the
input method's processes, their output kept in one log. Nothing of the machine's settings is read
or written, and IBUS_ADDRESS is never handed on."""

import os
import shutil
import subprocess
import tempfile

import private_bus
import x_session



def start_session_bus(folder, env, processes):
    """A session bus that starts no services of the machine's (no portals, no sound servers), its
    config file in `folder`; its process is added to `processes`, its address to `env`."""
    config = private_bus.write_session_bus_config(folder)
    bus = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--nofork", "--nopidfile", "--print-address"],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    processes.append(bus)
    address = bus.stdout.readline().decode().strip()
    bus.stdout.close()
    if not address:
        raise RuntimeError("the session bus did not start")
    env["DBUS_SESSION_BUS_ADDRESS"] = address


class PrivateInputMethodSession:
    """A folder with a home of its own and the environment that points there; subclasses start
    their input method in `_start` (after `start_session_bus`), writing to `log_path`."""

    def __init__(self, base_env, prefix, log_name):
        self.folder = tempfile.mkdtemp(prefix=prefix)
        home = os.path.join(self.folder, "home")
        self.env = dict(base_env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"))
        self.env.pop("IBUS_ADDRESS", None)
        self.processes = []
        self.log_path = os.path.join(self.folder, log_name)

    def start(self):
        try:
            start_session_bus(self.folder, self.env, self.processes)
            self._start()
        except Exception:
            self.close()
            raise

    def _start(self):
        raise NotImplementedError

    def tool_output(self, *command):
        """What a command-line tool of the input method prints, or None when it fails."""
        result = subprocess.run(list(command), env=self.env, capture_output=True, timeout=10)
        return result.stdout.decode().strip() if result.returncode == 0 else None

    def log(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")[-2000:]

    def close(self):
        for process in reversed(self.processes):
            x_session.stop(process)
        shutil.rmtree(self.folder, ignore_errors=True)
