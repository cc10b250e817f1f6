"""Crosses a design table with python3-msgpack and python3-lz4, both ways. The argument is the convert-table program."""

import json
import struct
import subprocess
import sys
import unittest

import lz4.block
import msgpack

CONVERTER = sys.argv.pop()
BLOCK_ARRAY, SINGLE_BLOCK = 98, 99
LIST_COUNT = 18
POSITIONS = {"listObjChain": 0, "listRewardSpec": 3, "listEventSettingSpec": 4}

# Each row has its fields in stored order. The values reach every width of integer and text, and the whole is
# longer than one chunk.
TABLE = {
    "listObjChain": [
        dict(chainID=101012, totalChainCount=8, showChainList=True, strIdChainName=101000001, skinName="꽃 é",
             consumeType=0, commonSkin=False, chainType=16)
    ],
    "listRewardSpec": [
        dict(tier=n, pt=-n - 1, rwd=1, count=2, rocation=3, scale=1.0, coordx=-0.25, coordy=1024.5)
        for n in (0, 31, 32, 127, 128, 255, 256, 32767, 32768, 65535, 65536, 2**31 - 1)
    ],
    "listEventSettingSpec": [dict(key="k", value="x" * n) for n in (0, 31, 32, 255, 256, 65535, 65536, 1_200_000)]
    + [dict(key=str(n), value="") for n in range(300)],
}


def plain(table):
    lists = [[] for _ in range(LIST_COUNT)]
    for name, rows in table.items():
        lists[POSITIONS[name]] = [list(row.values()) for row in rows]
    return msgpack.packb(lists, use_single_float=True)


def compress(data):
    return lz4.block.compress(data, store_size=False)


def single_block(data):
    return msgpack.packb(msgpack.ExtType(SINGLE_BLOCK, struct.pack(">Bi", 0xD2, len(data)) + compress(data)))


def block_array(data, size=30_000):
    chunks = [data[start : start + size] for start in range(0, len(data), size)]
    lengths = b"".join(msgpack.packb(len(chunk)) for chunk in chunks)
    return msgpack.packb([msgpack.ExtType(BLOCK_ARRAY, lengths), *map(compress, chunks)])


def convert(mode, data):
    return subprocess.run([CONVERTER, mode], input=data, stdout=subprocess.PIPE, check=True).stdout


class CrossCodec(unittest.TestCase):
    def test_we_read_each_envelope(self):
        for envelope in (bytes, single_block, block_array):
            with self.subTest(envelope.__name__):
                read = json.loads(convert("to-json", envelope(plain(TABLE))))
                self.assertTrue({name: rows for name, rows in read.items() if rows} == TABLE)

    def test_they_read_our_block_array(self):
        header, *blocks = msgpack.unpackb(convert("from-json", json.dumps(TABLE).encode()))
        self.assertEqual(header.code, BLOCK_ARRAY)
        self.assertGreater(len(blocks), 1)
        lengths = msgpack.Unpacker()
        lengths.feed(header.data)
        chunks = [lz4.block.decompress(block, size) for block, size in zip(blocks, lengths, strict=True)]
        self.assertTrue(b"".join(chunks) == plain(TABLE))

    def test_they_read_our_tiny_table_as_it_is(self):
        self.assertEqual(convert("from-json", b"{}"), plain({}))


unittest.main()
