"""Decodes full saves with msgpack and lz4, and checks that every member sits at its key in saved_keys.txt."""

import base64
import json
import pathlib
import subprocess
import sys

import lz4.block
import msgpack

BLOCK_ARRAY = 98


def read_layouts():
    text = pathlib.Path(__file__).with_suffix(".txt").read_text()
    entries = [line.split() for line in text.replace("\n ", " ").splitlines() if not line.startswith("#")]
    return {frozenset(members): members for members in entries}


def decode(text):
    head, *blocks = msgpack.unpackb(base64.b64decode(text))
    assert head.code == BLOCK_ARRAY
    lengths = msgpack.Unpacker()
    lengths.feed(head.data)
    plain = b"".join(lz4.block.decompress(block, length) for block, length in zip(blocks, lengths, strict=True))
    return msgpack.unpackb(plain, strict_map_key=False)


def compare(stored, named, path, layouts, unseen):
    """`stored` is a decoded value, and `named` is the same value with its records' members by name."""
    if isinstance(stored, dict):
        assert all(type(key) is int for key in stored) and list(map(str, stored)) == list(named), path
        children = [(key, value, named[str(key)]) for key, value in stored.items()]
    elif isinstance(named, dict):
        members = layouts.get(frozenset(named))
        assert members, f"{path}: no record has the members {list(named)}"
        unseen.discard(frozenset(named))
        children = [(member, value, named[member]) for member, value in zip(members, stored, strict=True)]
    elif isinstance(named, list):
        children = [(index, *pair) for index, pair in enumerate(zip(stored, named, strict=True))]
    elif isinstance(stored, msgpack.Timestamp):
        assert named.startswith(stored.to_datetime().strftime("%Y-%m-%dT%H:%M:%S")), path
        return
    else:
        assert stored == named and type(stored) is type(named), f"{path}: {stored!r} is not {named!r}"
        return
    for name, stored_child, named_child in children:
        compare(stored_child, named_child, f"{path}/{name}", layouts, unseen)


def main():
    layouts = read_layouts()
    unseen = set(layouts)
    lines = subprocess.run([sys.argv[1]], check=True, capture_output=True, encoding="utf-8").stdout.splitlines()
    for stored, named in zip(lines[::2], lines[1::2], strict=True):
        compare(decode(stored), json.loads(named), "", layouts, unseen)
    assert not unseen, f"never stored: {[layouts[members] for members in unseen]}"
    print(f"{len(layouts)} layouts agree in {len(lines) // 2} saves")


main()
