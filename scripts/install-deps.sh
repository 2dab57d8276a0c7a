#!/bin/sh
# Installs the Debian packages the build, the tests and `make run` need,
# calling apt-get only when one of them is missing.
set -e
PACKAGES="g++ cmake make libgtest-dev libgmock-dev qt6-base-dev libgl-dev xvfb xauth fonts-dejavu-core fonts-dejavu-extra clang libclang-rt-14-dev"
PACKAGES="$PACKAGES libbenchmark-dev"  # make bench
PACKAGES="$PACKAGES libdxflib-dev pkg-config"  # the drawings' DXF files
PACKAGES="$PACKAGES python3 python3-ezdxf"  # the DXF read back in the drawing tests
PACKAGES="$PACKAGES poppler-utils"  # the calculation-sheet PDF tests
PACKAGES="$PACKAGES libxlsxwriter-dev python3-openpyxl"  # the batch's workbook output and its read-back test
PACKAGES="$PACKAGES librsvg2-bin desktop-file-utils appstream"  # icon, install checks
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
