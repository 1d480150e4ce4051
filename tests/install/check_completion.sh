#!/usr/bin/env bash
# The bash completion of orb-q480-cli: what it offers at a few positions of a few command lines,
# in a folder holding one file of each kind, and that it knows every command and option the
# program's own --help names.
#
#   check_completion.sh COMPLETION_FILE ORB_Q480_CLI
set -uo pipefail
export LC_ALL=C
completion="$(realpath "$1")"
cli="$(realpath "$2")"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# shellcheck source=/dev/null
source "$completion"
complete -p orb-q480-cli >/dev/null 2>&1 || fail "the completion is not registered for orb-q480-cli"

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
touch radio.480 OLD.480 handheld.q4 channels.csv CHANNELS.CSV listing.pdf notes.txt
mkdir saved

# Completes the command line (the cursor at its end; a trailing blank starts an empty word) and
# prints the offers sorted, on one line.
offers() {
  local line="$1"
  read -r -a COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _orb_q480_cli
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

# command line | offers
while IFS='|' read -r line expected; do
  [[ -z $line ]] && continue
  got="$(offers "$line")"
  [[ $got == "$expected" ]] || fail "'$line': offered '$got', expected '$expected'"
done <<'CASES'
orb-q480-cli ex|export-csv
orb-q480-cli import|import import-csv
orb-q480-cli write |OLD.480 radio.480 saved
orb-q480-cli write --port COM1 --verify |OLD.480 radio.480 saved
orb-q480-cli diff radio.480 |OLD.480 radio.480 saved
orb-q480-cli diff radio.480 OLD.480 |--market --type
orb-q480-cli import |handheld.q4 saved
orb-q480-cli import-csv |CHANNELS.CSV channels.csv saved
orb-q480-cli import-csv channels.csv --into |OLD.480 radio.480 saved
orb-q480-cli export-csv radio.480 -o |CHANNELS.CSV channels.csv saved
orb-q480-cli sort --by frequency radio.480 -o r|radio.480
orb-q480-cli listing radio.480 --pdf |listing.pdf saved
orb-q480-cli read --port COM|COM1 COM2 COM3 COM4
orb-q480-cli read --speed |19200 38400 57600 9600
orb-q480-cli read --mode m|memory menu
orb-q480-cli new --market |eu general jp us
orb-q480-cli sort --by |frequency name
orb-q480-cli write --|--help --market --mode --port --speed --type --verify
orb-q480-cli listing radio.480 -|--help --market --pdf --type -o
orb-q480-cli listing radio.480 -o |notes.txt saved
orb-q480-cli new -|--help --market --type -o
CASES

# Every command of the program's --help is offered first, and every option of a command's own
# usage line after it.
commands="$("$cli" --help | sed -n '/^commands:/,/^$/{s/^  \([a-z-]*\).*/\1/p}' | sort | tr '\n' ' ')"
[[ -n $commands ]] || fail "no commands in orb-q480-cli --help"
offered="$(offers "orb-q480-cli " | tr ' ' '\n' | grep -v '^--help$' | sort | tr '\n' ' ')"
[[ $offered == "$commands" ]] || fail "commands offered: '$offered'; --help names: '$commands'"
for command in $commands; do
  usage="$("$cli" "$command" --help)"
  available=" $(offers "orb-q480-cli $command -") "
  for option in $(grep -o -- ' --*[a-z][a-z-]*' <<<"$usage"); do
    [[ $available == *" $option "* ]] || fail "$command: $option of its usage is not offered"
  done
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the completion offers what each position wants"
