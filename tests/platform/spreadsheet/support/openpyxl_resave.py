"""Opens a workbook with openpyxl and saves it under another name, as another program would."""
import sys

import openpyxl

workbook = openpyxl.load_workbook(sys.argv[1])
workbook.save(sys.argv[2])
