"""Writes the seeds of the picture readers' fuzzer, each prefixed with the byte that picks the reader
(see picture_readers_fuzzer.cpp): small PNG files of several kinds; PNG files with notes before and
after their pixels, with chunk lengths beyond any file's end, with chunks that do not draw (sPLT,
eXIf, iCCP, animation), with an unknown critical chunk, with pixel data that inflate far beyond
their rows or carry bytes after their stream, and a deep interlaced one; a GIF whose screen is far
larger than its one frame; icon files of bitmap and PNG images, one whose PNG image over-inflates
and one whose deepest entry is broken; and the files given, icon files (.ico) as icons and any
other as a picture. The committed corpus was written with the shipped error.ico and a progressive
JPEG whose last scan repeats, at both kinds of name:
  planted_file repeated_scan_jpeg,64x64,24KB repeated_scan_jpeg.jpg   (bench/planted_files)
  cp repeated_scan_jpeg.jpg repeated_scan_jpeg.ico
  make_seeds.py corpus 系统文件/error.ico repeated_scan_jpeg.jpg repeated_scan_jpeg.ico
Usage: make_seeds.py CORPUS_FOLDER [FILE...]"""
import os
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
TEXT_CHUNKS, PANE, LARGEST, ICON = 0, 1, 2, 3


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, depth, colour, rows, extra_before=b"", extra_after=b"", interlaced=False, pixels=None):
    """A PNG of the rows (without filter bytes), or of the given zlib stream of pixel data."""
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 1 if interlaced else 0)
    if pixels is None:
        pixels = zlib.compress(b"".join(b"\x00" + row for row in rows), 9)
    return (SIGNATURE + chunk(b"IHDR", header) + extra_before + chunk(b"IDAT", pixels) + extra_after
            + chunk(b"IEND", b""))


ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def deep_interlaced(side):
    """A flat 16-bit RGBA picture, interlaced: its seven passes' rows, each with its filter byte."""
    pixel = bytes.fromhex("1234567890abffff")
    rows = b""
    for x0, y0, dx, dy in ADAM7:
        width, height = max(0, (side - x0 + dx - 1) // dx), max(0, (side - y0 + dy - 1) // dy)
        if width and height:
            rows += (b"\x00" + pixel * width) * height
    return png(side, side, 16, 6, None, interlaced=True, pixels=zlib.compress(rows, 9))


def overinflating(width, height, megabytes):
    """An RGBA picture whose pixel data inflate to `megabytes` of zeros, far beyond its rows."""
    return png(width, height, 8, 6, None, pixels=zlib.compress(bytes(megabytes << 20), 9))


def with_trailing_pixel_data(picture):
    """The picture with an IDAT after its pixels' stream ended, which no decoder inflates."""
    at = picture.rindex(b"IEND") - 4
    return picture[:at] + chunk(b"IDAT", zlib.compress(bytes(4 << 20), 9)) + picture[at:]


def wide_screen_gif():
    """A GIF of 35 bytes whose logical screen is 16384 x 2048 and whose one frame is 1 x 1."""
    return bytes.fromhex("474946383961" "0040" "0008" "80" "00" "00" "000000" "ffffff"
                         "2c" "0000" "0000" "0100" "0100" "00" "02" "02" "4401" "00" "3b")


def chunks_that_do_not_draw():
    profile = chunk(b"iCCP", b"icc\x00\x00" + zlib.compress(b"p" * 4_000_000, 9))
    palettes = b"".join(chunk(b"sPLT", b"colours%d\x00\x08" % n + bytes(range(256)) * 6) for n in range(8))
    animation = (chunk(b"acTL", struct.pack(">II", 2, 0))
                 + chunk(b"fcTL", struct.pack(">IIIIIHHBB", 0, 10, 10, 0, 0, 1, 10, 0, 0)))
    return profile + palettes + animation + chunk(b"eXIf", b"MM\x00*" + bytes(3000)) + chunk(b"prVt", b"x" * 100)


def rgba(width, height):
    return png(width, height, 8, 6, [b"".join(bytes((x * 20 % 256, y * 20 % 256, 90, (255 - x) % 256)) for x in range(width))
                                     for y in range(height)])


def gray16(width, height):
    return png(width, height, 16, 0, [b"".join(struct.pack(">H", (x * 3000 + y * 7) % 65536) for x in range(width))
                                      for y in range(height)])


def palette(width, height):
    colours = chunk(b"PLTE", bytes(range(48))) + chunk(b"tRNS", bytes((255, 128, 0)))
    return png(width, height, 8, 3, [bytes((x + y) % 16 for x in range(width)) for y in range(height)], colours)


def mono(width, height):
    return png(width, height, 1, 0, [b"\xff" * ((width + 7) // 8)] * height)


def notes():
    compressed = chunk(b"zTXt", b"Comment\x00\x00" + zlib.compress(b"a" * 7_900_000, 9))
    return (chunk(b"tEXt", b"Title\x00short") + compressed
            + chunk(b"iTXt", b"Author\x00\x00\x00\x00\x00" + "出题器".encode()))


def with_length(picture, length):
    """The picture with a note whose length field says `length`, before its pixels."""
    bad = bytearray(chunk(b"tEXt", b"n" * 200))
    bad[0:4] = struct.pack(">I", length)
    at = len(SIGNATURE) + 25
    return picture[:at] + chunk(b"tEXt", b"Title\x00short") + bytes(bad) + picture[at:]


def icon(images):
    """An icon file of (width, height, bits, data) images."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for width, height, bits, data in images:
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, bits, len(data), offset)
        offset += len(data)
    return directory + b"".join(data for _, _, _, data in images)


def bitmap(width, height):
    """A 32-bit bitmap image as an icon holds it: info header, pixels bottom up, then the mask."""
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((x * 16 % 256, y * 16 % 256, 200, 255)) for y in range(height) for x in range(width))
    mask = b"\x00" * (((width + 31) // 32) * 4 * height)
    return header + pixels + mask


def seeds(files):
    small = rgba(10, 10)
    pictures = {
        "rgba": small,
        "gray16": gray16(40, 20),
        "palette": palette(16, 16),
        "mono_4096": mono(4096, 4096),
        "notes_before_pixels": png(10, 10, 8, 6, [b"\x80" * 40] * 10, notes()),
        "notes_after_pixels": png(10, 10, 8, 6, [b"\x80" * 40] * 10, b"", notes()),
        "four_notes_of_8_mb": png(10, 10, 8, 6, [b"\x80" * 40] * 10, notes() * 2, notes() * 2),
        "length_fffffff4": with_length(small, 0xFFFFFFF4),
        "length_80000000": with_length(small, 0x80000000),
        "chunks_that_do_not_draw": png(10, 10, 8, 6, [b"\x80" * 40] * 10, chunks_that_do_not_draw(),
                                       chunk(b"fdAT", bytes(30))),
        "unknown_critical_chunk": png(10, 10, 8, 6, [b"\x80" * 40] * 10, chunk(b"QRST", bytes(8))),
        "overinflating_16x16": overinflating(16, 16, 32),
        "trailing_pixel_data": with_trailing_pixel_data(small),
        "deep_interlaced_1024": deep_interlaced(1024),
        "wide_screen_gif": wide_screen_gif(),
    }
    icons = {
        "bitmaps": icon([(16, 16, 32, bitmap(16, 16)), (32, 32, 32, bitmap(32, 32))]),
        "pngs": icon([(16, 16, 32, rgba(16, 16)), (256, 256, 32, mono(256, 256)),
                      (10, 10, 32, pictures["notes_after_pixels"])]),
        "oversized": icon([(4096, 4096, 32, mono(4096, 4096)), (16, 16, 32, bitmap(16, 16)[:4]
                           + struct.pack("<ii", 4096, 8192) + bitmap(16, 16)[12:])]),
        "one_size_twice": icon([(16, 16, 8, rgba(16, 16)), (16, 16, 32, bitmap(16, 16))]),
        "overinflating_png": icon([(16, 16, 32, overinflating(16, 16, 32)), (32, 32, 32, bitmap(32, 32))]),
        "broken_deeper_entry": icon([(48, 48, 64, bitmap(48, 48)[:-1]), (48, 48, 32, bitmap(48, 48))]),
    }
    for path in files:
        with open(path, "rb") as f:
            name, extension = os.path.splitext(os.path.basename(path))
            (icons if extension == ".ico" else pictures)[name] = f.read()
    for name, picture in pictures.items():
        yield name + "_chunks", bytes([TEXT_CHUNKS]) + picture[len(SIGNATURE):]
        yield name + "_pane", bytes([PANE]) + picture
        yield name + "_largest", bytes([LARGEST]) + picture
    for name, ico in icons.items():
        yield name + "_icon", bytes([ICON]) + ico
        yield name + "_ico_as_picture", bytes([PANE]) + ico


def main():
    corpus = sys.argv[1]
    for name, seed in seeds(sys.argv[2:]):
        with open(os.path.join(corpus, name), "wb") as f:
            f.write(seed)


main()
