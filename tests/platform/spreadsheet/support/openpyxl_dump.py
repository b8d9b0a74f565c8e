"""Prints what openpyxl reads from a workbook, as JSON, for the engine's tests to compare.
With --decode-escapes after the file, shared strings have their "_xHHHH_" escapes decoded."""
import json
import re
import sys
import zipfile

import openpyxl
import openpyxl.reader.excel
from openpyxl.cell.text import Text
from openpyxl.utils import get_column_letter
from openpyxl.utils.escape import unescape
from openpyxl.xml.constants import SHEET_MAIN_NS
from openpyxl.xml.functions import iterparse


def side(border_side):
    return border_side.style if border_side is not None and border_side.style else None


def cell_entry(cell):
    return {
        "value": cell.value,
        "size": cell.font.sz,
        "horizontal": cell.alignment.horizontal,
        "wrap": bool(cell.alignment.wrap_text),
        "left": side(cell.border.left),
        "top": side(cell.border.top),
        "bottom": side(cell.border.bottom),
        "right": side(cell.border.right),
    }


def sheet_entry(sheet):
    cells = {}
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is not None or cell.has_style:
                cells[cell.coordinate] = cell_entry(cell)
    widths = {}
    for key, dimension in sheet.column_dimensions.items():
        if dimension.width is not None:
            for index in range(dimension.min or 0, (dimension.max or 0) + 1):
                if index > 0:
                    widths[get_column_letter(index)] = dimension.width
    heights = {str(key): dimension.height for key, dimension in sheet.row_dimensions.items()
               if dimension.height is not None}
    hidden_rows = [str(key) for key, dimension in sheet.row_dimensions.items() if dimension.hidden]
    return {
        "cells": cells,
        "merges": sorted(str(merged) for merged in sheet.merged_cells.ranges),
        "widths": widths,
        "heights": heights,
        "hidden_rows": hidden_rows,
        "selected": bool(sheet.sheet_view.tabSelected),
    }


def cell_format_count(path):
    """How many cell formats (xf of cellXfs) the file's styles part holds."""
    with zipfile.ZipFile(path) as archive:
        styles = archive.read("xl/styles.xml").decode("utf-8")
    cell_xfs = re.search(r"<cellXfs[^>]*>(.*?)</cellXfs>", styles, re.S)
    return len(re.findall(r"<xf\b", cell_xfs.group(1))) if cell_xfs else 0


def drawing_part_count(path):
    """How many parts of the file hold pictures or their drawings."""
    with zipfile.ZipFile(path) as archive:
        return sum(name.startswith(("xl/media/", "xl/drawings/")) for name in archive.namelist())


def decoded_string_table(xml_source):
    """The shared strings with every escape decoded, as spreadsheet programs show them: openpyxl
    itself only drops each "x005F_" and keeps every other escape as it is stored."""
    strings = []
    for _, node in iterparse(xml_source):
        if node.tag == "{%s}si" % SHEET_MAIN_NS:
            strings.append(unescape(Text.from_tree(node).content))
            node.clear()
    return strings


def main():
    if sys.argv[2:] == ["--decode-escapes"]:
        openpyxl.reader.excel.read_string_table = decoded_string_table
    workbook = openpyxl.load_workbook(sys.argv[1])
    json.dump({
        "cell_format_count": cell_format_count(sys.argv[1]),
        "drawing_part_count": drawing_part_count(sys.argv[1]),
        "sheets": workbook.sheetnames,
        "active": workbook.index(workbook.active),
        "content": {sheet.title: sheet_entry(sheet) for sheet in workbook.worksheets},
    }, sys.stdout, ensure_ascii=False)


main()
