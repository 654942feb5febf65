#!/bin/bash
# tests/net/in_netns.sh PROGRAM [ARGS...]: runs PROGRAM in a private network
# namespace of its own (only a loopback interface, brought up here), so that
# nothing it sends can leave the machine.
set -euo pipefail
exec unshare -rn /bin/sh -c 'ip link set lo up && exec "$0" "$@"' "$@"
