"""Prints a saved workbook as JSON, read by openpyxl: sheets in tab order, the active sheet,
cells with their values, font sizes, alignment, wrap and borders, merges, widths and heights."""
import json
import sys

import openpyxl


def border_style(side):
    return side.style if side is not None else None


def sheet_json(sheet):
    cells = {}
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None and not cell.has_style:
                continue
            cells[cell.coordinate] = {
                "value": cell.value,
                "size": cell.font.sz if cell.font else None,
                "horizontal": cell.alignment.horizontal,
                "wrap": bool(cell.alignment.wrap_text),
                "borders": [border_style(cell.border.left), border_style(cell.border.top),
                            border_style(cell.border.bottom), border_style(cell.border.right)],
            }
    return {
        "title": sheet.title,
        "cells": cells,
        "merges": sorted(str(merged) for merged in sheet.merged_cells.ranges),
        "widths": {key: dim.width for key, dim in sheet.column_dimensions.items() if dim.width},
        "heights": {str(key): dim.height for key, dim in sheet.row_dimensions.items() if dim.height},
        "images": len(sheet._images),
    }


workbook = openpyxl.load_workbook(sys.argv[1])
print(json.dumps({"active": workbook.active.title, "sheets": [sheet_json(s) for s in workbook.worksheets]},
                 ensure_ascii=False))
