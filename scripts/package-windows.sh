#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Windows downloads from the cross-built programs (building them,
# and the Qt for Windows, if missing): build-windows/kurvix-VERSION-setup.exe,
# an installer made with Debian's NSIS, and build-windows/kurvix-VERSION-win64.zip,
# the same programs to run from any folder. With --test, the installer is run
# silently under wine, then its uninstaller, which must leave nothing behind.
#
#   scripts/package-windows.sh [--test]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
root=$PWD
out=$root/build-windows
test=false
case ${1:-} in
  --test) test=true ;;
  '') ;;
  *) echo "usage: $0 [--test]" >&2; exit 64 ;;
esac

scripts/install-deps.sh --windows
scripts/build-windows.sh --build --window
version=$(sed -n 's/^project(Kurvix VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
homepage=$(sed -n 's/^project(Kurvix .*HOMEPAGE_URL \([^ ]*\).*/\1/p' CMakeLists.txt)
qt=$(scripts/build-qt-windows.sh --print)
qt_version=$(cat "$qt/share/doc/qt6-base/version")
setup=$out/kurvix-$version-setup.exe
zip=$out/kurvix-$version-win64.zip

# The programs without their debugging information, which is most of their
# size.
stage=$out/package/Kurvix
rm -rf "$out/package" "$setup" "$zip"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/kurvix.exe" "$out/window/app/kurvix.exe"
x86_64-w64-mingw32-strip -o "$stage/kurvix-trace.exe" "$out/tools/kurvix-trace.exe"
# Windows' own editor wants CR LF.
text() { sed 's/$/\r/' "$1" >"$2"; }
text LICENSE "$stage/LICENSE.txt"
# The licences of what is linked into the programs: Qt, and the runtimes of
# the compiler and of MinGW-w64. Qt's LGPL lets its users relink the program
# with a Qt of their own; the notice says how.
licences=$stage/licenses
mkdir -p "$licences"
text "$qt/share/doc/qt6-base/copyright" "$licences/qt6-base.copyright.txt"
text /usr/share/doc/gcc-mingw-w64-base/copyright "$licences/gcc.copyright.txt"
text /usr/share/doc/mingw-w64-x86-64-dev/copyright "$licences/mingw-w64.copyright.txt"
for licence in LGPL-3 GPL-3 GPL-2; do
  text "/usr/share/common-licenses/$licence" "$licences/$licence.txt"
done
sed "/^# SPDX-License-Identifier/d; s|@QT_VERSION@|$qt_version|g; s|@HOMEPAGE@|$homepage|g" app/windows-notices.txt.in | text /dev/stdin "$licences/README.txt"

makensis -INPUTCHARSET UTF8 -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$out/window/app/kurvix.ico" \
  -DOUTFILE="$setup" app/kurvix.nsi
(cd "$out/package" && zip -qr -X "$zip" Kurvix)
ls -l "$setup" "$zip"

$test || exit 0

# A prefix of its own, made anew: what was there before installing is what
# must be there after uninstalling.
export WINEPREFIX=$out/package/wine WINEDEBUG=-all
wine=$wine64
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w
# Wine's own folder changes by itself, and the uninstaller runs from a copy
# in the user's temporary folder, which it leaves for Windows to remove.
files() { (cd "$WINEPREFIX/drive_c" && find . \( -path ./windows -o -path './users/*/Temp' \) -prune -o -print | sort); }
has_key() { "$wine" reg query "$1" >/dev/null 2>&1; }
lacks_key() { ! has_key "$1"; }
before=$(files)

status=0
check() {  # DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; status=1; fi
}
folder=$WINEPREFIX/drive_c/Program\ Files/Kurvix
shortcut=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Kurvix\ 函数作图.lnk

"$wine" "$setup" /S
"$wineserver" -w
check "kurvix.exe installed" test -f "$folder/kurvix.exe"
check "kurvix-trace.exe installed" test -f "$folder/kurvix-trace.exe"
check "licences installed" test -f "$folder/licenses/LGPL-3.txt" -a -f "$folder/licenses/README.txt"
check "Start menu entry" test -f "$shortcut"
check ".kurvix registered" has_key 'HKLM\Software\Classes\.kurvix'
check "uninstaller registered" has_key 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kurvix'
check "installed kurvix-trace.exe runs" "$wine" "$folder/kurvix-trace.exe" --version

"$wine" "$folder/uninstall.exe" /S
"$wineserver" -w
check "no file left" test "$(files)" = "$before"
check ".kurvix unregistered" lacks_key 'HKLM\Software\Classes\.kurvix'
check "uninstaller unregistered" lacks_key 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kurvix'
"$wineserver" -k 2>/dev/null || true
exit $status
