"""Prints the sheet titles of a saved workbook in tab order, one per line, as openpyxl reads them."""
import sys

import openpyxl

for sheet in openpyxl.load_workbook(sys.argv[1]).worksheets:
    print(sheet.title)
