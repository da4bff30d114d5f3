#!/usr/bin/env bash
# Builds Varnaby and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
exec build/bin/varnaby
