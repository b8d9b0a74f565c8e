"""Writes the benchmark's largest workbook with openpyxl: 100 pages with answers, 200 word sheets of
two columns of 165 items, hairline grid, items at 16.5 points, the merged and centred title block,
column widths and row heights; the same content and formats as the engine's save.
Prints the median seconds of building and of saving over the repetitions as JSON.
Usage: openpyxl_write.py FOLDER [REPETITIONS]"""
import json
import os
import statistics
import sys
import time

import openpyxl
from openpyxl.styles import Alignment, Border, Font, Side

PAGES = 100
ITEMS_PER_COLUMN = 165
GAP = " " * 17
HEADER_LINE = "    班级" + GAP + "姓名" + GAP + "时间" + GAP + "得分    "


def page_items(page, answers):
    count = 2 * ITEMS_PER_COLUMN
    entries = [(i + page * 7) % count + 1 for i in range(count)]
    return [f"word{e}" if answers else f"单词释义{e}" for e in entries]


def lay_out(sheet, title, second_line, items):
    hair = Side(style="hair")
    grid = Border(left=hair, right=hair, top=hair, bottom=hair)
    item_font = Font(size=16.5)
    sheet.column_dimensions["A"].width = 43
    sheet.column_dimensions["B"].width = 43
    half = len(items) // 2
    for column, column_items in ((1, items[:half]), (2, items[half:])):
        for row, item in enumerate(column_items, start=3):
            cell = sheet.cell(row=row, column=column, value=item)
            cell.font = item_font
            cell.border = grid
    sheet.merge_cells("A1:B1")
    sheet["A1"] = title
    sheet["A1"].font = Font(size=12)
    sheet["A1"].alignment = Alignment(horizontal="center")
    sheet.merge_cells("A2:B2")
    sheet["A2"] = second_line
    sheet["A2"].alignment = Alignment(horizontal="center")
    for row in range(1, len(items) - half + 3):
        sheet.row_dimensions[row].height = 24.8


def build_workbook():
    workbook = openpyxl.Workbook()
    initial = workbook.active
    for page in range(1, PAGES + 1):
        for name, second_line, answers in ((f"单词{page}", HEADER_LINE, False), (f"单词{page}_答案", "答案", True)):
            sheet = workbook.create_sheet(name, 0)   # newest first, as the engine's tab order runs
            lay_out(sheet, "Unit 1-8 单词", second_line, page_items(page, answers))
    workbook.remove(initial)
    workbook.active = len(workbook.sheetnames) - 1
    return workbook


def main():
    folder = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    build, save = [], []
    for _ in range(repetitions):
        start = time.perf_counter()
        workbook = build_workbook()
        built = time.perf_counter()
        workbook.save(os.path.join(folder, "largest_openpyxl.xlsx"))
        build.append(built - start)
        save.append(time.perf_counter() - built)
    json.dump({"build_seconds": statistics.median(build), "save_seconds": statistics.median(save)}, sys.stdout)


main()
