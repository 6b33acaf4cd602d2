"""Writes RGBA pictures as PNG files, for the tools that draw the game's sprites and icon."""
import struct
import zlib


def write_rgba_png(path, size, rows):
    """`rows`: `size` rows of `size` RGBA pixels each, as bytes."""
    raw = zlib.compress(b"".join(b"\x00" + bytes(row) for row in rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", raw))
        f.write(chunk(b"IEND", b""))
