# Shared by the scripts beside it: moves to the project's root, installs what is missing and builds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_packages() {
    local package missing=() sudo=()
    for package in $(grep -v '^#' scripts/packages.txt); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "build/$preset" "$@"
}

# start_server [ARGUMENT...]: starts the stand-in server until the script ends; sets server_url and server_output.
start_server() {
    server_output=$(mktemp)
    build/release/bin/centre-server "$@" >"$server_output" &
    server_pid=$!
    trap 'kill $server_pid 2>/dev/null; rm -f "$server_output"' EXIT
    until server_url=$(grep -om1 'http://[0-9.:]*' "$server_output"); do
        kill -0 $server_pid 2>/dev/null || { echo "The stand-in server did not start." >&2; exit 1; }
        sleep 0.05
    done
}
