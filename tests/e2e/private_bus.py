"""The configuration of the tests' private session buses: a bus that starts no services of the
machine's (no portals, no sound servers) and lets every client own names and watch messages."""

import os

SESSION_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def write_session_bus_config(folder):
    """Writes the configuration into `folder`; answers its path."""
    path = os.path.join(folder, "session.conf")
    with open(path, "w") as f:
        f.write(SESSION_BUS_CONFIG)
    return path
