"""Plays a script twice with the same seed, each time in a new data folder, and compares the saved files byte for byte.

  same_save.py DRIVE SCRIPT [SEED [OTHER_DRIVE]]

With OTHER_DRIVE the second run uses that build of the driver, so that a change meant to keep the game's behaviour
can be checked against the build before it.
"""

import importlib.machinery
import importlib.util
import json
import subprocess
import sys
import tempfile
from pathlib import Path


def load_soak():
    """The soak script, whose filter of the saved files this shares."""
    path = Path(__file__).resolve().parents[2] / "scripts" / "soak"
    loader = importlib.machinery.SourceFileLoader("soak", str(path))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("soak", loader))
    loader.exec_module(module)
    return module


def saved_files(folder):
    return {str(path): data for path, data in load_soak().save_files(folder, with_events=True).items()}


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
    other = sys.argv[4] if len(sys.argv) > 4 else drive
    with tempfile.TemporaryDirectory(prefix="same-save-") as work:
        first = play(drive, script, seed, Path(work) / "first")
        second = play(other, script, seed, Path(work) / "second")
    for run, files in (("first", first), ("second", second)):
        if "preferences" not in files or not any(name.startswith("USERDATAFILE_") for name in files):
            sys.exit(f"the {run} run saved no day's file or no preferences: {sorted(files)}")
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
