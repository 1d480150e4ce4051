#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks what a desktop needs of it: the
# programs, the desktop entry (accepted by desktop-file-validate), the icon files, a MIME type
# that claims *.480 (compiled with update-mime-database), and man pages that carry each
# program's --help text.
#
#   check_install.sh CMAKE BUILD_DIR
set -euo pipefail
cmake_command="$1"
build="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$cmake_command" --install "$build" --prefix "$prefix" >/dev/null

for program in orb-q480 orb-q480-cli orb-q480-radiosim; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
  [ -s "$prefix/share/man/man1/$program.1" ] || fail "no man page for $program"
done
[ -s "$prefix/share/doc/orb-q480/copyright" ] || fail "no licence in share/doc/orb-q480"

desktop="$prefix/share/applications/orb-q480.desktop"
if [ -f "$desktop" ]; then
  if ! report="$(desktop-file-validate "$desktop" 2>&1)" || [ -n "$report" ]; then
    fail "desktop-file-validate: $report"
  fi
  grep -qx 'Exec=orb-q480 %f' "$desktop" || fail "the desktop entry does not start orb-q480 with a file"
  grep -q '^Categories=.*HamRadio;' "$desktop" || fail "the desktop entry is not in HamRadio"
  grep -qx 'Icon=orb-q480' "$desktop" || fail "the desktop entry names another icon"
  grep -qx 'MimeType=application/x-orb-q480;' "$desktop" || fail "the desktop entry opens no .480 files"
else
  fail "share/applications/orb-q480.desktop is not installed"
fi

# Icons: the SVG, and PNGs of the size their folder names.
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/orb-q480.svg" || fail "no SVG icon"
for size in 48 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/orb-q480.png"
  if [ ! -f "$png" ]; then
    fail "no ${size}x${size} icon"
    continue
  fi
  # PNG signature, then the IHDR chunk: width and height as 4-byte big-endian numbers.
  [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is no PNG"
  width=$((16#$(od -An -tx1 -j16 -N4 "$png" | tr -d ' \n')))
  height=$((16#$(od -An -tx1 -j20 -N4 "$png" | tr -d ' \n')))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x${height}"
done

# The MIME type: compile the installed package file and look for the *.480 glob.
mime="$prefix/share/mime"
if [ -f "$mime/packages/orb-q480.xml" ]; then
  update-mime-database "$mime" >/dev/null 2>&1 || fail "update-mime-database refused the MIME type"
  grep -q '^[0-9]*:application/x-orb-q480:\*\.480' "$mime/globs2" || fail "*.480 is not application/x-orb-q480"
else
  fail "share/mime/packages/orb-q480.xml is not installed"
fi

# Man pages: every line the program prints for --help stands in its page (roff escapes undone).
for program in orb-q480-cli orb-q480-radiosim; do
  page="$(sed -e 's/\\-/-/g' -e 's/\\e/\\/g' -e 's/^\\&//' "$prefix/share/man/man1/$program.1")"
  while IFS= read -r line; do
    [ -z "$line" ] && continue
    grep -qxF -- "$line" <<<"$page" || fail "$program.1 lacks the --help line: $line"
  done < <("$prefix/bin/$program" --help)
done
grep -q '^\.TH ORB-Q480 1' "$prefix/share/man/man1/orb-q480.1" || fail "orb-q480.1 has no title"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed tree is complete"
