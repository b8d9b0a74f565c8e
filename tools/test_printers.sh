# Test printers for ./test: a running CUPS scheduler with two PDF printers (printer-driver-cups-pdf),
# one of them with a Chinese queue name and the default. Sourced, not run.
# start_test_printers is idempotent and quiet once everything is set up; it exports
# TAVRIN_TEST_PDF_DIR, the folder where the test printers' PDF files arrive.

test_pdf_dir=/var/spool/cups-pdf/tavrin-test
test_printers=("测试PDF打印机" "Tavrin_PDF")
test_default_printer="测试PDF打印机"
# Both queues use the backend instance "tavrin", whose settings live in cups-pdf-tavrin.conf,
# so the system's own cups-pdf.conf stays as it is.
test_pdf_device=cups-pdf:/tavrin
test_pdf_config=/etc/cups/cups-pdf-tavrin.conf

_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

_scheduler_running() {
  lpstat -r 2>/dev/null | grep -q 'scheduler is running'
}

_start_scheduler() {
  _scheduler_running && return 0
  _as_root cupsd || return 1
  local attempt
  for attempt in $(seq 1 100); do
    _scheduler_running && return 0
    sleep 0.1
  done
  echo "cupsd does not answer" >&2
  return 1
}

_write_pdf_config() {
  # Files named after the job title with the job number at the end, readable by every test.
  local wanted
  wanted=$(printf 'Out %s\nAnonDirName %s\nLabel 2\nTitlePref 1\nUserUMask 0022\nAnonUMask 0022\n' \
    "$test_pdf_dir" "$test_pdf_dir")
  if [ "$(cat "$test_pdf_config" 2>/dev/null)" != "$wanted" ]; then
    printf '%s\n' "$wanted" | _as_root tee "$test_pdf_config" >/dev/null
  fi
  _as_root mkdir -p "$test_pdf_dir"
  _as_root chmod 1777 "$test_pdf_dir"
}

_add_pdf_printer() {
  local name=$1
  if ! lpstat -v "$name" >/dev/null 2>&1; then
    _as_root lpadmin -p "$name" -E -v "$test_pdf_device" -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
      -D "$name" -o printer-error-policy=abort-job 2>/dev/null || return 1
  fi
  # cups-pdf takes PostScript. Poppler's cairo renderer keeps the text as fonts with their Unicode
  # mapping, so pdftotext reads what was printed (Latin always; Chinese glyphs may become unmapped
  # Type 3 glyphs); the default Ghostscript renderer leaves no readable text at all.
  if ! lpoptions -p "$name" 2>/dev/null | grep -q 'pdftops-renderer=pdftocairo'; then
    _as_root lpadmin -p "$name" -o pdftops-renderer-default=pdftocairo
  fi
}

start_test_printers() {
  _start_scheduler || return 1
  _write_pdf_config
  local name
  for name in "${test_printers[@]}"; do _add_pdf_printer "$name" || return 1; done
  if [ "$(lpstat -d 2>/dev/null)" != "system default destination: $test_default_printer" ]; then
    _as_root lpadmin -d "$test_default_printer" || return 1
  fi
  export TAVRIN_TEST_PDF_DIR="$test_pdf_dir"
}
