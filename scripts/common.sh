# What scripts/play, scripts/test and .ci/run share. They source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whatever is missing of packages.txt and of the packages given.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; install what scripts/packages.txt lists yourself." >&2
    return
  fi
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' "$root/scripts/packages.txt") "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *ii* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# One job for each processor, or fewer when memory would not hold that many compilers.
job_count() {
  local by_memory processors
  by_memory=$(awk '/^MemAvailable:/ { print int($2 / 900000) }' /proc/meminfo)
  processors=$(nproc)
  echo $((by_memory < 1 ? 1 : by_memory < processors ? by_memory : processors))
}

# A new build folder is made for Ninja, which starts a layer's compiling before the layer below it is linked. A folder
# made with another generator keeps it.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}

# Builds into build/; the arguments go to `cmake --build`.
build() {
  cmake -S "$root" -B "$root/build" --log-level=WARNING
  cmake --build "$root/build" --parallel "$(job_count)" "$@"
}

# Runs the tests of a build folder; further arguments go to ctest.
run_tests() {
  ctest --test-dir "$1" --parallel "$(job_count)" --output-on-failure --no-tests=error --timeout 900 "${@:2}"
}
