"""Writes hand-made .xlsx packages into a folder: files of other programs' shapes that the reader
must read, and corrupt or hostile files that it must refuse.
Usage: workbook_packages.py FOLDER VALID_WORKBOOK [FILE_NAME...] (all files when no name is given)"""
import os
import struct
import sys
import zipfile

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG_REL = "http://schemas.openxmlformats.org/package/2006/relationships"

CONTENT_TYPES = """<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
</Types>"""

ROOT_RELS = f"""<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="{PKG_REL}"><Relationship Id="rId1" Type="{REL}/officeDocument" Target="xl/workbook.xml"/></Relationships>"""

STYLES = f"""<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="{MAIN}"><fonts count="2"><font><sz val="11"/></font><font><sz val="22"/></font></fonts>
<borders count="2"><border><left/><right/><top/><bottom/></border>
<border><left style="hair"/><right style="thin"/><top style="medium"/><bottom style="dashed"/></border></borders>
<cellXfs count="3"><xf fontId="0" borderId="0"/><xf fontId="1" borderId="1" applyBorder="1"/>
<xf fontId="0" borderId="0"><alignment horizontal="center" wrapText="1"/></xf></cellXfs></styleSheet>"""


def workbook_xml(names, active=0):
    sheets = "".join(f'<sheet name="{name}" sheetId="{i + 1}" r:id="rId{i + 1}"/>' for i, name in enumerate(names))
    return (f'<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="{MAIN}" xmlns:r="{REL}">'
            f'<bookViews><workbookView activeTab="{active}"/></bookViews><sheets>{sheets}</sheets></workbook>')


def workbook_rels(count, extra=""):
    rels = "".join(f'<Relationship Id="rId{i + 1}" Type="{REL}/worksheet" Target="worksheets/sheet{i + 1}.xml"/>'
                   for i in range(count))
    return (f'<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="{PKG_REL}">{rels}'
            f'<Relationship Id="rIdS" Type="{REL}/styles" Target="styles.xml"/>'
            f'<Relationship Id="rIdT" Type="{REL}/sharedStrings" Target="sharedStrings.xml"/>{extra}</Relationships>')


def worksheet(body):
    return f'<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="{MAIN}" xmlns:r="{REL}">{body}</worksheet>'


def shared_strings(items):
    return f'<?xml version="1.0" encoding="UTF-8"?><sst xmlns="{MAIN}">{"".join(items)}</sst>'


def package(sheets, names=None, active=0, strings=("<si><t>first</t></si>",), styles=STYLES, leave_out=()):
    """The parts of a workbook with one worksheet per body in `sheets`."""
    names = names or [f"Sheet{i + 1}" for i in range(len(sheets))]
    parts = {
        "[Content_Types].xml": CONTENT_TYPES,
        "_rels/.rels": ROOT_RELS,
        "xl/workbook.xml": workbook_xml(names, active),
        "xl/_rels/workbook.xml.rels": workbook_rels(len(sheets)),
        "xl/styles.xml": styles,
        "xl/sharedStrings.xml": shared_strings(strings),
    }
    for i, body in enumerate(sheets):
        parts[f"xl/worksheets/sheet{i + 1}.xml"] = worksheet(body)
    for name in leave_out:
        parts.pop(name, None)
    return parts


def write_zip(path, parts, compression=zipfile.ZIP_DEFLATED):
    with zipfile.ZipFile(path, "w", compression) as archive:
        for name, text in parts.items():
            archive.writestr(name, text.encode("utf-8") if isinstance(text, str) else text)


def write_bomb(path, parts, member, blank_bytes):
    """A package whose `member` is a worksheet padded with `blank_bytes` of blanks, streamed in."""
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=1) as archive:
        for name, text in parts.items():
            if name != member:
                archive.writestr(name, text.encode("utf-8"))
        with archive.open(member, "w") as stream:
            stream.write(worksheet("").replace("</worksheet>", "").encode())
            chunk = b" " * (1 << 20)
            for _ in range(blank_bytes >> 20):
                stream.write(chunk)
            stream.write(b"</worksheet>")


def cell_rows(cells):
    return "<sheetData>" + "".join(f'<row r="{r}">{c}</row>' for r, c in cells) + "</sheetData>"


def foreign_files(folder, wanted):
    # Prefixed namespace, inline strings, rich text, cells and rows without r, absolute targets.
    rich = ('<x:si><x:r><x:rPr><x:b/></x:rPr><x:t>Hello</x:t></x:r><x:r><x:t xml:space="preserve"> 世界</x:t></x:r>'
            '<x:rPh sb="0" eb="1"><x:t>ignored</x:t></x:rPh></x:si>')
    body = ('<x:cols><x:col min="1" max="2" width="43.7109375" customWidth="1"/><x:col min="3" max="3" width="9" hidden="1"/></x:cols>'
            '<x:sheetData>'
            '<x:row r="1" ht="30" customHeight="1"><x:c r="A1" t="s" s="2"><x:v>0</x:v></x:c>'
            '<x:c t="inlineStr" s="1"><x:is><x:t>inline</x:t></x:is></x:c></x:row>'
            '<x:row ht="99"><x:c t="inlineStr"><x:is><x:r><x:t>run1</x:t></x:r><x:r><x:t>run2</x:t></x:r></x:is></x:c>'
            '<x:c r="C2"><x:v>3.5</x:v></x:c><x:c r="D2" t="b"><x:v>1</x:v></x:c>'
            '<x:c r="E2" t="str"><x:f>A1</x:f><x:v>x_x000D_y</x:v></x:c></x:row>'
            '<x:row r="4" hidden="1"/>'
            '</x:sheetData><x:mergeCells count="1"><x:mergeCell ref="A5:C6"/></x:mergeCells>')
    parts = {
        "[Content_Types].xml": CONTENT_TYPES,
        "_rels/.rels": ROOT_RELS.replace('Target="xl/workbook.xml"', 'Target="/xl/workbook.xml"'),
        "xl/workbook.xml": (f'<x:workbook xmlns:x="{MAIN}" xmlns:rel="{REL}"><x:bookViews><x:workbookView activeTab="1"/></x:bookViews>'
                            '<x:sheets><x:sheet name="Chart" sheetId="3" rel:id="rId3"/><x:sheet name="Data" sheetId="1" rel:id="rId1"/>'
                            '<x:sheet name="Empty" sheetId="2" rel:id="rId2"/></x:sheets></x:workbook>'),
        "xl/_rels/workbook.xml.rels": (f'<Relationships xmlns="{PKG_REL}">'
                                       f'<Relationship Id="rId1" Type="{REL}/worksheet" Target="/xl/worksheets/data.xml"/>'
                                       f'<Relationship Id="rId2" Type="{REL}/worksheet" Target="worksheets/../worksheets/empty.xml"/>'
                                       f'<Relationship Id="rId3" Type="{REL}/chartsheet" Target="chartsheets/sheet1.xml"/>'
                                       f'<Relationship Id="rId4" Type="{REL}/styles" Target="styles.xml"/>'
                                       f'<Relationship Id="rId5" Type="{REL}/sharedStrings" Target="strings.xml"/>'
                                       f'<Relationship Id="rId6" Type="{REL}/hyperlink" Target="http://example.org/" TargetMode="External"/>'
                                       '</Relationships>'),
        "xl/styles.xml": STYLES,
        "xl/strings.xml": f'<x:sst xmlns:x="{MAIN}">{rich}</x:sst>',
        "xl/worksheets/data.xml": f'<x:worksheet xmlns:x="{MAIN}">{body}</x:worksheet>',
        "xl/worksheets/empty.xml": worksheet(""),
        "xl/chartsheets/sheet1.xml": "<chartsheet/>",
    }
    if wanted("foreign.xlsx"):
        write_zip(os.path.join(folder, "foreign.xlsx"), parts)

    deep = "<a>" * 100000 + "</a>" * 100000
    if wanted("deep_nesting.xlsx"):
        write_zip(os.path.join(folder, "deep_nesting.xlsx"), package([cell_rows([(1, f'<c r="A1">{deep}</c>')])]))
    laughs = ('<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol"><!ENTITY lol2 "&lol;&lol;&lol;&lol;">]>'
              f'<worksheet xmlns="{MAIN}">' + cell_rows([(1, '<c r="A1" t="inlineStr"><is><t>&lol2;</t></is></c>')])
              + "</worksheet>")
    parts = package([""])
    parts["xl/worksheets/sheet1.xml"] = laughs
    if wanted("entities.xlsx"):
        write_zip(os.path.join(folder, "entities.xlsx"), parts)


# Texts holding "_xHHHH_" escapes, one a row; xlsx_reader_test.cpp reads them back in this order.
ESCAPED_TEXTS = (
    "_x000D_y",          # at the start
    "x_x000D_y",         # in the middle
    "x_x000D_",          # at the end
    "_x000D_",           # the whole text
    "x_x000D__x000A_",   # two adjacent, the second at the end
    "_x00e9_",           # lower-case digits
    "_x005F_x000D_",     # an escaped underscore, then plain text
    "x_x000D",           # no closing underscore
    "_x00G0_",           # not four hex digits
)


def escapes_file(folder, wanted):
    # Each text as an inline string in A, a shared string in B and a formula's text in C.
    rows = [(i + 1, f'<c r="A{i + 1}" t="inlineStr"><is><t>{text}</t></is></c>'
                    f'<c r="B{i + 1}" t="s"><v>{i}</v></c>'
                    f'<c r="C{i + 1}" t="str"><f>A{i + 1}</f><v>{text}</v></c>')
            for i, text in enumerate(ESCAPED_TEXTS)]
    strings = tuple(f"<si><t>{text}</t></si>" for text in ESCAPED_TEXTS)
    if wanted("escapes.xlsx"):
        write_zip(os.path.join(folder, "escapes.xlsx"), package([cell_rows(rows)], strings=strings))


def patch_sizes(path, member, stated_size):
    """States `stated_size` as the member's uncompressed size in both zip headers."""
    data = bytearray(open(path, "rb").read())
    # (signature, offset of the name length, offset of the name, offset of the uncompressed size)
    for signature, length_at, name_at, size_at in ((b"PK\x03\x04", 26, 30, 22), (b"PK\x01\x02", 28, 46, 24)):
        header = data.find(signature)
        while header >= 0:
            name_length = struct.unpack_from("<H", data, header + length_at)[0]
            if data[header + name_at:header + name_at + name_length] == member.encode():
                struct.pack_into("<I", data, header + size_at, stated_size)
            header = data.find(signature, header + 4)
    open(path, "wb").write(bytes(data))


def hostile_files(folder, valid, wanted):
    def write(name, parts, **kwargs):
        if wanted(name):
            write_zip(os.path.join(folder, name), parts, **kwargs)

    def raw(name, data):
        if wanted(name):
            open(os.path.join(folder, name), "wb").write(data)

    one_cell = cell_rows([(1, '<c r="A1" t="s"><v>0</v></c>')])
    raw("empty.xlsx", b"")
    raw("text.xlsx", "这不是工作簿".encode())
    good = open(valid, "rb").read()
    raw("truncated.xlsx", good[: len(good) // 2])
    raw("cut_short.xlsx", good[:-10])

    if wanted("bad_crc.xlsx"):
        write("bad_crc.xlsx", package([one_cell]), compression=zipfile.ZIP_STORED)
        data = bytearray(open(os.path.join(folder, "bad_crc.xlsx"), "rb").read())
        spot = data.find(b"<v>0</v>")
        data[spot + 3] = ord("1")
        raw("bad_crc.xlsx", bytes(data))

    write("bad_xml.xlsx", {**package([one_cell]), "xl/worksheets/sheet1.xml": "<worksheet><sheetData><row>"})
    write("bad_shared_strings.xml.xlsx", package([one_cell], strings=("<si><t>unclosed",)))
    if wanted("bomb.xlsx"):
        write_bomb(os.path.join(folder, "bomb.xlsx"), package([one_cell]), "xl/worksheets/sheet1.xml", 65 << 20)
    if wanted("lying_size.xlsx"):
        write("lying_size.xlsx", {**package([one_cell]), "xl/worksheets/sheet1.xml": worksheet(" " * (4 << 20))})
        patch_sizes(os.path.join(folder, "lying_size.xlsx"), "xl/worksheets/sheet1.xml", 1000)

    write("row_past_the_end.xlsx", package([cell_rows([(1048577, '<c r="A1048577" t="s"><v>0</v></c>')])]))
    write("column_past_the_end.xlsx", package([cell_rows([(1, '<c r="XFE1" t="s"><v>0</v></c>')])]))
    write("row_number_absurd.xlsx", package([cell_rows([(99999999999, "")])]))
    write("shared_string_index.xlsx", package([cell_rows([(1, '<c r="A1" t="s"><v>999999</v></c>')])]))
    write("shared_string_text.xlsx", package([cell_rows([(1, '<c r="A1" t="s"><v>x</v></c>')])]))
    write("style_index.xlsx", package([cell_rows([(1, '<c r="A1" s="12345"><v>1</v></c>')])]))
    merges = "".join(f'<mergeCell ref="A{2 * i + 1}:B{2 * i + 1}"/>' for i in range(10001))
    write("too_many_merges.xlsx", package([f"<sheetData/><mergeCells>{merges}</mergeCells>"]))
    write("overlapping_merges.xlsx",
          package(['<sheetData/><mergeCells><mergeCell ref="A1:B3"/><mergeCell ref="B3:C4"/></mergeCells>']))
    write("bad_merge.xlsx", package(['<sheetData/><mergeCells><mergeCell ref="A1:"/></mergeCells>']))
    if wanted("too_many_rows.xlsx"):
        rows = '<row hidden="1"/>' * 1_000_001   # each the row after the one before
        write("too_many_rows.xlsx", package([f"<sheetData>{rows}</sheetData>"]))
    write("whole_grid.xlsx", package([cell_rows([(1, '<c r="A1" t="s"><v>0</v></c>'),
                                                 (1048576, '<c r="XFD1048576" t="s"><v>0</v></c>')])]))
    write("sprawling_merge.xlsx", package([one_cell + '<mergeCells><mergeCell ref="A1:B70000"/></mergeCells>']))
    write("column_spans.xlsx", package(["<cols>" + '<col min="1" max="16384" width="9"/>' * 3 + "</cols><sheetData/>"]))
    write("column_width.xlsx", package(['<cols><col min="1" max="1" width="-4"/></cols><sheetData/>']))
    write("row_height.xlsx", package([cell_rows([(1, "")]).replace('<row r="1">', '<row r="1" ht="1e9" customHeight="1">')]))
    write("font_size.xlsx", package([one_cell], styles=STYLES.replace('<sz val="22"/>', '<sz val="1e308"/>')))
    write("style_font_index.xlsx", package([one_cell], styles=STYLES.replace('fontId="1"', 'fontId="7"')))
    write("no_workbook.xlsx", package([one_cell], leave_out=["xl/workbook.xml"]))
    write("missing_sheet_part.xlsx", package([one_cell], leave_out=["xl/worksheets/sheet1.xml"]))
    write("no_relationship.xlsx", {**package([one_cell]), "xl/_rels/workbook.xml.rels": f'<Relationships xmlns="{PKG_REL}"/>'})
    write("duplicate_names.xlsx", package([one_cell, one_cell], names=["Data", "DATA"]))
    write("bad_sheet_name.xlsx", package([one_cell], names=["a/b"]))
    write("no_sheets.xlsx", package([]))
    write("long_string.xlsx", package([one_cell], strings=("<si><t>" + "x" * 32768 + "</t></si>",)))


def main():
    folder, valid, names = sys.argv[1], sys.argv[2], set(sys.argv[3:])

    def wanted(name):
        return not names or name in names

    foreign_files(folder, wanted)
    escapes_file(folder, wanted)
    hostile_files(folder, valid, wanted)


main()
