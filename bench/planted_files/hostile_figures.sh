#!/bin/sh
# The figures of every hostile kind at the places the program reads it from, before and after a
# change of the picture and icon readers: each step with the shipped files first, then with each
# kind planted, each in a process of its own (see planted_files.sh).
#   hostile_figures.sh PLANTED_FILES_BENCH
# With the readers that let these files through it takes about ten minutes: some files cost half
# a minute to read, and each of those runs once.
here=$(dirname "$0")
bench=${1:-}
[ -x "$bench" ] || { echo "usage: hostile_figures.sh PLANTED_FILES_BENCH" >&2; exit 1; }
set -e
"$here/planted_files.sh" "$bench" start '' \
  'inflate_bomb,4MB,ico@Tavrin图标.ico' 'inflate_bomb,9MB,ico@Tavrin图标.ico' \
  'repeated_scan_jpeg,256x256,9MB@Tavrin图标.ico' 'broken_deeper_icon_entry@Tavrin图标.ico' \
  'inflate_bomb,2MB@resource_img.png' 'inflate_bomb,2MB@bundles' \
  'repeated_scan_jpeg,4096x4096,165KB@yanshi.png' 'wide_screen_gif@yanshi.png' \
  'splt_chunks,1000,129MB@yanshi.png' 'exif_chunk,120MB@yanshi.png' 'deep_interlaced@buttons'
"$here/planted_files.sh" "$bench" unit_build '' 'repeated_scan_jpeg,256x256,9MB@print_preview.png'
"$here/planted_files.sh" "$bench" shuxue_guanggao '' \
  'inflate_bomb,9MB,ico@tvn_kousuanchutiqi.ico' 'repeated_scan_jpeg,256x256,9MB@tvn_kousuanchutiqi.ico' \
  'broken_deeper_icon_entry@tvn_kousuanchutiqi.ico' 'inflate_bomb,2MB@shuxue_guanggao.png' \
  'repeated_scan_jpeg,4096x4096,165KB@shuxue_guanggao.png' 'wide_screen_gif@shuxue_guanggao.png' \
  'splt_chunks,1000,129MB@shuxue_guanggao.png' 'exif_chunk,120MB@shuxue_guanggao.png' \
  'deep_interlaced@shuxue_guanggao.png'
"$here/planted_files.sh" "$bench" instructions '' 'inflate_bomb,9MB,ico@shuomingshu.ico' \
  'deep_interlaced@shuomingtujie.png'
