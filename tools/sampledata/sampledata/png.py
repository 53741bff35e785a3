"""A small PNG writer (zlib + struct only): 8-bit RGB or RGBA, rows handed over one by one."""

import os
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
IDAT_LIMIT = 1 << 20  # bytes of compressed data per IDAT chunk


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write(filename, width, height, rows, alpha=True, level=6):
    """Writes a PNG of width x height pixels; rows yields height byte strings of width * (4 if alpha else 3)
    bytes each, top to bottom."""
    row_bytes = width * (4 if alpha else 3)
    compressor = zlib.compressobj(level)
    with open(filename, "wb") as f:
        f.write(SIGNATURE)
        f.write(_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)))
        pending = []
        pending_size = 0
        count = 0
        for row in rows:
            if len(row) != row_bytes:
                raise ValueError("row %d has %d bytes, expected %d" % (count, len(row), row_bytes))
            count += 1
            data = compressor.compress(b"\x00" + bytes(row))  # filter type 0 (none)
            if data:
                pending.append(data)
                pending_size += len(data)
            if pending_size >= IDAT_LIMIT:
                f.write(_chunk(b"IDAT", b"".join(pending)))
                pending, pending_size = [], 0
        if count != height:
            raise ValueError("%d rows given for a height of %d" % (count, height))
        pending.append(compressor.flush())
        f.write(_chunk(b"IDAT", b"".join(pending)))
        f.write(_chunk(b"IEND", b""))


def write_into(out_dir, path, width, height, rows):
    """Writes a picture with its alpha at path (slash-separated, under out_dir), making its folders."""
    target = os.path.join(out_dir, *path.split("/"))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    write(target, width, height, rows, alpha=True, level=1)
