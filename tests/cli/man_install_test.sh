#!/usr/bin/env bash
# scripts/run's step that installs the manual pages puts them where man finds
# them with no MANPATH of the user's: `man strivo-encode`, as the README says.
# usage: man_install_test.sh BUILD_DIR
set -euo pipefail
command -v man >/dev/null || { echo "man (man-db) is not installed"; exit 77; }
source "$(dirname "$0")/../../scripts/common.sh"
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
install_man_pages "$scratch/man"
for page in strivo strivo-encode strivo-render strivo-setup strivo-launch; do
  found=$(MANPATH="$scratch/man" man -w "$page")
  [ "$found" = "$scratch/man/man1/$page.1.gz" ] || { echo "man -w $page gives '$found'"; exit 1; }
done
# The default place is on man's own path, for root and for other users alike.
for path in "/usr/local/bin:/usr/bin:/bin" "/usr/bin:/bin"; do
  manpath=$(env -u MANPATH PATH="$path" manpath 2>/dev/null)
  grep -qx /usr/local/share/man <<<"${manpath//:/$'\n'}" || { echo "manpath with PATH=$path: $manpath"; exit 1; }
done
echo "manual pages found"
