#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks what a desktop and Debian need of
# it: the programs, the desktop entry (accepted by desktop-file-validate), the software-centre
# entry (accepted by appstreamcli), the icon files, a MIME type that claims *.480 (compiled with
# update-mime-database), the bash completion, a changelog of this version, and compressed man
# pages that name every option of each program's --help and fit an 80-column terminal.
#
#   check_install.sh CMAKE BUILD_DIR VERSION
set -euo pipefail
cmake_command="$1"
build="$2"
version="$3"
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
  [ -s "$prefix/share/man/man1/$program.1.gz" ] || fail "no man page for $program"
done
doc="$prefix/share/doc/orb-q480"
[ -s "$doc/copyright" ] || fail "no licence in share/doc/orb-q480"
# The changelog's newest entry is this version: "orb-q480 (1.0) unstable; urgency=medium".
if [ -s "$doc/changelog.gz" ]; then
  top="$(zcat "$doc/changelog.gz" | head -n 1)"
  [[ $top == "orb-q480 ($version) "* ]] || fail "the changelog starts with '$top', not version $version"
else
  fail "no changelog.gz in share/doc/orb-q480"
fi
[ -s "$prefix/share/bash-completion/completions/orb-q480-cli" ] ||
  fail "no bash completion for orb-q480-cli"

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

# The software-centre entry: valid, and it claims the .480 type and the desktop entry.
metainfo="$prefix/share/metainfo/org.example.orb_q480.metainfo.xml"
if [ -f "$metainfo" ]; then
  if command -v appstreamcli >/dev/null; then
    report="$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)" ||
      fail "appstreamcli validate: $report"
  else
    echo "SKIP: appstreamcli is not installed (scripts/deps installs appstream)" >&2
  fi
  grep -q '<mediatype>application/x-orb-q480</mediatype>' "$metainfo" ||
    fail "the metainfo does not provide application/x-orb-q480"
  grep -q '<launchable type="desktop-id">orb-q480.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not name the desktop entry"
else
  fail "share/metainfo/org.example.orb_q480.metainfo.xml is not installed"
fi

# Man pages as a reader sees them at 80 columns: nothing wider, the usual sections, and every
# command and option that the program's --help names.
if command -v man >/dev/null; then
  for program in orb-q480 orb-q480-cli orb-q480-radiosim; do
    page="$(MANWIDTH=80 MAN_KEEP_FORMATTING=0 man -l "$prefix/share/man/man1/$program.1.gz" 2>&1 | col -b)"
    wide="$(awk 'length > 80' <<<"$page")"
    [ -z "$wide" ] || fail "$program.1 is wider than 80 columns: $wide"
    for section in NAME SYNOPSIS DESCRIPTION "SEE ALSO"; do
      grep -qx "$section" <<<"$page" || fail "$program.1 has no $section section"
    done
    [ "$program" = orb-q480 ] && continue
    for section in OPTIONS "EXIT STATUS" EXAMPLES; do
      grep -qx "$section" <<<"$page" || fail "$program.1 has no $section section"
    done
    help="$("$prefix/bin/$program" --help)"
    # Options anywhere in --help; for the CLI also the command that starts each line under
    # "commands:".
    names="$(grep -oE -- '(^|[][ |(])--?[a-z][a-z-]*' <<<"$help" | sed 's/^[][ |(]//' | sort -u)"
    names+=$'\n'"$(sed -n '/^commands:/,/^$/{s/^  \([a-z-]*\).*/\1/p}' <<<"$help")"
    while IFS= read -r name; do
      [ -z "$name" ] && continue
      grep -qE -- "(^|[^a-z-])$name([^a-z-]|\$)" <<<"$page" || fail "$program.1 does not name $name"
    done <<<"$names"
  done
else
  echo "SKIP: man is not installed; the man pages were not formatted" >&2
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed tree is complete"
