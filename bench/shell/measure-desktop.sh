#!/usr/bin/env bash
# What the program costs on a desktop, with and without the accessibility
# bus: the time from its start to the first painted main window, the CPU it
# uses while it sits idle for 10 s after detection, and its peak resident
# memory. The real program on Xvfb (with openbox when installed) against
# tasim, run three times per case:
#   NO_AT_BRIDGE=1  the bridge switched off, and no session bus
#   no bus          no session bus at all
#   bus, no reader  a private session bus with the accessibility bus up
#                   (at-spi-bus-launcher), nothing listening on it
# Usage: bench/shell/measure-desktop.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
runs="${2:-3}"
for tool in Xvfb xdotool xwd dbus-daemon dbus-send; do
  command -v "$tool" > /dev/null || { echo "measure-desktop: $tool not installed" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 - "$build" "$work" "$runs" <<'PY'
import os, shutil, signal, subprocess, sys, time

build, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
ticks = os.sysconf("SC_CLK_TCK")


def wait_for(condition, deadline=30.0, step=0.01):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(step)
    return None


def run(args, env):
    return subprocess.run(args, env=env, capture_output=True, text=True).stdout


def painted(window, env):
    # A window counts as painted once it shows more than a few colours
    # (the picture of the main screen), not the one colour of an unpainted
    # window.
    data = subprocess.run(["xwd", "-silent", "-id", window], env=env, capture_output=True).stdout
    if len(data) < 100:
        return False
    header = int.from_bytes(data[0:4], "big")
    colours = int.from_bytes(data[76:80], "big")
    pixels = data[header + colours * 12:]
    return len(set(pixels[i:i + 4] for i in range(0, min(len(pixels), 400000), 4 * 97))) > 8


def windows(env):
    return run(["xdotool", "search", "--onlyvisible", "--name", "^Quilmo$"], env).split()


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / ticks


def peak_rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def start_bus(env):
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    bus_env = {k: v for k, v in env.items() if k not in ("DISPLAY", "AT_SPI_BUS_ADDRESS")}
    bus_env["XDG_RUNTIME_DIR"] = runtime
    daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=bus_env,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = daemon.stdout.readline().strip()
    env = dict(env, DBUS_SESSION_BUS_ADDRESS=address)
    reply = run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.a11y.Bus.GetAddress"], env)
    if "unix:" not in reply:
        daemon.terminate()
        sys.exit("measure-desktop: the accessibility bus did not start")
    return daemon, env


def measure(env):
    folder = os.path.join(work, "run")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    shutil.copy(os.path.join(build, "bin", "quilmo"), folder)
    log = os.path.join(folder, "commands.log")
    tasim = subprocess.Popen([os.path.join(build, "bin", "tasim"), "--model", "1", "--log", log],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    device = tasim.stdout.readline().strip()
    start = time.monotonic()
    quilmo = subprocess.Popen([os.path.join(folder, "quilmo")], env=dict(env, QUILMO_COM1=device),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        first = wait_for(lambda: [w for w in windows(env) if painted(w, env)])
        shown = time.monotonic() - start
        if not first:
            sys.exit("measure-desktop: no painted main window")
        # Detection: the status popup (titled Quilmo too) comes and goes.
        wait_for(lambda: len(windows(env)) == 2, deadline=20)
        wait_for(lambda: len(windows(env)) == 1, deadline=20)
        before = cpu_seconds(quilmo.pid)
        time.sleep(10)
        idle = (cpu_seconds(quilmo.pid) - before) / 10 * 100
        return shown * 1000, idle, peak_rss_mib(quilmo.pid)
    finally:
        quilmo.terminate()
        quilmo.wait()
        tasim.terminate()
        tasim.wait()


xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
display = ":" + xvfb.stdout.readline().strip()
base = {k: v for k, v in os.environ.items()
        if k not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE")}
base.update(DISPLAY=display, QUILMO_DEVICE_ROOT="/nonexistent/quilmo-devices")
wm = None
if shutil.which("openbox"):
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=base, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: '= "' in run(["xprop", "-root", "_OB_THEME"], base))
daemon, bus_env = start_bus(base)
cases = [("NO_AT_BRIDGE=1", dict(base, NO_AT_BRIDGE="1")), ("no bus", base), ("bus, no reader", bus_env)]
try:
    for name, env in cases:
        results = [measure(env) for _ in range(runs)]
        shown = sorted(r[0] for r in results)[len(results) // 2]
        idle = max(r[1] for r in results)
        rss = max(r[2] for r in results)
        print(f"{name:15} first painted main window {shown:6.0f} ms (median of {runs}), "
              f"idle CPU {idle:4.2f} % of a core (highest), peak RSS {rss:5.1f} MiB (highest)")
finally:
    daemon.terminate()
    daemon.wait()
    if wm:
        wm.terminate()
        wm.wait()
    xvfb.terminate()
    xvfb.wait()
PY
