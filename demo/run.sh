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
status=0
"$build/tavrin" calc "$out/demo.db" || status=$?
echo
echo "KL1 (component 1001)"
"$build/tavrin" results "$out/demo.db" 1001
echo
echo "JZL1 (component 1011)"
"$build/tavrin" results "$out/demo.db" 1011
echo
echo "KZ1 (component 1002)"
"$build/tavrin" results "$out/demo.db" 1002
echo
echo "AZ1 (component 1021)"
"$build/tavrin" results "$out/demo.db" 1021
echo
echo "Q1 (component 1003)"
"$build/tavrin" results "$out/demo.db" 1003
echo
echo "LB1 (component 1004)"
"$build/tavrin" results "$out/demo.db" 1004
echo
echo "YXB1 (component 1031)"
"$build/tavrin" results "$out/demo.db" 1031
echo
echo "FB1 (component 1032)"
"$build/tavrin" results "$out/demo.db" 1032
echo
echo "NZ1 (component 1041)"
"$build/tavrin" results "$out/demo.db" 1041
echo
echo "AT1 (component 1006)"
"$build/tavrin" results "$out/demo.db" 1006
echo
echo "Q2 (component 1061)"
"$build/tavrin" results "$out/demo.db" 1061
echo
echo "GL1 (component 1071)"
"$build/tavrin" results "$out/demo.db" 1071
echo
echo "GL1, drawn (component 1081)"
"$build/tavrin" results "$out/demo.db" 1081
echo
echo "HJD1, drawn post-cast strip (component 1082)"
"$build/tavrin" results "$out/demo.db" 1082
echo
echo "CT1 (component 1051)"
"$build/tavrin" results "$out/demo.db" 1051
echo
echo "DJ1 (component 1005)"
"$build/tavrin" results "$out/demo.db" 1005
echo
echo "DJ2, drawn (component 1084)"
"$build/tavrin" results "$out/demo.db" 1084
echo
echo "ZM1, drawn (component 1085)"
"$build/tavrin" results "$out/demo.db" 1085
echo
echo "XGJ1, drawn line member (component 1086)"
"$build/tavrin" results "$out/demo.db" 1086
echo
echo "YD1, drawn coping (component 1087)"
"$build/tavrin" results "$out/demo.db" 1087
echo
echo "CT2, drawn pile cap (component 1083)"
"$build/tavrin" results "$out/demo.db" 1083
echo
"$build/tavrin" bill "$out/demo.db"
exit $status
