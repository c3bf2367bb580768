#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The monkey test on new random seeds, one run after another, until a run fails or the runs are
# done. CTest runs the monkey on one fixed seed, so that the suite fails only for a change of the
# program; this soak sends it further, into the actions no fixed seed reaches.
#
#     tests/ui/monkey_soak.sh [build folder] [runs]
#
# The build folder is build by default and must hold a build of the tests; runs is 10 by
# default, 0 for runs without end (stop them with Ctrl+C). Each run prints its seed first; a
# failing run's report names its seed again with the actions that led to the failure, and
# HALVORIX_SEED=<seed> build/tests/ui/tst_monkey replays that run action for action.
# HALVORIX_MONKEY_ACTIONS=<count> sets the length of each run, 20,000 actions by default.
set -eu

build=${1:-build}
runs=${2:-10}
monkey=$build/tests/ui/tst_monkey
if [ ! -x "$monkey" ]; then
    echo "monkey_soak.sh: no $monkey; build the tests in $build first" >&2
    exit 2
fi

run=1
while [ "$runs" -eq 0 ] || [ "$run" -le "$runs" ]; do
    echo "Run $run"
    # Without HALVORIX_SEED the monkey takes a new seed.
    if ! env -u HALVORIX_SEED "$monkey"; then
        echo "monkey_soak.sh: run $run failed" >&2
        exit 1
    fi
    run=$((run + 1))
done
echo "monkey_soak.sh: $((run - 1)) runs passed"
