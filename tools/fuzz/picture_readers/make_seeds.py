"""Writes the seeds of the picture readers' fuzzer, each file once for every reader, prefixed with
the byte that picks it (see picture_readers_fuzzer.cpp): small PNG files of several kinds, 16-bit
RGB and grey ones with a tRNS colour key among them; PNG files with notes before and after their
pixels, with chunk lengths beyond any file's end, with chunks that do not draw (sPLT, eXIf, iCCP,
animation), with an unknown critical chunk, with many empty sRGB chunks and pHYs and tRNS again,
with a wrong checksum on IEND, IDAT or pHYs, with pixel data that inflate far beyond their rows,
carry bytes after their stream, begin with many empty deflate blocks, or come in many empty IDATs
or IDATs of one byte each, and a deep interlaced one; a GIF whose screen is far larger than its one
frame; icon files of bitmap and PNG images, one whose PNG image over-inflates, one whose deepest
entry is broken, one whose PNG images of four sizes overlap and share one IDAT (right or with a
wrong checksum), and 4-bit bitmaps, one claiming 2^31 colours; and the files given. The committed
corpus was written with the shipped error.ico and a progressive JPEG whose last scan repeats:
  planted_file repeated_scan_jpeg,64x64,24KB repeated_scan_jpeg.jpg   (bench/planted_files)
  make_seeds.py corpus 系统文件/error.ico repeated_scan_jpeg.jpg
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
        pixels = zlib.compress(filtered(rows), 9)
    return (SIGNATURE + chunk(b"IHDR", header) + extra_before + chunk(b"IDAT", pixels) + extra_after
            + chunk(b"IEND", b""))


def chunks_of(picture):
    """The type and bytes (length, type, data and checksum) of each chunk of a PNG file."""
    at, chunks = len(SIGNATURE), []
    while at < len(picture):
        length, = struct.unpack(">I", picture[at:at + 4])
        chunks.append((picture[at + 4:at + 8], picture[at:at + 12 + length]))
        at += 12 + length
    return chunks


def with_pixel_data_in(picture, pieces):
    """The picture with its one IDAT replaced by an IDAT for each of `pieces` of its pixel data."""
    return SIGNATURE + b"".join(b"".join(chunk(b"IDAT", piece) for piece in pieces(whole[8:-4])) if kind == b"IDAT"
                                else whole for kind, whole in chunks_of(picture))


def with_wrong_checksum(picture, kind):
    """The picture with the checksum of its first `kind` chunk off by one."""
    chunks = chunks_of(picture)
    at = next(n for n, (chunk_kind, _) in enumerate(chunks) if chunk_kind == kind)
    wholes = [whole for _, whole in chunks]
    checksum, = struct.unpack(">I", wholes[at][-4:])
    wholes[at] = wholes[at][:-4] + struct.pack(">I", (checksum + 1) % 2**32)
    return SIGNATURE + b"".join(wholes)


class Bits:
    """Bits written from the least significant, as a deflate stream packs them."""

    def __init__(self):
        self.value, self.count = 0, 0

    def put(self, value, width):
        self.value |= value << self.count
        self.count += width

    def align(self):
        self.count = (self.count + 7) // 8 * 8

    def bytes(self):
        return self.value.to_bytes(self.count // 8, "little")


def empty_stored_block(bits):
    bits.put(0, 3)   # not the last block; stored
    bits.align()
    bits.put(0x0000, 16)
    bits.put(0xFFFF, 16)


# The order the code lengths of the code length alphabet are given in.
CODE_LENGTH_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1]


def empty_dynamic_block(bits):
    """A block with its own Huffman codes whose only literal or length is the end of the block."""
    bits.put(0b100, 3)             # not the last block; dynamic Huffman codes
    bits.put(0, 5)                 # 257 literal and length codes
    bits.put(0, 5)                 # one distance code
    bits.put(len(CODE_LENGTH_ORDER) - 4, 4)
    for symbol in CODE_LENGTH_ORDER:   # lengths 1 and "18: a run of zeros" each take one bit
        bits.put(1 if symbol in (1, 18) else 0, 3)
    for run in (138, 118):         # literals 0 to 255 are not used: code 1, then the run less 11
        bits.put(1, 1)
        bits.put(run - 11, 7)
    bits.put(0, 1)                 # the end of the block has length 1 (code 0 is "length 1")
    bits.put(0, 1)                 # so has the one distance code
    bits.put(0, 1)                 # the end of the block, in its one-bit code


def after_empty_blocks(data, count):
    """A zlib stream of `data` after `count` empty stored and as many empty dynamic blocks."""
    bits = Bits()
    for _ in range(count):
        empty_stored_block(bits)
        empty_dynamic_block(bits)
    empty_stored_block(bits)   # ends on a byte, where the compressor's blocks begin
    compressor = zlib.compressobj(9, zlib.DEFLATED, -15)
    stream = b"\x78\x01" + bits.bytes() + compressor.compress(data) + compressor.flush()
    return stream + struct.pack(">I", zlib.adler32(data))


def filtered(rows):
    return b"".join(b"\x00" + row for row in rows)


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


def rgba_rows(width, height):
    return [b"".join(bytes((x * 20 % 256, y * 20 % 256, 90, (255 - x) % 256)) for x in range(width)) for y in range(height)]


def rgba(width, height, extra_before=b""):
    return png(width, height, 8, 6, rgba_rows(width, height), extra_before)


def with_empty_blocks(width, height, count):
    """An RGBA picture whose pixel data hold `count` empty blocks of each kind before its rows."""
    return png(width, height, 8, 6, None, pixels=after_empty_blocks(filtered(rgba_rows(width, height)), count))


def with_chunks_again(width, height):
    """An RGB picture with many empty sRGB chunks, and its density and colour key three times."""
    rows = [b"".join(bytes((x * 16 % 256, y * 16 % 256, 77)) for x in range(width)) for y in range(height)]
    again = (chunk(b"pHYs", struct.pack(">IIB", 2835, 2835, 1)) + chunk(b"tRNS", struct.pack(">HHH", 0, 16, 77))) * 3
    return png(width, height, 8, 2, rows, chunk(b"sRGB", b"") * 150 + again)


def zero_length_idats(picture):
    return with_pixel_data_in(picture, lambda data: [b""] * 100 + [data[:len(data) // 2]] + [b""] * 100
                              + [data[len(data) // 2:]] + [b""] * 50)


def one_byte_idats(picture):
    return with_pixel_data_in(picture, lambda data: [data[n:n + 1] for n in range(len(data))])


def colour_key_16_bit(width, height, colour):
    """A 16-bit RGB (colour 2) or grey (colour 0) picture whose every third pixel is its tRNS key,
    which no other pixel matches."""
    channels = 3 if colour == 2 else 1
    key = struct.pack(">HHH", 0x1234, 0x2000, 0x3000)[:2 * channels]
    other = lambda x, y: struct.pack(">HHH", x * 4096, y * 4096, 0x8000)[:2 * channels]
    rows = [b"".join(key if (x + y) % 3 == 0 else other(x, y) for x in range(width)) for y in range(height)]
    return png(width, height, 16, colour, rows, chunk(b"tRNS", key))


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


def icon_directory(entries):
    """An icon directory of (width, height, bits, length, offset) entries."""
    return struct.pack("<HHH", 0, 1, len(entries)) + b"".join(
        struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, bits, length, offset)
        for width, height, bits, length, offset in entries)


def icon(images):
    """An icon file of (width, height, bits, data) images."""
    entries, offset = [], 6 + 16 * len(images)
    for width, height, bits, data in images:
        entries.append((width, height, bits, len(data), offset))
        offset += len(data)
    return icon_directory(entries) + b"".join(data for _, _, _, data in images)


# Sides of 8-bit grey pictures whose rows all take 4096 bytes inflated.
SIDES_OF_4096_ROW_BYTES = [(63, 64), (127, 32), (31, 128), (255, 16)]
# A PNG's signature, its IHDR chunk and the length and type of the chunk after.
NESTED_HEADER_BYTES = 8 + 25 + 8


def nested_headers(sides):
    """The signature and IHDR of an 8-bit grey PNG of each of `sides`, each after the first inside
    the ancillary chunk that follows the IHDR before; the last one's such chunk is empty."""
    width, height = sides[0]
    header = SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0))
    inner = nested_headers(sides[1:]) if len(sides) > 1 else b""
    return header + struct.pack(">I", len(inner)) + b"skIp" + inner


def overlapping_pngs(sides, rows):
    """Bytes in which a PNG of each of `sides` begins inside the one before, all of them ending with
    the one IDAT of `rows` (filtered) and the IEND after it. The chunk that hides the next headers
    ends, with its checksum, where each inner PNG's empty one ends: only the outer's checksum is
    right."""
    headers = nested_headers(sides)
    hidden = headers[NESTED_HEADER_BYTES - 4:]
    return (headers + struct.pack(">I", zlib.crc32(hidden)) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def shared_rows():
    """4096 bytes each of which, 0 to 4, is a filter type wherever a row of any of the sides starts."""
    state, rows = 1, bytearray()
    for _ in range(4096):
        state = (state * 1103515245 + 12345) % 2**31
        rows.append((state >> 16) % 5)
    return bytes(rows)


def overlapping_png_icon(wrong_pixel_checksum):
    """An icon file whose PNG images of four sizes overlap, each size at four depths, all sharing the
    one IDAT, whose checksum is wrong when asked."""
    shared = overlapping_pngs(SIDES_OF_4096_ROW_BYTES, shared_rows())
    if wrong_pixel_checksum:
        shared = with_wrong_checksum(shared, b"IDAT")
    depths = (32, 24, 8, 4)
    start = 6 + 16 * len(SIDES_OF_4096_ROW_BYTES) * len(depths)
    entries = [(width, height, bits, len(shared) - level * NESTED_HEADER_BYTES, start + level * NESTED_HEADER_BYTES)
               for level, (width, height) in enumerate(SIDES_OF_4096_ROW_BYTES) for bits in depths]
    return icon_directory(entries) + shared


def packed_row(indexes, bits):
    """Palette indexes of `bits` each, the first in the highest bits, padded to four bytes."""
    value = 0
    for index in indexes:
        value = value << bits | index
    length = (len(indexes) * bits + 31) // 32 * 4
    return (value << (length * 8 - len(indexes) * bits)).to_bytes(length, "big")


def bitmap(width, height, bits=32, colours_used=0):
    """A bitmap image as an icon holds it: info header, a palette of every colour its depth indexes
    when it has one (whatever `colours_used` claims), pixels bottom up, then the mask."""
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bits, 0, 0, 0, 0, colours_used, 0)
    if bits == 32:
        pixels = b"".join(bytes((x * 16 % 256, y * 16 % 256, 200, 255)) for y in range(height) for x in range(width))
    else:
        header += b"".join(bytes((n * 37 % 256, 255 - n * 37 % 256, 128, 0)) for n in range(1 << bits))
        pixels = b"".join(packed_row([(x + y) % (1 << bits) for x in range(width)], bits) for y in range(height))
    mask = b"\x00" * (((width + 31) // 32) * 4 * height)
    return header + pixels + mask


def seeds(files):
    small = rgba(10, 10)
    with_density = rgba(16, 16, chunk(b"pHYs", struct.pack(">IIB", 3780, 3780, 1)))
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
        "empty_deflate_blocks": with_empty_blocks(16, 16, 100),
        "chunks_again": with_chunks_again(16, 16),
        "zero_length_idats": zero_length_idats(rgba(16, 16)),
        "one_byte_idats": one_byte_idats(palette(16, 16)),
        "rgb16_colour_key": colour_key_16_bit(16, 16, 2),
        "grey16_colour_key": colour_key_16_bit(16, 16, 0),
        "wrong_checksum_iend": with_wrong_checksum(with_density, b"IEND"),
        "wrong_checksum_idat": with_wrong_checksum(with_density, b"IDAT"),
        "wrong_checksum_phys": with_wrong_checksum(with_density, b"pHYs"),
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
        "overlapping_pngs": overlapping_png_icon(False),
        "overlapping_pngs_wrong_pixel_checksum": overlapping_png_icon(True),
        "bitmap_4_bit": icon([(16, 16, 4, bitmap(16, 16, 4))]),
        "bitmap_claims_2_31_colours": icon([(16, 16, 4, bitmap(16, 16, 4, 1 << 31))]),
    }
    for path in files:
        with open(path, "rb") as f:
            pictures[os.path.splitext(os.path.basename(path))[0]] = f.read()
    for name, file in {**pictures, **icons}.items():
        yield name + "_chunks", bytes([TEXT_CHUNKS]) + file[len(SIGNATURE):]
        for reader, byte in (("pane", PANE), ("largest", LARGEST), ("icon", ICON)):
            yield name + "_" + reader, bytes([byte]) + file


def main():
    corpus = sys.argv[1]
    for name, seed in seeds(sys.argv[2:]):
        with open(os.path.join(corpus, name), "wb") as f:
            f.write(seed)


main()
