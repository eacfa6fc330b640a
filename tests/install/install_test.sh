#!/bin/bash
# Installs the build into an empty prefix and checks that each file lands
# where a Linux desktop looks for it and is well formed.
#   install_test.sh BUILD_DIR SOURCE_DIR ICON_TOOL TMP_DIR [hardened|sanitized]
set -u
build=$1 source=$2 icon_tool=$3 tmp=$4 build_kind=${5:-hardened}
prefix=$tmp/install-prefix
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$prefix"
if ! cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

sizes="16 32 48 64 128 256"
expected="bin/quorvel
share/applications/quorvel.desktop
share/doc/quorvel/Quorvel.txt
share/man/man6/quorvel.6
share/metainfo/org.vga_quorvel.quorvel.metainfo.xml"
for n in $sizes; do expected+=$'\n'"share/icons/hicolor/${n}x${n}/apps/quorvel.png"; done
installed=$(cd "$prefix" && find . -type f -printf '%P\n' | sort)
if [ "$installed" != "$(sort <<<"$expected")" ]; then
  fail "installed files differ from the expected ones"
  diff <(sort <<<"$expected") <(echo "$installed")
fi

# The program.
[ -x "$prefix/bin/quorvel" ] || fail "bin/quorvel is not executable"
head -c 4 "$prefix/bin/quorvel" | grep -q $'^\x7fELF' || fail "bin/quorvel is not an ELF program"
# Hardened as Debian's packages are: position-independent, relocations
# read-only and bound at start, stack protector, fortified C calls. The
# sanitizers' build is not hardened: the two do not go together.
if [ "$build_kind" = hardened ]; then
  elf=$(readelf -h -d -l -W "$prefix/bin/quorvel" 2>&1)
  grep -q 'Type: *DYN' <<<"$elf" || fail "bin/quorvel is not position-independent"
  grep -q 'GNU_RELRO' <<<"$elf" || fail "bin/quorvel has no read-only relocations"
  grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$elf" || fail "bin/quorvel does not bind at start (no BIND_NOW)"
  imports=$(readelf --dyn-syms -W "$prefix/bin/quorvel")
  grep -q '__stack_chk_fail' <<<"$imports" || fail "bin/quorvel has no stack protector"
  grep -Eq '__[a-z]+_chk@' <<<"$imports" || fail "bin/quorvel calls no fortified C function"
fi

# The manual, unchanged.
cmp -s "$source/Quorvel.txt" "$prefix/share/doc/quorvel/Quorvel.txt" || fail "the installed manual differs"

# The desktop entry.
desktop=$prefix/share/applications/quorvel.desktop
if command -v desktop-file-validate >/dev/null; then
  # desktop-file-validate, from Debian's desktop-file-utils.
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
else
  echo "note: desktop-file-validate not found; checking the keys only"
fi
[ "$(head -n 1 "$desktop")" = "[Desktop Entry]" ] || fail "the desktop entry does not start with [Desktop Entry]"
for key in "Type=Application" "Name=VGA-Quorvel" "Exec=quorvel" "Icon=quorvel" "Categories=Game;BoardGame;"; do
  grep -qxF "$key" "$desktop" || fail "the desktop entry lacks $key"
done
# Exec and Icon name what was installed.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not in bin"
icon_name=$(sed -n 's/^Icon=//p' "$desktop")

# The software-centre entry, unchanged, and launching the installed menu
# entry.
metainfo=$prefix/share/metainfo/org.vga_quorvel.quorvel.metainfo.xml
cmp -s "$source/packaging/org.vga_quorvel.quorvel.metainfo.xml" "$metainfo" || fail "the installed metainfo differs"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ "$launchable" = "$(basename "$desktop")" ] || fail "the metainfo launches '$launchable', not $(basename "$desktop")"

# The icons: real PNGs, read in full, of the size their folder says.
for n in $sizes; do
  png=$prefix/share/icons/hicolor/${n}x${n}/apps/$icon_name.png
  [ -f "$png" ] || { fail "no icon $n x $n"; continue; }
  size=$("$icon_tool" --size "$png") || { fail "$png does not read as a PNG"; continue; }
  [ "$size" = "$n $n" ] || fail "$png is $size, not $n $n"
  if command -v file >/dev/null; then
    file -b "$png" | grep -q "^PNG image data, $n x $n," || fail "file: $(file -b "$png")"
  fi
done

# The man page: section 6, no groff warnings, a NAME line for whatis.
man=$prefix/share/man/man6/quorvel.6
grep -q '^\.TH QUORVEL 6 ' "$man" || fail "the man page's .TH is not QUORVEL 6"
if command -v groff >/dev/null; then
  warnings=$(groff -man -Tutf8 -ww -z "$man" 2>&1)
  [ -z "$warnings" ] || fail "groff: $warnings"
  text=$(groff -man -Tascii -P-cbou "$man" 2>/dev/null)
  for section in NAME SYNOPSIS DESCRIPTION RULES COMMANDS FILES; do
    grep -qx "$section" <<<"$text" || fail "the man page has no $section section"
  done
  grep -q "Quorvel.txt" <<<"$text" || fail "the man page does not name the manual"
fi
if command -v lexgrog >/dev/null; then
  lexgrog "$man" | grep -q '"quorvel - ' || fail "lexgrog finds no NAME line: $(lexgrog "$man" 2>&1)"
fi
if command -v man >/dev/null; then
  MANWIDTH=80 man -l "$man" >/dev/null 2>"$tmp/man.err" || fail "man -l: $(cat "$tmp/man.err")"
fi

rm -rf "$prefix"
[ "$failures" -eq 0 ] && echo "install tree as expected" || echo "$failures failures"
[ "$failures" -eq 0 ]
