#!/usr/bin/env bash
# Builds the demo project database from demo/, calculates every component and
# prints the result rows of the calculated components one by one, and the bill of
# quantities.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build/release}" && pwd)
out="$build/demo"
rm -rf "$out"
mkdir -p "$out/sysdata"
export TAVRIN_SYSDATA="$out/sysdata"
cd "$out"
"$build/tavrin" create "$here" "$out/demo.db"
# The script's status is the worst of calc's and bill's. A component's listing
# says what it lacks and the bill says it again, so a listing does not stop the
# script.
status=0
keep_worst() {
    if [ "$1" -gt "$status" ]; then status=$1; fi
}
show() {
    echo
    echo "$1"
    "$build/tavrin" results "$out/demo.db" "$2" || true
}
"$build/tavrin" calc "$out/demo.db" || keep_worst $?
show "KL1 (component 1001)" 1001
show "JZL1 (component 1011)" 1011
show "KZ1 (component 1002)" 1002
show "AZ1 (component 1021)" 1021
show "Q1 (component 1003)" 1003
show "LB1 (component 1004)" 1004
show "YXB1 (component 1031)" 1031
show "FB1 (component 1032)" 1032
show "NZ1 (component 1041)" 1041
show "AT1 (component 1006)" 1006
show "Q2 (component 1061)" 1061
show "GL1 (component 1071)" 1071
show "GL1, drawn (component 1081)" 1081
show "HJD1, drawn post-cast strip (component 1082)" 1082
show "CT1 (component 1051)" 1051
show "DJ1 (component 1005)" 1005
show "DJ2, drawn (component 1084)" 1084
show "ZM1, drawn (component 1085)" 1085
show "XGJ1, drawn line member (component 1086)" 1086
show "YD1, drawn coping (component 1087)" 1087
show "CT2, drawn pile cap (component 1083)" 1083
echo
"$build/tavrin" bill "$out/demo.db" || keep_worst $?
exit $status
