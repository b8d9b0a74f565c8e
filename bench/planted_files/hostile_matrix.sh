#!/bin/sh
# Every hostile kind at every place each step reads, the shipped files first: the time and peak
# memory of a start (the window icon, the resources pane's pictures, a toolbar button and all nine
# buttons), of a unit build (the placeholder), and of opening the 数学广告 and the instructions
# window (their pictures and icons), each in a process of its own (see planted_files.sh).
#   hostile_matrix.sh PLANTED_FILES_BENCH
# HOSTILE_KINDS, when set, replaces the list of kinds below (kinds apart by white space). Each kind
# is as large as the largest bound it is meant for allows (2 MB at a button, 9 MB at the preview
# pane and an icon, 17 MB at a picture window): a place of a smaller bound refuses it unread.
# With readers that screen what they decode it takes a few minutes; with readers that let these
# files through, an hour.
here=$(dirname "$0")
bench=${1:-}
[ -x "$bench" ] || { echo "usage: hostile_matrix.sh PLANTED_FILES_BENCH" >&2; exit 1; }
set -e
default_kinds='inflate_bomb,2MB inflate_bomb,129MB inflate_bomb,9MB,ico repeated_scan_jpeg,4096x4096,165KB
repeated_scan_jpeg,256x256,9MB wide_screen_gif splt_chunks,1000,129MB exif_chunk,120MB deep_interlaced
broken_deeper_icon_entry empty_blocks,2MB empty_blocks,9MB,600x580 empty_blocks,9MB,ico shared_stream_ico,8MB
zero_length_chunks,sRGB,174000 zero_length_chunks,pHYs,174000 zero_length_chunks,tRNS,174000
zero_length_idats,1480000 one_byte_idats deep_rgb_key bitmap_colour_claim'
kinds=${HOSTILE_KINDS:-$default_kinds}

# at STEP PLACE...: the step with the shipped files, then with each kind at each place.
at() {
  step=$1
  shift
  plantings=''
  for place in "$@"; do
    for kind in $kinds; do plantings="$plantings $kind@$place"; done
  done
  # The kinds and places hold no spaces: the list splits into one value a planting.
  # shellcheck disable=SC2086
  "$here/planted_files.sh" "$bench" "$step" '' $plantings
}

at start Tavrin图标.ico resource_img.png bundles yanshi.png buttons
at unit_build print_preview.png
at shuxue_guanggao shuxue_guanggao.png tvn_kousuanchutiqi.ico
at instructions shuomingtujie.png shuomingshu.ico
