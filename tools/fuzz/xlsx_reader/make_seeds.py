"""Turns .xlsx files into seeds of the reader's fuzzer: each file once whole (first byte 0) and once
as its XML parts (first byte 1), see xlsx_reader_fuzzer.cpp.
Usage: make_seeds.py CORPUS_FOLDER FILE.xlsx..."""
import os
import sys
import zipfile

SEPARATOR = b"\n--part--\n"


def parts_of(archive):
    names = ["xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml", "xl/sharedStrings.xml"]
    sheets = sorted((n for n in archive.namelist() if n.startswith("xl/worksheets/sheet")),
                    key=lambda n: int("".join(c for c in n if c.isdigit()) or 0))
    present = set(archive.namelist())
    return SEPARATOR.join(archive.read(n) if n in present else b"" for n in names + sheets)


def main():
    corpus = sys.argv[1]
    for path in sys.argv[2:]:
        stem = os.path.splitext(os.path.basename(path))[0]
        with open(path, "rb") as f:
            whole = f.read()
        with open(os.path.join(corpus, stem + "_file"), "wb") as f:
            f.write(b"\x00" + whole)
        with zipfile.ZipFile(path) as archive, open(os.path.join(corpus, stem + "_parts"), "wb") as f:
            f.write(b"\x01" + parts_of(archive))


main()
