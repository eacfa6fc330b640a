#!/bin/bash
# Builds the Debian package from a copy of the source tree, unpacks it into
# an empty root and checks what a Debian system would get: the file list,
# the control fields, lintian, the AppStream entry and the menu entry.
#   deb_test.sh SOURCE_DIR TMP_DIR
# Exits 77 (a skip) when the packaging tools are not installed.
set -u
source=$1 tmp=$2/deb
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

missing=()
for tool in dpkg-buildpackage dpkg-deb dpkg-parsechangelog dh lintian appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIP: the Debian packaging tools are not installed (no ${missing[*]}; scripts/deps.sh test installs them)"
  exit 77
fi

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
tree=$tmp/quorvel-$version
rm -rf "$tmp"
mkdir -p "$tree"

# The copy holds what a clone with the current changes holds: no build
# directories, no .git.
if [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$source" && pwd -P)" ]; then
  (cd "$source" && git ls-files -z --cached --others --exclude-standard |
     while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
     tar -c --null --no-recursion -T - -f - | tar -x -C "$tree")
else
  (cd "$source" && find . -path './build*' -prune -o -path './obj-*' -prune -o -type f -print0 |
     tar -c --null --no-recursion -T - -f - | tar -x -C "$tree")
fi
[ -f "$tree/debian/rules" ] || { echo "FAIL: the copy of the tree has no debian/rules"; exit 1; }

# The source package as well as the binary one, so that lintian sees
# debian/ too.
echo "building quorvel $version in $tree"
if ! (cd "$tree" && DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=2}" \
        dpkg-buildpackage -us -uc >"$tmp/build.log" 2>&1); then
  tail -n 40 "$tmp/build.log"
  echo "FAIL: dpkg-buildpackage"
  exit 1
fi
deb=$tmp/quorvel_${version}_$arch.deb
changes=$tmp/quorvel_${version}_$arch.changes
[ -f "$deb" ] || { echo "FAIL: no $deb"; ls "$tmp"; exit 1; }

# Neither the test suite nor the benchmarks are built with the package.
! grep -qE 'Built target (quorvel_tests|quorvel_bench)' "$tmp/build.log" ||
  fail "the package build built the tests or the benchmarks"
grep -q 'Built target quorvel$' "$tmp/build.log" || fail "the build log shows no build of the program"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvel ] || fail "Package is $(field Package)"
[ "$(field Section)" = games ] || fail "Section is $(field Section), not games"
depends=$(field Depends)
for lib in libc6 libsdl2-2.0-0 libstdc++6; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib (shlibs): $depends"
done
grep -q 'console-data (= ' <<<"$(field Built-Using)" || fail "Built-Using lacks console-data: $(field Built-Using)"

# The file list.
root=$tmp/root
dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x"; exit 1; }
sizes="16 32 48 64 128 256"
expected="usr/games/quorvel
usr/share/applications/quorvel.desktop
usr/share/doc/quorvel/Quorvel.txt.gz
usr/share/doc/quorvel/changelog.gz
usr/share/doc/quorvel/copyright
usr/share/man/man6/quorvel.6.gz
usr/share/metainfo/org.vga_quorvel.quorvel.metainfo.xml"
for n in $sizes; do expected+=$'\n'"usr/share/icons/hicolor/${n}x${n}/apps/quorvel.png"; done
[ -f "$source/debian/quorvel.lintian-overrides" ] && expected+=$'\n'"usr/share/lintian/overrides/quorvel"
packaged=$(cd "$root" && find . ! -type d -printf '%P\n' | sort)
if [ "$packaged" != "$(sort <<<"$expected")" ]; then
  fail "the package's files differ from the expected ones"
  diff <(sort <<<"$expected") <(echo "$packaged")
fi
echo "the package's files:"
sed 's/^/  \//' <<<"$packaged"

[ -x "$root/usr/games/quorvel" ] || fail "usr/games/quorvel is not executable"
head -c 4 "$root/usr/games/quorvel" 2>/dev/null | grep -q $'^\x7fELF' || fail "usr/games/quorvel is not an ELF program"
gzip -dc "$root/usr/share/doc/quorvel/Quorvel.txt.gz" | cmp -s - "$source/Quorvel.txt" || fail "the packaged manual differs"
gzip -dc "$root/usr/share/man/man6/quorvel.6.gz" | cmp -s - "$source/packaging/quorvel.6" || fail "the packaged man page differs"
head -n 1 "$root/usr/share/doc/quorvel/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"

# The menu entry and the software-centre entry, as installed.
desktop=$root/usr/share/applications/quorvel.desktop
out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/games/$exec_name" ] || fail "Exec=$exec_name is not in /usr/games"
metainfo=$root/usr/share/metainfo/org.vga_quorvel.quorvel.metainfo.xml
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
# The tree as a software centre reads it: the launchable's desktop file and
# its icon are there.
out=$(appstreamcli validate-tree --no-net --pedantic "$root" 2>&1) || fail "appstreamcli validate-tree: $out"
grep -q '<id>org.vga_quorvel.quorvel</id>' "$metainfo" || fail "the metainfo's id is not its file name"
grep -q "<release version=\"${version%%-*}\"" "$metainfo" || fail "the metainfo names no release $version"

# lintian: no error and no warning on the source, the package, its debug
# symbols and its build record. Info tags and any override are shown.
echo "lintian:"
lintian --fail-on error,warning --display-info --show-overrides "$changes" >"$tmp/lintian.log" 2>&1
status=$?
grep -v '^running with root privileges' "$tmp/lintian.log" | sed 's/^/  /'
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"

[ "$failures" -eq 0 ] && rm -rf "$tmp"
[ "$failures" -eq 0 ] && echo "the package is as expected" || echo "$failures failures"
[ "$failures" -eq 0 ]
