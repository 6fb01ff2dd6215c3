#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the built Debian packages the way Debian's tools would: lintian on
# them and, if given, on the source package (no error or warning allowed;
# notes are printed), and on the files they install
# desktop-file-validate for the menu entry, appstreamcli for the AppStream
# metadata and man --warnings for the manual page; that every catalogue of
# po/LINGUAS is installed; and that the metadata's
# latest release and the manual page carry the package's version.
#   bash scripts/check-package.sh out/velmora-sudoku_VERSION_ARCH.deb \
#        out/velmora-sudoku-data_VERSION_all.deb [out/deb/velmora-sudoku_VERSION.dsc]
# Both binary packages are unpacked into one tree, as installed together.
set -euo pipefail
files=()
for f in "$@"; do files+=("$(readlink -f "$f")"); done
deb=${files[0]}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
for f in "${files[@]}"; do
  case "$f" in *.deb) dpkg-deb -x "$f" "$root" ;; esac
done
failed=()

# lintian says that it should not run as root; the message alone is dropped.
echo "check-package: lintian"
if ! lintian --fail-on error,warning --display-info --display-experimental --pedantic --show-overrides "${files[@]}" \
    2> >(grep -v '^running with root privileges is not recommended!$' >&2); then
  failed+=(lintian)
fi

echo "check-package: desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/com.quorvane.VelmoraSudoku.desktop" || failed+=(desktop-file-validate)

echo "check-package: appstreamcli validate"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net --pedantic --explain "${metainfo[@]}" || failed+=(appstreamcli)

# man prints its warnings on stderr and still succeeds: any output fails.
# Every catalogue of po/LINGUAS, where gettext looks for it.
echo "check-package: catalogues"
while read -r lang; do
  case "$lang" in ''|'#'*) continue ;; esac
  [ -f "$root/usr/share/locale/$lang/LC_MESSAGES/velmora-sudoku.mo" ] \
    || { echo "the packages lack the $lang catalogue" >&2; failed+=(catalogue-$lang); }
done < "$(dirname "$0")/../po/LINGUAS"

echo "check-package: man --warnings"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l \
  "$root/usr/share/man/man6/velmora-sudoku.6.gz" >/dev/null 2>"$work/man.err" || failed+=(man)
if [ -s "$work/man.err" ]; then
  cat "$work/man.err" >&2
  failed+=(man)
fi

echo "check-package: versions"
version=$(dpkg-deb -f "$deb" Version)
release=$(grep -m1 -o '<release version="[^"]*"' "${metainfo[@]}" | cut -d'"' -f2)
[ "$release" = "$version" ] || { echo "the AppStream metadata's latest release is '$release', the package $version" >&2; failed+=(metainfo-version); }
zcat "$root/usr/share/man/man6/velmora-sudoku.6.gz" | grep -q "^\.TH .*\"Velmora Sudoku $version\"" \
  || { echo "the manual page is not of version $version" >&2; failed+=(manpage-version); }

if [ ${#failed[@]} -gt 0 ]; then
  echo "check-package: FAILED: ${failed[*]}" >&2
  exit 1
fi
echo "check-package: $(for f in "${files[@]}"; do basename "$f"; done | paste -sd' ') pass"
