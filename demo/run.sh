#!/usr/bin/env bash
# Runs the host on the bundled demo project.
set -euo pipefail
build=${1:-build/release}
"$build/tavrin" --version
