#!/usr/bin/python3
"""Prints a workbook as the tests compare it: per sheet its name, frozen cell and filter range, then
each row as tab-separated cells typed as they are stored: n:NUMBER (to nine decimals, with its number
format when it is not General), d:YYYY-MM-DD, s:TEXT, and nothing for an empty cell."""
import datetime
import sys

import openpyxl


def celda(c):
    v = c.value
    if v is None:
        return ""
    if isinstance(v, datetime.datetime):
        return "d:" + v.date().isoformat() + "|" + c.number_format
    if isinstance(v, (int, float)):
        # Nine decimals: more than any figure shows, fewer than the last bits of a computation.
        texto = repr(round(float(v), 9)).removesuffix(".0")
        return "n:" + texto + ("" if c.number_format == "General" else "|" + c.number_format)
    return "s:" + str(v)


libro = openpyxl.load_workbook(sys.argv[1])
for hoja in libro.worksheets:
    print("== %s freeze=%s filtro=%s" % (hoja.title, hoja.freeze_panes, hoja.auto_filter.ref))
    for fila in hoja.iter_rows():
        print("\t".join(celda(c) for c in fila).rstrip("\t"))
