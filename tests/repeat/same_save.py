"""Plays a script twice with the same seed, each time in a new data folder, and compares the saved files byte for byte.

  same_save.py DRIVE SCRIPT [SEED]
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path


def saved_files(folder):
    """The saved state: not the logs, the lock, the queue of analytics events or the built-in server's database, nor
    the device's id, which stands in for a password and so is made new by chance that no seed repeats."""
    def is_saved(path):
        parts = path.relative_to(folder).parts
        names = (".lock", "backend.db", "AppEventRestore", "device-id")
        is_other = {"logs", "Playlog"} & set(parts) or path.name.startswith(names)
        return path.is_file() and not is_other
    return {str(path.relative_to(folder)): path.read_bytes() for path in sorted(folder.rglob("*")) if is_saved(path)}


def play(drive, script, seed, folder):
    run = subprocess.run([drive, "--seed", str(seed), "--data-dir", str(folder), script], capture_output=True,
                         text=True, check=False)
    if run.returncode != 0:
        sys.exit(f"the script failed in {folder}:\n{run.stderr[-3000:]}")
    return saved_files(folder)


def entries(name, data):
    """A file's parts by key, so that a difference can be named: the entries of a save file, the preferences' lines
    (kind, key and value between tabs)."""
    try:
        return {key: json.dumps(value, sort_keys=True) for key, value in json.loads(data).items()}
    except (ValueError, AttributeError):
        lines = [line.split("\t") for line in data.decode(errors="replace").splitlines()]
        return {parts[1]: parts for parts in lines} if all(len(parts) >= 3 for parts in lines) else {name: data}


def main():
    drive, script = sys.argv[1], sys.argv[2]
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    with tempfile.TemporaryDirectory(prefix="same-save-") as work:
        first = play(drive, script, seed, Path(work) / "first")
        second = play(drive, script, seed, Path(work) / "second")
    if not first:
        sys.exit("the script saved nothing")
    differences = []
    for name in sorted(set(first) | set(second)):
        if first.get(name) == second.get(name):
            continue
        if name not in first or name not in second:
            differences.append(f"{name}: only in the {'first' if name in first else 'second'} run")
            continue
        one, other = entries(name, first[name]), entries(name, second[name])
        keys = sorted(key for key in set(one) | set(other) if one.get(key) != other.get(key))
        differences.append(f"{name}: {', '.join(keys)}")
    if differences:
        sys.exit("the same seed and script saved different bytes:\n  " + "\n  ".join(differences))
    print(f"{len(first)} files, {sum(map(len, first.values()))} bytes, the same twice")


if __name__ == "__main__":
    main()
