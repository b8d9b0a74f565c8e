#!/usr/bin/env bash
# The print button's job from start until its PDF has arrived at the default (test) PDF printer,
# beside LibreOffice Calc converting the same workbook to PDF and sending that with lp; then what
# each job holds: pages, bytes per page, embedded fonts.
# The printer's queue is shared: a job that waits behind another's counts that wait too.
# Needs the test printers (source tools/test_printers.sh; start_test_printers) and, for the
# comparison, LibreOffice Calc (soffice). Default workbook: grade 6 下册 Unit 1-8 连词成句, 100 pages
# with answers (3000 printed pages).
# Usage: bench/print_job/compare.sh [BUILD_FOLDER] [ENTRY] [MODE] [SHEETS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir=${1:-$here/../../build}
entry=${2:-grade_6_down_unit_1_8}
mode=${3:-连词成句}
sheets=${4:-100}
source "$here/../stop_on_failure.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run_or_stop "$work/cmake.txt" cmake --build "$build_dir" --target build_bench
printer=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
[ -n "$printer" ] || stop "no default printer: source tools/test_printers.sh; start_test_printers"

pdf_dir=${TAVRIN_TEST_PDF_DIR:-/var/spool/cups-pdf/tavrin-test}
# The spooler's number of the job spooled after the marker whose document title is $2.
job_titled() {
  local file
  for file in $(find /var/spool/cups -maxdepth 1 -name 'd*-001' -newer "$1"); do
    if [ "$(pdfinfo "$file" 2>/dev/null | sed -n 's/^Title: *//p')" = "$2" ]; then
      file=${file##*/d}
      echo $((10#${file%-001}))
      return
    fi
  done
}
# Waits until the printer's PDF of job $1 has arrived and stopped growing; prints the time.
# Stops the script when it has not arrived within ten minutes.
wait_for_job_pdf() {
  local pdf="" size=-1 deadline=$((SECONDS + 600))
  until [ -n "$pdf" ]; do
    [ "$SECONDS" -lt "$deadline" ] || stop "the PDF of job $1 did not arrive in $pdf_dir within ten minutes"
    pdf=$(find "$pdf_dir" -name "*-job_$1.pdf" | head -1)
    sleep 0.2
  done
  until [ "$(stat -c %s "$pdf")" = "$size" ]; do size=$(stat -c %s "$pdf"); sleep 0.5; done
  date +%s.%N
}
describe() {   # a PDF: pages, bytes per page, fonts
  local pages bytes
  pages=$(pdfinfo "$1" | awk '/^Pages:/ {print $2}')
  bytes=$(stat -c %s "$1")
  printf '  %-34s %6d pages %9d bytes %7d bytes/page\n' "$2" "$pages" "$bytes" $((bytes / pages))
  pdffonts "$1" | tail -n +3 | awk '{printf "      font %s (%s %s, embedded %s)\n", $1, $2, $3, $(NF-4)}'
}

cd "$here/../.."
touch "$work/program.marker"
start=$(date +%s.%N)
run_or_stop "$work/build.txt" "$build_dir/bench/build_bench/build_bench" --out "$work" --entry "$entry" --mode "$mode" \
  --sheets "$sheets" --answers --print
workbook=$(ls "$work"/*.xlsx)
job=$(job_titled "$work/program.marker" "$(basename "$workbook")")
[ -n "$job" ] || stop "the spooler holds no job titled $(basename "$workbook"): $(grep '^status' "$work/build.txt")"
cp "/var/spool/cups/d$(printf '%05d' "$job")-001" "$work/job.pdf"
end=$(wait_for_job_pdf "$job")
grep -E 'build ms|print ms' "$work/build.txt" | sed 's/^/  /'
printf '  %-34s %8.1f s\n' "program: build, print, PDF arrived" "$(echo "$end - $start" | bc)"
[ -f "$work/job.pdf" ] && describe "$work/job.pdf" "program's job sent to CUPS"

if command -v soffice >/dev/null; then
  cp "$workbook" "$work/same.xlsx"
  start=$(date +%s.%N)
  soffice -env:UserInstallation=file://"$work/profile" --headless --convert-to pdf --outdir "$work" \
    "$work/same.xlsx" >/dev/null 2>&1
  converted=$(date +%s.%N)
  [ -f "$work/same.pdf" ] || stop "LibreOffice did not convert the workbook to PDF"
  job=$(lp -d "$printer" -t "libreoffice-$entry" "$work/same.pdf" | sed 's/.*-\([0-9]*\) (.*/\1/')
  end=$(wait_for_job_pdf "$job")
  printf '  %-34s %8.1f s\n' "LibreOffice: convert to PDF" "$(echo "$converted - $start" | bc)"
  printf '  %-34s %8.1f s\n' "LibreOffice: convert, lp, arrived" "$(echo "$end - $start" | bc)"
  describe "$work/same.pdf" "LibreOffice's PDF"
fi
